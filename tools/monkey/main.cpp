// build/monkey [--seed N] [--mash-seed N] [--inputs N] [--resources DIR]
//              [--draw-every N] [--script FILE] [--talk]
//              [--then-replay [--baby N] [--shots PREFIX | --no-shots]
//                             [--memory-unchecked] [SCRIPT]]
// Handles the real game roughly from a seed, with no window and no sound
// device, and stops at the first broken rule with the seed, the number of the
// input and what failed. With --then-replay it goes on, after the inputs, as
// the replay tool does (commands on standard input, or the script file given,
// with the replay tool's play options), so that a play-through can start from
// a roughed-up game.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "monkey.h"
#include "platform/scene/application.h"
#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/system/random.h"
#include "replay.h"
#include "replay_backends.h"
#include "script.h"
#include "shell/app_host.h"
#include "shell/banner.h"
#include "shell/globals.h"
#include "shell/splash_screen.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_SANITIZED 1
#endif

namespace {

struct Options {
  unsigned long seed = 1;
  long mashSeed = -1;  // -1: the seed
  long inputs = 10000;
  long progressEvery = 100000;  // inputs between progress lines
  std::string resources;
  int drawEvery = 60;  // frames: drawing is most of a frame's cost
  std::string script;
  bool thenReplay = false;
  bool talk = false;            // the game reports itself as in the replay tool all along
  replay::ScriptSettings play;  // the replay tool's options, after the inputs
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--seed" && hasValue) {
      o.seed = std::strtoul(argv[++i], nullptr, 10);
    } else if (arg == "--mash-seed" && hasValue) {
      o.mashSeed = long(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--inputs" && hasValue) {
      o.inputs = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--resources" && hasValue) {
      o.resources = argv[++i];
    } else if (arg == "--draw-every" && hasValue) {
      o.drawEvery = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--script" && hasValue) {
      o.script = argv[++i];
    } else if (arg == "--talk") {
      o.talk = true;
    } else if (arg == "--then-replay") {
      o.thenReplay = true;
    } else if (!replay::playOption(argc, argv, i, o.play)) {
      std::fprintf(
          stderr,
          "monkey: unknown option %s\nusage: monkey [--seed N] [--mash-seed N] [--inputs N] "
          "[--resources DIR] [--draw-every N] [--script FILE] [--talk]\n"
          "       [--then-replay [--baby N] [--shots PREFIX | --no-shots] [--memory-unchecked] "
          "[SCRIPT]]\n",
          arg.c_str());
      return false;
    }
  }
  return true;
}

// Says where a crash or a sanitizer's report found the run, with write(2) only.
void sayWhereAndDie(const char* what) {
  const char* where = monkey::Host::whereNow();
  ssize_t ignored = write(2, where, std::strlen(where));
  ignored = write(2, what, std::strlen(what));
  (void)ignored;
}

void onSignal(int signal) {
  sayWhereAndDie(signal == SIGABRT ? "aborted\n" : "crashed\n");
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void catchCrashes() {
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(s, onSignal);
#ifdef MONKEY_SANITIZED
  __sanitizer_set_death_callback([] { sayWhereAndDie("ended in the sanitizer's report above\n"); });
#endif
}

// While the monkey plays, what the game would print as the replay tool does
// (its calls to Java) goes nowhere; the monkey's own report goes to `report`.
FILE* report = stdout;
int talkingOut = -1;

void hushGame() {
  std::fflush(stdout);
  talkingOut = dup(1);
  int nowhere = ::open("/dev/null", O_WRONLY);
  if (talkingOut < 0 || nowhere < 0) return;
  dup2(nowhere, 1);
  close(nowhere);
  report = fdopen(dup(talkingOut), "w");
  if (!report) report = stderr;
}

void letGameTalk() {
  std::fflush(stdout);
  if (talkingOut >= 0) dup2(talkingOut, 1);
}

void summary(FILE* to, const Options& o, const monkey::Host& host, const monkey::Watch& watch,
             const monkey::Hands& hands) {
  std::fprintf(to, "monkey: seed %lu, %ld inputs, %.0f s of game time: no rule broken\n", o.seed,
               host.inputs(), pf::sceneManager().gameTime());
  for (auto& [scene, times] : watch.entered)
    std::fprintf(to, "  entered %s %ld\n", scene.c_str(), times);
  std::fprintf(to, "  longest input off %.2f s; back led home %ld times, the longest in %.1f s\n",
               watch.longestOff, hands.backTrips, hands.longestBackTrip);
  std::fprintf(to, "  loops started %ld\n", watch.loopsStarted);
  for (auto& [name, times] : watch.missing)
    std::fprintf(to, "  missing %s (%ld)\n", name.c_str(), times);
}

void fault(const Options& o, const monkey::Host& host, const monkey::Watch& watch,
           const std::string& what) {
  std::fprintf(report, "monkey: seed %lu, input %ld (%s): %s\n", o.seed, host.inputs(),
               host.lastInput().c_str(), what.c_str());
  std::fprintf(report, "  the game's last steps:\n");
  for (const std::string& line : watch.recent()) std::fprintf(report, "    %s\n", line.c_str());
  std::fprintf(report,
               "  again, as a replay script: monkey --seed %lu --inputs %ld --script FILE\n",
               o.seed, host.inputs());
}

// Resident memory in kilobytes, to see that a long run does not grow.
long residentKb() {
  FILE* status = std::fopen("/proc/self/status", "r");
  long kb = -1;
  char line[128];
  while (status && std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
  if (status) std::fclose(status);
  return kb;
}

// Every input, then a look at how it went; true when no rule broke.
bool mash(const Options& o, monkey::Host& host, monkey::Hands& hands, monkey::Watch& watch) {
  long next = o.progressEvery;
  try {
    while (host.inputs() < o.inputs) {
      hands.gesture();
      if (host.inputs() >= next) {
        std::fprintf(stderr, "monkey: %ld inputs, %.0f s of game time, %ld KB resident\n",
                     host.inputs(), pf::sceneManager().gameTime(), residentKb());
        next += o.progressEvery;
      }
    }
    hands.settle();
    hands.backHome();
  } catch (const monkey::Fault& f) {
    fault(o, host, watch, f.what());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;
  unsigned long playSeed = options.seed;
  if (options.mashSeed >= 0) options.seed = (unsigned long)options.mashSeed;
  std::string resources = replay::findResources(options.resources, argv[0]);
  if (resources.empty()) {
    std::fprintf(stderr, "monkey: no Resources folder found (try --resources DIR)\n");
    return 2;
  }
  FILE* script = nullptr;
  if (!options.script.empty() && !(script = std::fopen(options.script.c_str(), "w"))) {
    std::fprintf(stderr, "monkey: cannot write %s\n", options.script.c_str());
    return 2;
  }
  std::string data = replay::freshFolder();
  pf::gameRandom().seed_with(options.seed);
  pf::particleRandom().seed_with(options.seed);
  replay::installBackends(resources, data);
  replay::endOnSignals(data);
  monkey::Watch watch;
  if (options.talk) replay::reportEverything();
  watch.install(options.talk);
  monkey::Host host(watch, options.seed, options.drawEvery);
  host.setScript(script);
  host.setTalk(options.talk);
  monkey::Hands hands(host, options.seed);
  catchCrashes();
  pf::sceneManager().setSurfaceSize({768, 1024});
  if (!options.talk) hushGame();
  auto* app = new AppHost();
  app->start();
  bool clean = mash(options, host, hands, watch);
  if (script) std::fclose(script);
  if (clean) summary(options.thenReplay ? stderr : report, options, host, watch, hands);
  std::fflush(report);
  if (clean && options.thenReplay) {
    letGameTalk();
    // As the replay tool starts: the banner is gone (the play-throughs touch
    // points of the whole screen), the sound is switched on (they listen),
    // the splash runs, the random sources start from the seed.
    bannerNotice("99");
    music = effects = 1;
    pf::sound().setMusicVolume(1.0f);
    pf::sound().setEffectsVolume(1.0f);
    pf::sceneManager().replaceScene(SplashScreen::createScene());
    pf::runFrame();
    pf::gameRandom().seed_with(playSeed);
    pf::particleRandom().seed_with(playSeed);
    replay::reportEverything();
    options.play.seed = playSeed;
    clean = replay::play(options.play);
  }
  pf::shutdownPlatform();
  delete app;
  std::filesystem::remove_all(data);
  replay::endIfSignalled();
  return clean ? 0 : 1;
}
