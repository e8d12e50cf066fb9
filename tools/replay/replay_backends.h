#pragma once
#include <string>

namespace replay {

// The Resources folder: the one given, else the one beside the tool or the
// working folder; "" when there is none.
std::string findResources(const std::string& given, const char* argv0);
// A new empty temporary folder for the settings, named after this process.
// The folders of earlier runs whose process is gone (killed before it could
// remove its own) are removed first.
std::string freshFolder();

// From now on SIGTERM, SIGINT and SIGHUP end the run at the next frame or
// command: the folder (if any) is removed and the process ends by the signal.
void endOnSignals(const std::string& folder);
// Called between frames and after the dialogue: ends the run if a signal came.
void endIfSignalled();
// No window, no sound device; every Java method is present and reports
// its call.
// Under a redraw check every frame is drawn as a window draws it, mending
// only what changed (at CheckWidth x CheckHeight, a size that rounds design
// points unevenly), in the output itself as a window whose swap keeps its
// back buffer does, or in a kept picture of the frame as other windows do,
// and checked against the same frame drawn whole. Window mends in a window on
// the display, shows each frame as a host does, copying only what changed,
// and checks too that the window shows the frame mended.
enum class RedrawCheck { None, InPlace, Picture, Window };
void installBackends(const std::string& resources, const std::string& data,
                     RedrawCheck checkRedraw = RedrawCheck::None);
constexpr int CheckWidth = 360, CheckHeight = 600;
// After a frame: under checkRedraw, compares the mended frame with a whole
// redraw and reports a `redraw` line when a pixel differs. The frames that
// differed so far.
void checkRedrawnFrame();
unsigned long redrawFaults();

}  // namespace replay
