#pragma once
// build/bench: the game's speed and memory table. Without arguments it runs
// the bare program and the game in child processes (both need a display:
// ./run bench gives them a virtual one) and prints the table; `--game` is the
// game's side of it, `--game --first-frame` only starts and draws once.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/geometry.h"

namespace bench {

// Steady-clock seconds, comparable between processes (the monotonic clock).
double now();
// Processor seconds of the calling thread: the work of a frame without the
// time the thread was kept waiting by others on the machine.
double threadSeconds();
// User and system processor seconds of the whole process, all threads.
double processorSeconds();
// Peak and present resident memory of this process, KiB (/proc).
long peakKiB();
long residentKiB();
// operator new calls made by the main thread so far.
uint64_t allocations();

// The frames of a spell: the scene left alone once settled (quiet), or its
// busiest moment. Screens are the fragments drawn per frame, the present's
// copy of the kept frame included; missed frames ended after their 1/60 s.
struct Spell {
  double processor = 0, wall = 0, screens = 0;
  int frames = 0, missed = 0;
};

// What was measured of one scene while it was at its busiest.
struct SceneRecord {
  std::string name;
  double buildSeconds = 0;        // the scene's creation
  double pictureSeconds = 0;      // decoding and uploading pictures during it
  std::vector<double> work;       // the game's own seconds of each frame
  uint64_t quietAllocations = 0;  // the most in a frame where nothing fired
  int quietFrames = 0;
  int drawCalls = 0;                  // the most in a frame
  double processor = 0, wall = 0;     // seconds, over the busy frames
  long peakKiB = 0, residentKiB = 0;  // the process's, when the scene is done
  std::vector<std::string> problems;  // things not found, failed opens
  Spell quiet, busy;
};

// Runs the game's frames for a script, one at a time.
class Player {
 public:
  virtual ~Player() = default;
  // One frame; `touched` when a touch was delivered for it.
  virtual void frame(bool touched) = 0;
  // Starts and stops measuring the frames into a record (nullptr: none).
  virtual void measure(SceneRecord* record) = 0;
  // Starts and stops counting the frames' fragments and misses (nullptr: none).
  virtual void count(Spell* spell) = 0;
  // The real seconds of the last frame's game step and drawing.
  virtual double lastFrameSeconds() const = 0;
  // The seconds spent decoding and uploading pictures so far.
  virtual double pictureSeconds() const = 0;
};

// The scenes at their busiest, in playing order: scripts of the replay tool's
// commands with the bench's marks (scripts.cpp).
struct Script {
  const char* name;
  const char* lines;
};
const std::vector<Script>& scripts();
// Plays a script; fills the record's build and busy figures. `shots` is a
// folder for a picture of the busiest moment, or "".
void play(const Script& script, Player& player, SceneRecord& record, const std::string& shots);

// The game's side of the bench, in a window of width x height pixels; prints
// its figures.
int runGame(bool firstFrameOnly, const std::string& resources, const std::string& shots, int width,
            int height);

}  // namespace bench
