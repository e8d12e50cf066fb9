// The replay tool's dialogue: what the game reports, and the commands read.
#include <iostream>
#include <string>

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/skeleton/animation_state.h"
#include "platform/system/log.h"
#include "replay.h"
#include "replay_backends.h"

namespace replay {

// From here on the game reports its log, animations, missing names and sounds
// as output lines.
void reportEverything() {
  pf::setLogSink([](pf::LogPriority, const std::string&, const std::string& text) {
    if (text.rfind("missing: ", 0) == 0) return;  // reported as a "missing" line
    out().line("log", text);
  });
  pf::AnimationState::setStartObserver(
      [](const pf::Animation& a) { out().line("animation", a.name); });
  pf::setMissingObserver([](const std::string& name) { out().line("missing", name); });
  pf::sound().setObserver([](pf::SoundPlayer::Event e, const std::string& name) {
    static const char* kinds[] = {"sound", "loop", "music", "stop"};
    out().line(kinds[int(e)], name);
  });
}

// Reads commands until the end of input; true when none was an error.
bool dialogue() {
  bool clean = true;
  std::string line;
  while (std::getline(std::cin, line)) {
    endIfSignalled();
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string why;
    if (replay::execute(line, why)) {
      out().line("ok");
    } else {
      out().line("error", why);
      clean = false;
    }
    out().flush();
  }
  return clean;
}

}  // namespace replay
