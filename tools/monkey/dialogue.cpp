#include <iostream>
#include <string>

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/skeleton/animation_state.h"
#include "platform/system/log.h"
#include "replay.h"

namespace monkey {

// From here on the game reports itself as the replay tool does.
void talkAsReplay() {
  pf::setLogSink([](pf::LogPriority, const std::string&, const std::string& text) {
    if (text.rfind("missing: ", 0) == 0) return;  // reported as a "missing" line
    replay::out().line("log", text);
  });
  pf::AnimationState::setStartObserver(
      [](const pf::Animation& a) { replay::out().line("animation", a.name); });
  pf::setMissingObserver([](const std::string& name) { replay::out().line("missing", name); });
  pf::sound().setObserver([](pf::SoundPlayer::Event e, const std::string& name) {
    static const char* kinds[] = {"sound", "loop", "music", "stop"};
    replay::out().line(kinds[int(e)], name);
  });
}

// The replay tool's commands until the end of input; true when none was an
// error.
bool dialogue() {
  bool clean = true;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string why;
    if (replay::execute(line, why)) {
      replay::out().line("ok");
    } else {
      replay::out().line("error", why);
      clean = false;
    }
    replay::out().flush();
  }
  return clean;
}

}  // namespace monkey
