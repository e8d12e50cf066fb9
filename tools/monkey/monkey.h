#pragma once
// The seeded monkey: the real game with no window, handled roughly by a
// toddler who taps and drags on whatever is drawn (and anywhere), presses
// back, sends the app away and brings it back, while the Java side sends
// banner notices. It stops at the first broken rule.
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/system/random.h"

namespace pf {
class Scene;
}

namespace monkey {

// A broken rule, said plainly.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The boxes of what is drawn now (sprites and skeletons, as the replay
// tool's look reports them), in screen points.
std::vector<pf::Rect> drawnBoxes();

// Watches every frame; afterFrame() throws a Fault when a rule breaks.
class Watch {
 public:
  static constexpr double LongestInputOff = 4.0;  // seconds of game time

  // Takes the sound, log and missing-name observers; with `talk` they also
  // report as the replay tool does.
  void install(bool talk);
  void afterFrame();
  // A scene is opened directly, as the replay tool's open does.
  void opened() { opened_ = true; }

  // The class of the running scene's layer; "" during the iris.
  std::string scene() const { return scene_; }
  // The last few things the game did, oldest first, for a fault's report.
  std::vector<std::string> recent() const;
  void note(const std::string& what);

  std::map<std::string, long> entered;  // scene class: times it came to run
  std::map<std::string, long> missing;  // name: times asked for
  double longestOff = 0;                // seconds
  long loopsStarted = 0;

 private:
  void checkInput();
  void checkLoops(pf::Scene* now);
  pf::Scene* owner() const;

  bool talk_ = false;
  bool opened_ = false;
  pf::Scene* running_ = nullptr;
  std::string scene_;
  double offSince_ = -1;
  // (scene that started it, loop name): starts
  std::map<std::pair<pf::Scene*, std::string>, long> loops_;
  std::vector<std::string> pending_;  // loops started since the last frame ended
  std::vector<std::string> recent_;
  size_t next_ = 0;
};

// The host's side of the game. Every event it sends is one input, written as
// the replay tool's command, so that a run can be played again there.
class Host {
 public:
  Host(Watch& watch, unsigned long seed, int drawEvery)
      : watch_(watch), seed_(seed), drawEvery_(drawEvery) {}
  // "monkey: seed S, input N (COMMAND): " of the latest input, in plain
  // memory, for a crash's report.
  static const char* whereNow();
  void setScript(FILE* script) { script_ = script; }
  // Each input is reported as an "input COMMAND" line.
  void setTalk(bool on) { talk_ = on; }

  void down(pf::Vec2 p);
  void move(pf::Vec2 p);
  void up();
  void back();
  void pause();
  void resume();
  void banner(const std::string& text);
  void open(const std::string& what, int baby);
  void wait(int frames);

  long inputs() const { return inputs_; }
  const std::string& lastInput() const { return last_; }
  bool touching() const { return touching_; }
  pf::Vec2 finger() const { return finger_; }
  bool paused() const { return paused_; }
  Watch& watch() { return watch_; }

 private:
  void input(const std::string& command);
  pf::Vec2 touch(const char* verb, pf::Vec2 p);
  void frame();

  Watch& watch_;
  unsigned long seed_;
  int drawEvery_;
  FILE* script_ = nullptr;
  bool talk_ = false;
  long inputs_ = 0;
  std::string last_;
  bool touching_ = false;
  pf::Vec2 finger_;
  bool paused_ = false;
  long frames_ = 0;
};

// The toddler: one gesture at a time, chosen by the seed.
class Hands {
 public:
  Hands(Host& host, unsigned long seed);
  // One gesture (a tap, a drag, a rub, a burst of taps, the back key, a
  // banner notice, a trip to the background, an open, or a rest).
  void gesture();
  // Back, a few seconds apart, until the home scene runs; a Fault when it
  // does not within BackHomeSeconds.
  void backHome();
  // Lifts the finger and brings the app back, for what comes next.
  void settle();

  static constexpr double BackHomeSeconds = 30.0;  // of game time
  long backTrips = 0;
  double longestBackTrip = 0;  // seconds

 private:
  pf::Vec2 target();
  pf::Vec2 anywhere();
  int between(int low, int high);
  bool chance(float p) { return random_.unit() < p; }
  void tap();
  void drag();
  void rub();
  void burst();
  void awayAndBack();
  void bannerNotice();
  void openScene();

  Host& host_;
  pf::Random random_;
};

}  // namespace monkey
