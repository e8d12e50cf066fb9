#pragma once
// The developers' replay tool: the real game with no window and no sound
// device, stepped by exactly 1/60 s, driven by commands on standard input.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace replay {

// Writes "TIME KIND REST" lines; TIME is the game's frame count in seconds.
class Output {
 public:
  void line(const std::string& kind, const std::string& rest = "");
  void flush() { std::fflush(stdout); }
  void setFrames(unsigned long frames) { frames_ = frames; }

 private:
  unsigned long frames_ = 0;
};

Output& out();

// Runs one frame of the game and reports a change of running scene.
void step();
// The class of the running scene's layer, or "" for the iris.
std::string runningSceneClass();

// Executes one command line; false (with the reason) when it is an error.
bool execute(const std::string& line, std::string& why);

// "open WHAT [BABY]": the iris to a scene, set up as the choice scene would.
bool open(std::istringstream& in, std::string& why);
// Every WHAT that open takes: "home", "choice", then the activities' table.
std::vector<std::string> openable();

// Reports what is visible, in drawing order, then the input switch.
void look();

// From here on the game's log, animations, missing names and sounds are lines.
void reportEverything();
// Reads commands from standard input until its end; true when none was an error.
bool dialogue();

}  // namespace replay
