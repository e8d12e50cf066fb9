#pragma once
// The developers' replay tool: the real game with no window and no sound
// device, stepped by exactly 1/60 s, driven by commands on standard input.
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace replay {

// Writes "TIME KIND REST" lines; TIME is the game's frame count in seconds.
// A listener (a script keeping what it has seen) is told of every line.
class Output {
 public:
  void line(const std::string& kind, const std::string& rest = "");
  void flush() { std::fflush(stdout); }
  void setFrames(unsigned long frames) { frames_ = frames; }
  // Off: the lines go to the listener only (the bench prints its own table).
  void setPrinting(bool printing) { printing_ = printing; }
  using Listener = std::function<void(const std::string& line)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }

 private:
  unsigned long frames_ = 0;
  bool printing_ = true;
  Listener listener_;
};

Output& out();

// Runs one frame of the game and reports a change of running scene.
void step();
// The class of the running scene's layer, or "" for the iris.
std::string runningSceneClass();

// "open WHAT [BABY]": the iris to a scene, set up as the choice scene would.
bool open(std::istringstream& in, std::string& why);
// Every WHAT that open takes: "home", "choice", then the activities' table.
std::vector<std::string> openable();

// A sprite or a skeleton as `look` reports it, its box in whole screen
// points as printed.
struct Point {
  double x = 0, y = 0;
};
struct Thing {
  bool sprite = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int opacity = 255;
  std::string name;  // the picture or skeleton file
  // A point of the box by fractions of it: 0 0 lower left, 1 1 upper right.
  Point at(double fx, double fy) const { return {x0 + fx * (x1 - x0), y0 + fy * (y1 - y0)}; }
  Point middle() const { return at(0.5, 0.5); }
};

// Reports what is visible, in drawing order, then the input switch; returns
// the sprites and skeletons it reported.
std::vector<Thing> look();

// From here on the game's log, animations, missing names and sounds are lines.
void reportEverything();

}  // namespace replay
