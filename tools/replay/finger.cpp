// The finger: touches as a host delivers them, a frame each, and the ways a
// child moves a finger over what is drawn.
#include <cstdio>
#include <cstdlib>

#include "platform/scene/platform.h"
#include "script.h"

namespace replay {

namespace {

constexpr double SweepStep = 16;  // points between the rows of a sweep

enum class Phase { Down, Move, Up };

// The touch lands where a command line "down X Y" with one decimal would put
// it: a play-through gives the same touches as the lines it stands for.
void deliver(Script& s, Phase phase, Point p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %.1f", p.x, p.y);
  char* end = nullptr;
  pf::Vec2 at{std::strtof(text, &end), 0};
  at.y = std::strtof(end, nullptr);
  double now = pf::sceneManager().gameTime();
  if (phase == Phase::Down) pf::touchInput().fingerDown(0, at, now);
  if (phase == Phase::Move) pf::touchInput().fingerMove(0, at, now);
  if (phase == Phase::Up) pf::touchInput().fingerUp(0, at, now);
  s.frame(true);
  s.stepped();
}

}  // namespace

bool down(Script& s, Point p, std::string&) {
  s.finger = p;
  deliver(s, Phase::Down, p);
  return true;
}

void move(Script& s, Point p) {
  s.finger = p;
  deliver(s, Phase::Move, p);
}

bool up(Script& s, std::string& why) {
  if (!s.finger) {
    why = "release with no finger down";
    return false;
  }
  Point p = *s.finger;
  s.finger.reset();
  deliver(s, Phase::Up, p);
  return true;
}

void walk(Script& s, Point to, double step) {
  Point from = s.finger.value_or(to);
  int n = std::max(1, int(distance(from, to) / step));
  for (int k = 1; k <= n; ++k)
    move(s, {from.x + (to.x - from.x) * k / n, from.y + (to.y - from.y) * k / n});
}

void sweep(Script& s, const Thing& box, Point offset) {
  int rows = std::max(1, int((box.y1 - box.y0) / SweepStep));
  for (int r = 0; r <= rows; ++r) {
    double y = box.y0 + (box.y1 - box.y0) * r / rows;
    double first = r % 2 == 0 ? box.x0 : box.x1, last = r % 2 == 0 ? box.x1 : box.x0;
    walk(s, {first - offset.x, y - offset.y}, SweepStep);
    walk(s, {last - offset.x, y - offset.y}, SweepStep / 2);
  }
}

bool heldOffset(Script& s, const std::string& held, Point at, Point& offset, std::string& why) {
  if (!s.finger) {
    why = "carry with no finger down";
    return false;
  }
  move(s, {s.finger->x, s.finger->y + 1});
  Thing item;
  if (!find(s, held, item, why, s.finger)) return false;
  Point p = item.at(at.x, at.y);
  offset = {p.x - s.finger->x, p.y - s.finger->y};
  return true;
}

// The finger goes onto each such thing and then onto it again. The thing
// under the finger must be gone then, and the logged counter grown.
bool strokeEach(Script& s, const std::string& thing, const std::string& counter, std::string& why) {
  long long done = lastNumber(s, counter).value_or(0);
  for (int i = 0; i < 200; ++i) {
    std::vector<Thing> left = drawn(s, thing);
    if (left.empty()) return true;
    Point target = left.back().middle();
    walk(s, target);
    std::optional<Thing> nearest;
    for (const Thing& t : drawn(s, thing))
      if (distance(t.middle(), target) < 40 &&
          (!nearest || distance(t.middle(), target) < distance(nearest->middle(), target)))
        nearest = t;
    if (nearest) move(s, nearest->middle());
    bool still = false;
    for (const Thing& t : drawn(s, thing)) still = still || distance(t.middle(), *s.finger) < 12;
    long long now = lastNumber(s, counter).value_or(0);
    if (still || now <= done) {
      char where[64];
      std::snprintf(where, sizeof where, " at %.0f %.0f left it there (", target.x, target.y);
      why = "the finger on " + thing + where + counter + " " + std::to_string(now) + ")";
      return false;
    }
    done = now;
  }
  why = thing + " never all went";
  return false;
}

// The finger sweeps over the thing drawn on top, then over the next, until
// none is left. Three sweeps in a row that take none away fail.
bool rubEach(Script& s, const std::string& thing, std::string& why) {
  int inVain = 0;
  for (int i = 0; i < 200; ++i) {
    std::vector<Thing> left = drawn(s, thing);
    if (left.empty()) return true;
    Thing target = left.back();
    sweep(s, target);
    if (drawn(s, thing).size() < left.size()) {
      inVain = 0;
      continue;
    }
    if (++inVain == 3) {
      char where[64];
      std::snprintf(where, sizeof where, " at %.0f %.0f left it there", target.middle().x,
                    target.middle().y);
      why = "three sweeps over " + thing + where;
      return false;
    }
  }
  why = thing + " never all went";
  return false;
}

}  // namespace replay
