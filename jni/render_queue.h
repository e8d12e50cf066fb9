#pragma once
// What the host's other threads hand to the rendering thread. Android makes
// touches on its UI thread and its notices wherever it likes; the game's
// scenes, settings and drawing belong to the thread that calls start and
// frame. Work posted from that thread runs at once (after what waits, so
// order is kept); from any other thread it waits for the start of the next
// frame. Thread-safe throughout.
#include <functional>

namespace host {

// The calling thread is from now on the rendering thread (start and frame).
void becomeRenderingThread();

// Whether the game is started: work is run, or waits to be.
void setRunning(bool running);

enum class BeforeStart {
  Drop,  // input: meaningless before the game runs
  Keep,  // the app's notices: run at the next start
};

// Touches wait apart from the rest, so that a flood of them cannot crowd out
// a notice or a snapshot.
enum class Lane { Touch, Other };

// Hands the work over; false when it was dropped (the game is not running
// and it is not kept, or MostWaiting of its lane wait already, which is
// logged once a frame).
bool post(const char* name, std::function<void()> work, BeforeStart before,
          Lane lane = Lane::Other);

// Runs what waits, in the order it came. The rendering thread calls it at
// start and at the start of each frame.
void runWaiting();

// At stop: what waits for a frame is dropped; notices wait for the next start.
void dropInput();

// How much of each lane may wait at once: a frame's worth of touches from a
// busy host many times over.
inline constexpr int MostWaiting = 1024;

}  // namespace host
