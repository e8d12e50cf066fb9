// build/replay [--seed N] [--data DIR] [--resources DIR] [--check-redraw[=picture|window]]
//              [--baby N] [--shots PREFIX | --no-shots] [--memory-unchecked] [SCRIPT]
// Plays the real game with no window and no sound device, from commands on
// standard input (or a script file), one frame of exactly 1/60 s at a time.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/scene/platform.h"
#include "platform/system/random.h"
#include "replay.h"
#include "replay_backends.h"
#include "script.h"
#include "shell/app_host.h"

namespace {

struct Options {
  unsigned long seed = 1;
  std::string data;
  std::string resources;
  replay::RedrawCheck checkRedraw = replay::RedrawCheck::None;
  replay::ScriptSettings play;
};

constexpr const char* Usage =
    "usage: replay [--seed N] [--data DIR] [--resources DIR] [--check-redraw[=picture|window]]\n"
    "              [--baby N] [--shots PREFIX | --no-shots] [--memory-unchecked] [SCRIPT]\n";

// Consumes a value by stepping i past it. An option that needs a value but comes last falls
// through to playOption, which may also advance i; whatever that refuses ends the parse.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--seed" && hasValue) {
      o.seed = std::strtoul(argv[++i], nullptr, 10);
    } else if (arg == "--data" && hasValue) {
      o.data = argv[++i];
    } else if (arg == "--resources" && hasValue) {
      o.resources = argv[++i];
    } else if (arg == "--check-redraw") {
      o.checkRedraw = replay::RedrawCheck::InPlace;
    } else if (arg == "--check-redraw=picture") {
      o.checkRedraw = replay::RedrawCheck::Picture;
    } else if (arg == "--check-redraw=window") {
      o.checkRedraw = replay::RedrawCheck::Window;
    } else if (!replay::playOption(argc, argv, i, o.play)) {
      std::fprintf(stderr, "replay: unknown option %s\n%s", arg.c_str(), Usage);
      return false;
    }
  }
  // Copied after the loop, so --seed and --check-redraw reach the script settings wherever they
  // stand on the command line.
  o.play.seed = o.seed;
  o.play.redrawChecked = o.checkRedraw != replay::RedrawCheck::None;
  return true;
}

}  // namespace

// Exits with 2 when the run cannot be set up, 1 when a command or a redraw check failed, and 0
// otherwise.
int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;
  std::string resources = replay::findResources(options.resources, argv[0]);
  if (resources.empty()) {
    std::fprintf(stderr, "replay: no Resources folder found (try --resources DIR)\n");
    return 2;
  }
  std::string data = options.data.empty() ? replay::freshFolder() : options.data;
  // Seeded before the app exists, so numbers drawn from these generators during start-up already
  // follow from the seed.
  pf::gameRandom().seed_with(options.seed);
  pf::particleRandom().seed_with(options.seed);
  replay::installBackends(resources, data, options.checkRedraw);
  // Only a folder made here is handed over for removal; one named with --data survives a signal,
  // as it survives a normal end.
  replay::endOnSignals(options.data.empty() ? data : "");
  replay::reportEverything();
  pf::sceneManager().setSurfaceSize({768, 1024});
  auto* app = new AppHost();
  app->start();
  bool clean = replay::play(options.play);
  // One differing frame fails the run even when every command succeeded.
  clean = replay::redrawFaults() == 0 && clean;
  pf::shutdownPlatform();
  delete app;
  if (options.data.empty()) std::filesystem::remove_all(data);
  // Comes after the shutdown, so a run cut short by a signal still takes the app down in order,
  // then dies by that signal instead of returning an exit code.
  replay::endIfSignalled();
  return clean ? 0 : 1;
}
