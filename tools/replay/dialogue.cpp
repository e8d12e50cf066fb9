// The replay tool's dialogue and its script files: what the game reports,
// and the commands read, each answered when it is done.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/skeleton/animation_state.h"
#include "platform/system/log.h"
#include "replay.h"
#include "replay_backends.h"
#include "script.h"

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

namespace {

// Takes a line and answers it; false when it was an error.
bool answer(Script& script, const std::string& line, int number) {
  endIfSignalled();
  std::string why;
  Script::Taken taken = script.take(line, number, why);
  if (taken == Script::Taken::Done && !script.settings().answerSteps) out().line("ok");
  if (taken == Script::Taken::Failed) out().line("error", why);
  out().flush();
  return taken != Script::Taken::Failed;
}

// At the end of a play: input is on (a look tells) and no name was missing.
bool playedThrough(Script& script) {
  script.look();
  std::string why;
  std::set<std::string> missing;
  for (size_t i = 0; i < script.seen().size(); ++i)
    if (std::string_view line = script.seen()[i]; line.substr(line.find(' '), 9) == " missing ")
      missing.insert(std::string(line.substr(line.find(' ') + 9)));
  for (const std::string& name : missing) why += (why.empty() ? "missing: " : ", ") + name;
  if (!pf::events().isEnabled()) why = "input is off at the end";  // as the look says
  if (!why.empty()) out().line("error", why);
  out().flush();
  return why.empty();
}

// Reads commands from standard input until its end; true when none was an
// error.
bool dialogue(const ScriptSettings& settings) {
  Script script(settings);
  bool clean = true;
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number)
    clean = answer(script, line, number) && clean;
  return clean;
}

// Plays a script file, stopping at its first error; at its end input must be
// on and no name missing. True when it played through.
bool playFile(const std::string& file, const ScriptSettings& settings) {
  std::ifstream in(file);
  if (!in) {
    out().line("error", "cannot read " + file);
    return false;
  }
  ScriptSettings numbered = settings;
  numbered.numbered = true;
  numbered.answerSteps = true;
  Script script(numbered);
  std::string line;
  for (int number = 1; !script.stopped && std::getline(in, line); ++number)
    if (!answer(script, line, number)) return false;
  return playedThrough(script);
}

}  // namespace

bool playOption(int argc, char** argv, int& i, ScriptSettings& settings) {
  std::string arg = argv[i];
  bool hasValue = i + 1 < argc;
  if (arg == "--baby" && hasValue) {
    settings.baby = std::atoi(argv[++i]);
    return settings.baby >= 1 && settings.baby <= 4;
  }
  if (arg == "--shots" && hasValue) {
    settings.shotPrefix = argv[++i];
  } else if (arg == "--no-shots") {
    settings.takeShots = false;
  } else if (arg == "--memory-unchecked") {
    settings.memoryChecked = false;
  } else if (arg.rfind("--", 0) != 0 && settings.file.empty()) {
    settings.file = arg;
  } else {
    return false;
  }
  return true;
}

bool play(const ScriptSettings& settings) {
  return settings.file.empty() ? dialogue(settings) : playFile(settings.file, settings);
}

}  // namespace replay
