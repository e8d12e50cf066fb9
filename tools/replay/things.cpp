// Finding what the child would touch by what `look` reports is drawn.
#include <algorithm>
#include <cmath>
#include <regex>

#include "script.h"

namespace replay {

namespace {

// Matches the things that look() lists by name and works out which one, which point or which
// number is meant. find asks the Script for a fresh list through drawn, while ownMiddle and
// pickNumber work on a list the caller already holds. These three return false and fill why when
// nothing fits.
constexpr double ShotStretch = 1.25;  // a shot shows the frame's 1024 points as 1280 pixels
constexpr double ScreenWidth = 768, ScreenHeight = 1024;

bool holdsTheScreen(const Thing& t) {
  return t.x0 <= 0 && t.y0 <= 0 && t.x1 >= ScreenWidth && t.y1 >= ScreenHeight;
}

// How far, in pixels of a shot, (x, y) is from the nearest edge of the room
// and of the other boxes.
double roomAt(double x, double y, const Thing& room, const std::vector<const Thing*>& others) {
  double r = std::min(
      {x - room.x0, room.x1 - x, (y - room.y0) * ShotStretch, (room.y1 - y) * ShotStretch});
  for (const Thing* b : others) {
    double gapX = std::max({b->x0 - x, x - b->x1, 0.0});
    double gapY = std::max({b->y0 - y, y - b->y1, 0.0}) * ShotStretch;
    // The larger gap counts, so the result is half the side of the biggest free square centred
    // here. A box 10 points across and 20 down is 25 pixels off, and a point inside a box gets 0.
    r = std::min(r, std::max(gapX, gapY));
  }
  return r;
}

std::string escaped(const std::string& text) {
  static const std::string special = R"(\^$.|?*+()[]{}-)";
  std::string out;
  for (char c : text) {
    // Tested before the special characters, or the star would be escaped too: "egg.*" becomes
    // "egg\.(\d+)".
    if (c == '*') {
      out += R"((\d+))";
      continue;
    }
    if (special.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

double distance(Point a, Point b) {
  return std::pow(std::pow(a.x - b.x, 2.0) + std::pow(a.y - b.y, 2.0), 0.5);
}

// thing may list alternatives, as in "cup|mug"; each must equal the whole name, so "cup" does not
// match "cup2".
bool names(const Thing& t, const std::string& thing) {
  for (size_t from = 0;;) {
    size_t bar = thing.find('|', from);
    if (thing.compare(from, bar == std::string::npos ? std::string::npos : bar - from, t.name) == 0)
      return true;
    if (bar == std::string::npos) return false;
    from = bar + 1;
  }
}

std::vector<Thing> drawn(Script& s, const std::string& thing) {
  std::vector<Thing> found;
  for (const Thing& t : s.look())
    if (names(t, thing)) found.push_back(t);
  return found;
}

bool find(Script& s, const std::string& thing, Thing& found, std::string& why,
          const std::optional<Point>& near) {
  std::vector<Thing> all = drawn(s, thing);
  if (all.empty()) {
    why = thing + " is not drawn";
    return false;
  }
  // Without near, the last match in look()'s order wins; with it, the closest, and the earlier one
  // on a tie.
  found = all.back();
  if (!near) return true;
  double best = distance(all[0].middle(), *near);
  found = all[0];
  for (const Thing& t : all)
    if (double d = distance(t.middle(), *near); d < best) best = d, found = t;
  return true;
}

bool ownMiddle(const std::vector<Thing>& seen, const std::string& thing, Point& p,
               std::string& why) {
  const Thing* own = nullptr;
  for (const Thing& t : seen)
    if (names(t, thing)) own = &t;
  if (!own) {
    why = thing + " is not drawn";
    return false;
  }
  std::vector<const Thing*> others;
  // Compared by address, so another thing of the same name still counts as an obstacle.
  for (const Thing& t : seen)
    if (&t != own && t.sprite && !holdsTheScreen(t)) others.push_back(&t);
  Thing room = *own;
  room.x0 = std::max(room.x0, 0.0), room.y0 = std::max(room.y0, 0.0);
  room.x1 = std::min(room.x1, ScreenWidth), room.y1 = std::min(room.y1, ScreenHeight);
  double clearance = 0;
  // Tries every second point. A box wholly off the screen leaves the clipped room inside out, so
  // clearance stays 0 and the check below fails.
  for (int x = int(room.x0); x <= int(room.x1); x += 2)
    for (int y = int(room.y0); y <= int(room.y1); y += 2)
      if (double r = roomAt(x, y, room, others); r > clearance)
        clearance = r, p = {double(x), double(y)};
  if (clearance < OwnPatch / 2) {
    why = thing + " has no 24 x 24 patch of its own";
    return false;
  }
  return true;
}

bool pickNumber(const std::vector<Thing>& seen, const std::string& pattern, int k,
                std::string& number, std::string& why) {
  const std::regex name(escaped(pattern));
  std::vector<std::pair<double, long long>> found;
  std::smatch m;
  for (const Thing& t : seen)
    if (std::regex_match(t.name, m, name)) found.emplace_back(t.x0, std::stoll(m[1]));
  // Orders by left edge, then by number. With 7 at x 300 and 12 at x 100, k = 1 gives "12".
  std::sort(found.begin(), found.end());
  if (k < 1 || found.size() < size_t(k)) {
    why = std::to_string(found.size()) + " of " + pattern + " drawn, not " + std::to_string(k);
    return false;
  }
  number = std::to_string(found[size_t(k) - 1].second);
  return true;
}

}  // namespace replay
