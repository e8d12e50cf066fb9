// build/bench [--resources DIR] [--shots DIR] [--size WxH] [--cores N]
// The game's speed and memory table, against a bare SDL program measured in
// the same run, both in windows of the size given (576 x 960 by default).
// With --cores N both run on the first N processors only, Mesa's rasteriser
// threads limited to match. Needs a display (./run bench gives it a virtual
// one).
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench.h"
#include "stats.h"

// Handed to each child as its environment, so LP_NUM_THREADS set by limitCores reaches them.
extern char** environ;

namespace fs = std::filesystem;

namespace bench {

namespace {

constexpr int StartRuns = 7;  // start-ups of each, the middle one counts
constexpr double BareSeconds = 8;
constexpr double KiB = 1024, MiB = 1024 * 1024;

// A process that has run to its end, with its whole standard output. The status is the raw one
// from waitpid; it stays -1 when the pipe or the spawn failed, which orchestrate counts as a
// failure like any other value but 0.
struct Child {
  double started = 0;  // steady seconds just before it was spawned
  std::vector<std::string> lines;
  int status = -1;
};

// Blocks until the child has ended, so two children never run at once and disturb each other's
// figures. args[0] must be a path, since posix_spawn does not search PATH. Only standard output is
// captured; the child's errors go where this process's do.
Child spawn(const std::vector<std::string>& args) {
  Child child;
  int out[2];
  if (pipe(out) != 0) return child;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Read before the spawn, so that creating the process counts towards the start-up time.
  child.started = now();
  bool ok = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before the reading starts: while it is open, read
  // would never see the end of the output and the loop would hang.
  close(out[1]);
  std::string text;
  char buffer[4096];
  // Drains the pipe before waitpid. A child that fills the pipe blocks until someone reads, so
  // waiting for it first could stop both for good.
  for (ssize_t n; ok && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  if (ok) waitpid(pid, &child.status, 0);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) child.lines.push_back(line);
  return child;
}

// The words after the first line that starts with `key`.
std::istringstream field(const Child& child, const std::string& key) {
  for (auto& line : child.lines)
    if (line.rfind(key + " ", 0) == 0) return std::istringstream(line.substr(key.size() + 1));
  // Reading a number from an empty stream fails before the target is touched, so a missing line
  // leaves the caller's default, Unmeasured or 0, as it was.
  return std::istringstream();
}

// Not measured: every comparison with it fails, so its row says MISS.
constexpr double Unmeasured = std::numeric_limits<double>::quiet_NaN();

// Unmeasured when any start-up did not report its first frame.
// The two start in turn, so that a change in the machine's load while they
// run falls on both alike.
std::pair<double, double> startSeconds(const std::vector<std::string>& bare,
                                       const std::vector<std::string>& game) {
  std::vector<double> runs[2];
  for (int i = 0; i < StartRuns; ++i) {
    for (int which = 0; which < 2; ++which) {
      Child child = spawn(which == 0 ? bare : game);
      double at = 0;
      field(child, "first-frame") >> at;
      // A missing line leaves 0 here. One such run gives up both results, and orchestrate then
      // returns 1.
      if (at <= 0) return {Unmeasured, Unmeasured};
      // The child reports a moment on the steady clock, not a duration: spawned at 100.00 and
      // first frame at 100.35 gives 0.35 s.
      runs[which].push_back(at - child.started);
    }
  }
  return {percentile(runs[0], 0.5), percentile(runs[1], 0.5)};
}

struct Scene {
  std::string name, problems;
  double buildMs = 0, picturesMs = 0, p99us = 0, processor = 0, wall = 0;
  unsigned long long quietAllocs = 0;
  int quietFrames = 0, draws = 0;
  size_t frames = 0;
  double peakKiB = 0, residentKiB = 0;
};

// Expects a line that starts with "scene ", the six characters dropped here; readGame checks that.
// The fields are split at '|' because scene names may hold spaces.
Scene parseScene(const std::string& line) {
  std::vector<std::string> parts;
  std::istringstream in(line.substr(6));
  for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
  Scene s;
  // Twelve fields are required, and a shorter line gives a nameless scene of zeros. Whatever
  // follows the twelfth is a problem, joined with "; " below.
  if (parts.size() < 12) return s;
  s.name = parts[0];
  s.buildMs = std::stod(parts[1]), s.picturesMs = std::stod(parts[2]);
  s.p99us = std::stod(parts[3]), s.quietAllocs = std::stoull(parts[4]);
  s.quietFrames = std::stoi(parts[5]), s.draws = std::stoi(parts[6]);
  s.processor = std::stod(parts[7]), s.wall = std::stod(parts[8]);
  s.frames = std::stoul(parts[9]);
  s.peakKiB = std::stod(parts[10]), s.residentKiB = std::stod(parts[11]);
  for (size_t i = 12; i < parts.size(); ++i) s.problems += (i > 12 ? "; " : "") + parts[i];
  return s;
}

struct Spells {
  Spell quiet, busy;
};

// Filled in steps: main sets the size and the cores, orchestrate the rest. The processor times
// start as Unmeasured and their walls as 1, so a quotient of figures that never arrived is NaN and
// its row says MISS.
struct Figures {
  int width = 576, height = 960, cores = 0;
  std::vector<std::pair<std::string, Spells>> spells;
  double bareStart = Unmeasured, gameStart = Unmeasured;
  double bareProcessor = Unmeasured, bareWall = 1, bareKiB = Unmeasured;
  std::vector<Scene> scenes;
  double awayProcessor = Unmeasured, awayWall = 1;
  double playedKiB = Unmeasured, hourKiB = Unmeasured;
  int hourRounds = 0;
  uintmax_t resourcesBytes = 0;
};

// A folder that cannot be opened gives an iterator already at its end, and so 0.
uintmax_t folderBytes(const std::string& folder) {
  uintmax_t sum = 0;
  std::error_code ec;
  for (auto& entry : fs::recursive_directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) sum += entry.file_size(ec);
  return sum;
}

// The name comes back through the parameter, which a line with fewer than eleven fields leaves
// untouched.
Spells parseSpells(const std::string& line, std::string& name) {
  std::vector<std::string> parts;
  std::istringstream in(line.substr(6));
  for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
  Spells s;
  if (parts.size() < 11) return s;
  name = parts[0];
  Spell* spells[2] = {&s.quiet, &s.busy};
  for (int k = 0; k < 2; ++k) {
    Spell& x = *spells[k];
    // Field 0 is the name and each spell takes five: quiet reads fields 1 to 5, busy 6 to 10.
    size_t at = 1 + size_t(k) * 5;
    x.processor = std::stod(parts[at]), x.wall = std::stod(parts[at + 1]);
    x.screens = std::stod(parts[at + 2]), x.frames = std::stoi(parts[at + 3]);
    x.missed = std::stoi(parts[at + 4]);
  }
  return s;
}

// Scene and spell lines come once for each scene and are gathered in the order printed. The other
// three are single lines, found by field, and their values must be read in the order the game
// writes them.
void readGame(const Child& game, Figures& f) {
  for (auto& line : game.lines) {
    if (line.rfind("scene ", 0) == 0) f.scenes.push_back(parseScene(line));
    if (line.rfind("spell ", 0) == 0) {
      std::string name;
      Spells s = parseSpells(line, name);
      f.spells.emplace_back(name, s);
    }
  }
  field(game, "background") >> f.awayProcessor >> f.awayWall;
  field(game, "played") >> f.playedKiB;
  field(game, "hour") >> f.hourRounds >> f.hourKiB;
}

void row(const char* figure, const std::string& measured, const std::string& budget, bool met) {
  std::printf("| %-44s | %-34s | %-26s | %-4s |\n", figure, measured.c_str(), budget.c_str(),
              met ? "met" : "MISS");
}

// printf into a string.
template <class... Args>
std::string format(const char* pattern, Args... args) {
  // Longer text is cut at 159 characters.
  char text[160];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

// The scenes must not be empty, or this would dereference the end; printTable sees to that. On a
// tie the first scene wins. The result refers into `scenes`.
template <class Key>
const Scene& worst(const std::vector<Scene>& scenes, Key key) {
  return *std::max_element(scenes.begin(), scenes.end(),
                           [&](const Scene& a, const Scene& b) { return key(a) < key(b); });
}

// Each row is judged by its worst scene, so a row that is met holds for all of them, and the rows
// may name different scenes.
void printFrameRows(const Figures& f) {
  const Scene& work = worst(f.scenes, [](const Scene& s) { return s.p99us; });
  row("game's own work in a frame, 99th percentile",
      format("%.3f ms (%s)", work.p99us / 1e3, work.name.c_str()), "0.25 ms", work.p99us <= 250);
  const Scene& allocs = worst(f.scenes, [](const Scene& s) { return double(s.quietAllocs); });
  row("heap allocations in a quiet frame",
      format("%llu (%s)", allocs.quietAllocs, allocs.name.c_str()), "0", allocs.quietAllocs == 0);
  const Scene& draws = worst(f.scenes, [](const Scene& s) { return double(s.draws); });
  row("draw calls in a frame", format("%d (%s)", draws.draws, draws.name.c_str()), "64",
      draws.draws <= 64);
}

void printProcessorRows(const Figures& f) {
  // Both sides are shares of one core. A bare window using 0.8 s in 8 s has 0.1; a scene using 2.4
  // s in 10 s has 0.24, which makes 2.4 x bare.
  double bare = f.bareProcessor / f.bareWall;
  const Scene& cpu = worst(f.scenes, [](const Scene& s) { return s.processor / s.wall; });
  double ratio = cpu.processor / cpu.wall / bare;
  row("processor time at 60 frames a second", format("%.2f x bare (%s)", ratio, cpu.name.c_str()),
      "3 x bare", ratio <= 3);
  double away = f.awayProcessor / f.awayWall * 100;
  row("processor time in the background", format("%.2f%% of a core", away),
      "about 0 (< 1% of a core)", away < 1);
  double start = f.gameStart / f.bareStart;
  row("start to first frame", format("%.2f x bare (%.0f ms)", start, f.gameStart * 1e3),
      "1.1 x bare", start <= 1.1);
}

// These three give Unmeasured instead of dividing by zero when a spell has no time or no frames.
double share(const Spell& s) { return s.wall > 0 ? s.processor / s.wall : Unmeasured; }
double screens(const Spell& s) { return s.frames ? s.screens / s.frames : Unmeasured; }
double missedShare(const Spell& s) { return s.frames ? double(s.missed) / s.frames : Unmeasured; }

// Quiet and busiest, against the bare window; the frames that missed, in every spell.
void printSpellRows(const Figures& f) {
  if (f.spells.empty()) return;
  double bare = f.bareProcessor / f.bareWall;
  auto most = [&](auto key) {
    const std::pair<std::string, Spells>* top = &f.spells[0];
    for (auto& s : f.spells)
      if (!(key(s.second) <= key(top->second))) top = &s;
    return top;
  };
  auto quiet = most([&](const Spells& s) { return share(s.quiet) / bare; });
  double q = share(quiet->second.quiet) / bare;
  row("processor time, a quiet scene (most)", format("%.2f x bare (%s)", q, quiet->first.c_str()),
      "1.0 x bare", q <= 1.0);
  auto busy = most([&](const Spells& s) { return share(s.busy) / bare; });
  double b = share(busy->second.busy) / bare;
  row("processor time, a busy moment (most)", format("%.2f x bare (%s)", b, busy->first.c_str()),
      "1.5 x bare", b <= 1.5);
  // This row only informs: its budget is a dash and it reads met whatever the figure.
  auto drawn = most([](const Spells& s) { return screens(s.busy); });
  row("screens of fragments in a frame (most)",
      format("%.2f (%s)", screens(drawn->second.busy), drawn->first.c_str()), "-", true);
  auto late =
      most([](const Spells& s) { return std::max(missedShare(s.quiet), missedShare(s.busy)); });
  // 3 missed of 240 frames is 1.25%, over the budget.
  double m = std::max(missedShare(late->second.quiet), missedShare(late->second.busy)) * 100;
  row("frames that missed their 1/60 s (most)", format("%.1f%% (%s)", m, late->first.c_str()),
      "1% (on two cores)", m <= 1);
}

void printSpellDetail(const Figures& f) {
  if (f.spells.empty()) return;
  double bare = f.bareProcessor / f.bareWall;
  std::printf(
      "\n| scene | quiet x bare | busy x bare | screens quiet, busy | missed quiet, busy "
      "|\n|---|---|---|---|---|\n");
  for (auto& [name, s] : f.spells)
    std::printf("| %s | %.2f | %.2f | %.2f, %.2f | %d/%d, %d/%d |\n", name.c_str(),
                share(s.quiet) / bare, share(s.busy) / bare, screens(s.quiet), screens(s.busy),
                s.quiet.missed, s.quiet.frames, s.busy.missed, s.busy.frames);
}

void printBuildAndMemoryRows(const Figures& f) {
  // Reading the pictures sets the allowance: 100 ms of them allow 130 ms. The 5 ms keep it above
  // zero for a scene that loads none.
  auto allowed = [](const Scene& s) { return 1.25 * s.picturesMs + 5; };
  // Picked by the share of its allowance, not by the longest build: 120 ms of 105 allowed is worse
  // than 200 ms of 255.
  const Scene& build = worst(f.scenes, [&](const Scene& s) { return s.buildMs / allowed(s); });
  row("building a scene",
      format("%.0f ms of %.0f allowed (%s)", build.buildMs, allowed(build), build.name.c_str()),
      "1.25 x pictures + 5 ms", build.buildMs <= allowed(build));
  // The readings are in KiB: 204800 against a bare 163840 is 40 MiB over.
  double over = (f.playedKiB - f.bareKiB) * KiB / MiB;
  row("peak memory after playing everything", format("bare + %.1f MiB", over), "bare + 60 MiB",
      over <= 60);
  // Measured against the game's own figure after playing everything, not against the bare window.
  double growth = (f.hourKiB - f.playedKiB) * KiB / MiB;
  // With no rounds played an unchanged peak would prove nothing, so that is a MISS too.
  row("peak memory after an hour of game time",
      format("%+.1f MiB (%d rounds)", growth, f.hourRounds), "no more (within 1 MiB)",
      f.hourRounds > 0 && growth <= 1);
  // Decimal megabytes, unlike the MiB of the memory rows.
  double mb = double(f.resourcesBytes) / 1e6;
  row("Resources/", format("%.1f MB", mb), "25 MB", mb <= 25);
}

// Nothing here is judged. It also runs with no scenes, so the window size and the bare figures are
// printed even when the game gave nothing.
void printSceneDetail(const Figures& f) {
  std::printf(
      "\n| scene | build ms | pictures ms | work p99 ms | quiet allocs (frames) | draws "
      "| cpu %% | frames | peak, resident MiB |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (const Scene& s : f.scenes)
    std::printf("| %s | %.1f | %.1f | %.3f | %llu (%d) | %d | %.1f | %zu | %.0f, %.0f |\n",
                s.name.c_str(), s.buildMs, s.picturesMs, s.p99us / 1e3, s.quietAllocs,
                s.quietFrames, s.draws, s.processor / s.wall * 100, s.frames, s.peakKiB / KiB,
                s.residentKiB / KiB);
  std::printf("\nwindows of %d x %d%s\n", f.width, f.height,
              f.cores ? format(", on %d cores", f.cores).c_str() : "");
  std::printf("bare: %.1f%% of a core, peak %.1f MiB, first frame %.0f ms\n",
              f.bareProcessor / f.bareWall * 100, f.bareKiB * KiB / MiB, f.bareStart * 1e3);
  for (const Scene& s : f.scenes)
    if (!s.problems.empty()) std::printf("%s: %s\n", s.name.c_str(), s.problems.c_str());
}

void printTable(const Figures& f) {
  std::printf("| %-44s | %-34s | %-26s | %-4s |\n", "figure", "measured", "budget", "");
  std::printf("|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(36, '-').c_str(),
              std::string(28, '-').c_str(), std::string(6, '-').c_str());
  // The rows below look for a worst scene, which needs at least one.
  if (!f.scenes.empty()) {
    printFrameRows(f);
    printProcessorRows(f);
    printSpellRows(f);
    printBuildAndMemoryRows(f);
  }
  printSceneDetail(f);
  printSpellDetail(f);
}

// The children inherit the processors and the rasteriser's threads.
void limitCores(int cores) {
  if (cores <= 0) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int i = 0; i < cores; ++i) CPU_SET(i, &set);
  // A refusal is only reported; the run goes on, with the rasteriser's threads still limited.
  if (sched_setaffinity(0, sizeof set, &set) != 0) std::perror("bench: sched_setaffinity");
  setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 1);
}

int orchestrate(const std::string& self, const std::string& resources, const std::string& shots,
                Figures f) {
  limitCores(f.cores);
  // The bare program must lie in the same folder as this one.
  std::string bare = (fs::path(self).parent_path() / "bench_bare").string();
  std::string picture = resources + "/BathView_Background.png";
  std::string size = std::to_string(f.width) + "x" + std::to_string(f.height);
  std::fprintf(stderr, "bench: start-ups\n");
  std::tie(f.bareStart, f.gameStart) =
      startSeconds({bare, picture, "0", "--first-frame", "--size", size},
                   {self, "--game", "--first-frame", "--resources", resources, "--size", size});
  std::fprintf(stderr, "bench: the bare window\n");
  Child b = spawn({bare, picture, std::to_string(BareSeconds), "--size", size});
  field(b, "bare") >> f.bareProcessor >> f.bareWall >> f.bareKiB;
  std::fprintf(stderr, "bench: every scene, the background and an hour of game time\n");
  std::vector<std::string> game = {self, "--game", "--resources", resources, "--size", size};
  if (!shots.empty()) game.insert(game.end(), {"--shots", shots});
  Child g = spawn(game);
  readGame(g, f);
  f.resourcesBytes = folderBytes(resources);
  printTable(f);
  bool problems = std::any_of(f.scenes.begin(), f.scenes.end(),
                              [](const Scene& s) { return !s.problems.empty(); });
  bool measured = !std::isnan(f.bareStart) && !std::isnan(f.gameStart);
  // A MISS in the table does not change the exit code. It is 1 when no scene came back, a scene
  // reported a problem, a start-up went unmeasured or either long run ended badly.
  return f.scenes.empty() || problems || !measured || b.status != 0 || g.status != 0 ? 1 : 0;
}

// The first folder that exists wins: for build/bench that is build/Resources, then Resources
// beside build, then the one in the current directory. An empty result makes main stop unless
// --resources names one.
std::string findResources(const std::string& self) {
  for (fs::path p :
       {fs::path(self).parent_path() / "Resources",
        fs::path(self).parent_path().parent_path() / "Resources", fs::current_path() / "Resources"})
    if (fs::is_directory(p)) return fs::absolute(p).lexically_normal().string();
  return "";
}

}  // namespace

}  // namespace bench

// One executable plays two parts: started plainly it orchestrates, and it starts itself again with
// --game to be the game measured. That option and --first-frame are passed by orchestrate and left
// out of the usage text.
int main(int argc, char** argv) {
  // The full path, since argv[0] may be relative or a bare name, and both spawn and the search for
  // bench_bare need a real one.
  std::string self = std::filesystem::canonical("/proc/self/exe").string();
  std::string resources = bench::findResources(self), shots;
  bool game = false, firstFrame = false;
  bench::Figures figures;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--game")
      game = true;
    else if (arg == "--first-frame")
      firstFrame = true;
    else if (arg == "--resources" && i + 1 < argc)
      resources = argv[++i];
    else if (arg == "--shots" && i + 1 < argc)
      shots = argv[++i];
    else if (arg == "--size" && i + 1 < argc &&
             std::sscanf(argv[i + 1], "%dx%d", &figures.width, &figures.height) == 2 &&
             figures.width > 0 && figures.height > 0)
      ++i;
    else if (arg == "--cores" && i + 1 < argc && (figures.cores = std::atoi(argv[i + 1])) > 0)
      ++i;
    else {
      // Also reached by an option without its value, a size that is not two positive numbers or a
      // core count below 1, as their conditions above fail.
      std::fprintf(stderr,
                   "usage: bench [--resources DIR] [--shots DIR] [--size WxH] [--cores N]\n");
      return 2;
    }
  }
  if (resources.empty()) {
    std::fprintf(stderr, "bench: no Resources folder found (try --resources DIR)\n");
    return 2;
  }
  if (!shots.empty()) std::filesystem::create_directories(shots);
  if (game) return bench::runGame(firstFrame, resources, shots, figures.width, figures.height);
  return bench::orchestrate(self, resources, shots, figures);
}
