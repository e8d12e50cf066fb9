#include <algorithm>
#include <cmath>
#include <iterator>

#include "monkey.h"
#include "platform/scene/platform.h"
#include "replay.h"

namespace monkey {

namespace {

// How often each gesture comes, out of their sum.
enum Gesture { Tap, Drag, Rub, Burst, Rest, Back, Banner, AwayAndBack, Open, BackHome };
constexpr int Weights[] = {40, 22, 8, 6, 8, 3, 4, 3, 1, 1};

// What the Java side may say: numbers in and out of range, nothing, words.
constexpr const char* BannerTexts[] = {"91", "",    "abc",   "100", "0",           "50",
                                       "-1", "101", "12abc", " 7",  "99999999999", "3.5"};

constexpr float Width = 768, Height = 1024;
// Seconds between backs on the way home: a child waits to see what happens.
constexpr float BackEvery[] = {1.5f, 3.5f};

Gesture pick(float unit) {
  int total = 0;
  for (int w : Weights) total += w;
  float at = unit * float(total);
  for (int g = 0; g < int(std::size(Weights)); ++g) {
    if (at < float(Weights[g])) return Gesture(g);
    at -= float(Weights[g]);
  }
  return Tap;
}

}  // namespace

Hands::Hands(Host& host, unsigned long seed) : host_(host), random_(seed ^ 0x6D6F6E6B6579ull) {}

int Hands::between(int low, int high) {
  return low + int(random_.next() % uint32_t(high - low + 1));
}

void Hands::gesture() {
  if (host_.touching()) host_.up();
  switch (pick(random_.unit())) {
    case Tap:
      tap();
      break;
    case Drag:
      drag();
      break;
    case Rub:
      rub();
      break;
    case Burst:
      burst();
      break;
    case Rest:
      host_.wait(between(10, 240));
      break;
    case Back:
      host_.back();
      break;
    case Banner:
      bannerNotice();
      break;
    case AwayAndBack:
      awayAndBack();
      break;
    case Open:
      openScene();
      break;
    case BackHome:
      backHome();
      break;
  }
  host_.wait(between(0, 30));
}

// Mostly somewhere on a drawn thing (the room behind everything less often),
// now and then anywhere, a few times just off the screen's edge.
pf::Vec2 Hands::target() {
  std::vector<pf::Rect> boxes = drawnBoxes();
  std::erase_if(boxes, [this](const pf::Rect& r) {
    return r.size.width >= Width && r.size.height >= Height && !chance(0.1f);
  });
  if (boxes.empty() || chance(0.15f)) return anywhere();
  const pf::Rect& r = boxes[random_.next() % boxes.size()];
  float x0 = std::max(0.0f, r.minX()), x1 = std::min(Width, r.maxX());
  float y0 = std::max(0.0f, r.minY()), y1 = std::min(Height, r.maxY());
  return {x0 + random_.unit() * (x1 - x0), y0 + random_.unit() * (y1 - y0)};
}

pf::Vec2 Hands::anywhere() {
  float edge = chance(0.05f) ? 30.0f : 0.0f;
  return {-edge + random_.unit() * (Width + 2 * edge),
          -edge + random_.unit() * (Height + 2 * edge)};
}

void Hands::tap() {
  host_.down(target());
  host_.wait(between(0, 12));
  if (chance(0.1f)) {
    host_.wait(between(30, 120));  // a press held down
  }
  host_.up();
}

// From one thing towards another, in steps of a few points, sometimes with a
// rest on the way; now and then the finger stays down for the next gesture
// to lift.
void Hands::drag() {
  pf::Vec2 from = target(), to = target();
  int steps = between(2, 60);
  host_.down(from);
  for (int k = 1; k <= steps; ++k) {
    float f = float(k) / float(steps);
    host_.move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    if (chance(0.2f)) host_.wait(between(1, 6));
  }
  if (chance(0.1f)) host_.wait(between(20, 90));
  if (chance(0.9f)) host_.up();
}

// Back and forth over one thing, as in washing or wiping.
void Hands::rub() {
  pf::Vec2 at = target();
  float reach = float(between(10, 120));
  host_.down(at);
  for (int k = 0, n = between(20, 150); k < n; ++k) {
    float angle = float(k) * 0.7f;
    host_.move({at.x + reach * std::cos(angle), at.y + reach * 0.6f * std::sin(angle * 1.3f)});
  }
  host_.up();
}

// Taps as fast as fingers go, some in the same frame as the last.
void Hands::burst() {
  for (int k = 0, n = between(4, 20); k < n; ++k) {
    host_.down(target());
    if (chance(0.5f)) host_.wait(between(0, 2));
    host_.up();
  }
}

void Hands::bannerNotice() { host_.banner(BannerTexts[random_.next() % std::size(BannerTexts)]); }

// The app goes to the background and comes back; sometimes the back key or a
// notice arrives meanwhile, sometimes the app is told to come back twice.
void Hands::awayAndBack() {
  host_.pause();
  host_.wait(between(0, 90));
  if (chance(0.2f)) host_.back();
  if (chance(0.2f)) bannerNotice();
  if (chance(0.1f)) host_.pause();
  host_.resume();
  if (chance(0.1f)) host_.resume();
}

// Any place the replay tool opens: the menus and every way into an activity.
void Hands::openScene() {
  static const std::vector<std::string> places = replay::openable();
  host_.open(places[random_.next() % places.size()], between(1, 4));
}

void Hands::settle() {
  if (host_.touching()) host_.up();
  if (host_.paused()) host_.resume();
}

void Hands::backHome() {
  settle();
  double start = pf::sceneManager().gameTime();
  std::string from = host_.watch().scene();
  while (host_.watch().scene() != "MainScreen") {
    double spent = pf::sceneManager().gameTime() - start;
    if (spent > BackHomeSeconds)
      throw Fault("back, every few seconds from " + (from.empty() ? "the iris" : from) +
                  ", has not led home in " + std::to_string(int(spent)) + " s (now in " +
                  (host_.watch().scene().empty() ? "the iris" : host_.watch().scene()) + ")");
    host_.back();
    float pause = BackEvery[0] + random_.unit() * (BackEvery[1] - BackEvery[0]);
    host_.wait(int(pause * 60));
  }
  ++backTrips;
  longestBackTrip = std::max(longestBackTrip, pf::sceneManager().gameTime() - start);
}

}  // namespace monkey
