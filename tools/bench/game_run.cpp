// The game's side of the bench: the desktop host's start-up in a real window,
// then every scene at its busiest at 60 frames a second, the background, and
// an hour of game time stepped as fast as it goes.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "bench.h"
#include "platform/scene/application.h"
#include "platform/scene/pictures_ahead.h"
#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_image.h"
#include "platform/system/log.h"
#include "shell/app_host.h"
#include "stats.h"
#include "timing_backends.h"

namespace fs = std::filesystem;

namespace bench {

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr double SplashSeconds = 4;      // start-up to the home room
constexpr double BackgroundSeconds = 3;  // measured while away
constexpr double HourSeconds = 3600;     // of game time
constexpr int FastDrawEvery = 60;        // frames stepped per frame drawn, fast

// A sound that starts is an event of the frame, as a timer's call is.
uint64_t soundsStarted = 0;

class NoInput final : public pf::WindowListener {
 public:
  void fingerDown(long, pf::Vec2) override {}
  void fingerMove(long, pf::Vec2) override {}
  void fingerUp(long, pf::Vec2) override {}
  void fingerCancel(long) override {}
  void backReleased() override {}
  void hidden() override {}
  void shown() override {}
  void quitRequested() override {}
};

class WindowPlayer final : public Player {
 public:
  WindowPlayer(pf::DesktopWindow& window, TimingRenderer& renderer, TimingCodec& codec,
               GameClockAudio& audio)
      : window_(window), renderer_(renderer), codec_(codec), audio_(audio), next_(now()) {}
  void frame(bool touched) override;
  void measure(SceneRecord* record) override { record_ = record; }
  void count(Spell* spell) override { spell_ = spell; }
  double lastFrameSeconds() const override { return last_; }
  // When the last frame drawn was handed to the window, before the wait for
  // the next: the bare window's first frame is timed at its present too.
  double presentedAt() const { return presented_; }
  double pictureSeconds() const override {
    return codec_.decodeSeconds() + renderer_.uploadSeconds();
  }
  // Frames without waiting, drawn now and then, for the hour; effects end by
  // the game's clock meanwhile.
  void setFast(bool fast) {
    fast_ = fast;
    audio_.setGameClock(fast);
  }

 private:
  void note(double work, uint64_t allocations, bool quiet);
  bool pace();

  pf::DesktopWindow& window_;
  TimingRenderer& renderer_;
  TimingCodec& codec_;
  GameClockAudio& audio_;
  SceneRecord* record_ = nullptr;
  Spell* spell_ = nullptr;
  double next_;
  bool fast_ = false;
  uint64_t count_ = 0;
  double last_ = 0;
  double presented_ = 0;
};

void WindowPlayer::frame(bool touched) {
  NoInput ignore;
  window_.pollEvents(ignore);
  if (fast_ && ++count_ % FastDrawEvery != 0) {
    pf::touchInput().deliver(pf::events(), pf::sceneManager().gameTime());
    pf::sceneManager().frame();
    audio_.step(pf::sceneManager().gameTime());
    return;
  }
  uint64_t fired = pf::callbacksFired + soundsStarted, allocated = allocations();
  renderer_.resetSubmit();
  double start = threadSeconds(), wall = now();
  if (fast_) audio_.step(pf::sceneManager().gameTime());
  pf::runFrame();
  last_ = now() - wall;
  // The frame's own watch, like each of the renderer's, leaves one reading in.
  double work = threadSeconds() - start - renderer_.submitSeconds() - renderer_.clockReading();
  bool quiet = !touched && fired == pf::callbacksFired + soundsStarted;
  note(work, allocations() - allocated, quiet);
  window_.present();  // the driver frees what was let go at a present
  presented_ = now();
  if (fast_) return;
  bool late = pace();
  if (!spell_) return;
  pf::SdlRenderer& drawing = renderer_.inner();
  ++spell_->frames;
  spell_->missed += late;
  bool copied = drawing.presentedLast() && drawing.presentCopiesFrame() && drawing.lastFrameKept();
  spell_->screens += drawing.screensLastFrame() + (copied ? 1 : 0);
}

void WindowPlayer::note(double work, uint64_t allocated, bool quiet) {
  if (!record_) return;
  record_->work.push_back(work);
  record_->drawCalls = std::max(record_->drawCalls, renderer_.drawCallsLastFrame());
  if (!quiet) return;
  ++record_->quietFrames;
  record_->quietAllocations = std::max(record_->quietAllocations, allocated);
}

// 60 frames a second of real time; a late frame does not bank time. True when
// the frame ended after its 1/60 s.
bool WindowPlayer::pace() {
  next_ += FrameSeconds;
  double wait = next_ - now();
  if (wait > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    return false;
  }
  next_ = now();
  return true;
}

struct Game {
  std::unique_ptr<pf::DesktopWindow> window;
  TimingRenderer* renderer = nullptr;
  TimingCodec* codec = nullptr;
  GameClockAudio* audio = nullptr;
  std::string data;
};

bool installBackends(Game& game) {
  std::string why;
  auto window = game.window->createRenderer(&why);
  if (!window) return false;
  auto renderer = std::make_unique<TimingRenderer>(std::move(window));
  auto codec = std::make_unique<TimingCodec>(std::make_unique<pf::SdlImageCodec>());
  auto audio = std::make_unique<GameClockAudio>(pf::openAudio());
  game.renderer = renderer.get();
  game.codec = codec.get();
  game.audio = audio.get();
  pf::Backends backends;
  backends.renderer = std::move(renderer);
  backends.images = std::move(codec);
  backends.audio = std::move(audio);
  backends.java = std::make_unique<pf::NoJava>();
  pf::installPlatform(std::move(backends));
  return true;
}

void setUpFolders(Game& game, const std::string& resources) {
  game.data = (fs::temp_directory_path() / ("bench-" + std::to_string(getpid()))).string();
  fs::create_directories(game.data);
  pf::files().setBase(fs::path(resources).parent_path().string());
  pf::files().addSearchPath(resources);
  pf::files().setWritableFolder(game.data);
  pf::settings().open(game.data + "/settings.json");
}

void printScene(const SceneRecord& r) {
  std::printf("scene %s|%.3f|%.3f|%.1f|%llu|%d|%d|%.4f|%.4f|%zu|%ld|%ld", r.name.c_str(),
              r.buildSeconds * 1e3, r.pictureSeconds * 1e3, percentile(r.work, 0.99) * 1e6,
              (unsigned long long)r.quietAllocations, r.quietFrames, r.drawCalls, r.processor,
              r.wall, r.work.size(), r.peakKiB, r.residentKiB);
  for (auto& p : r.problems) std::printf("|%s", p.c_str());
  std::printf("\n");
  const Spell &q = r.quiet, &b = r.busy;
  std::printf("spell %s|%.4f|%.4f|%.4f|%d|%d|%.4f|%.4f|%.4f|%d|%d\n", r.name.c_str(), q.processor,
              q.wall, q.screens, q.frames, q.missed, b.processor, b.wall, b.screens, b.frames,
              b.missed);
  std::fflush(stdout);
}

void playEverything(WindowPlayer& player, const std::string& shots) {
  for (const Script& script : scripts()) {
    SceneRecord record;
    play(script, player, record, shots);
    record.peakKiB = peakKiB();
    record.residentKiB = residentKiB();
    printScene(record);
  }
}

// Away: the host sleeps on the window's events, as the desktop host does.
void measureBackground(Game& game) {
  auto* app = pf::Application::instance();
  NoInput ignore;
  app->enterBackground();
  double processor = processorSeconds(), start = now();
  while (now() - start < BackgroundSeconds) game.window->waitEvents(0.5, ignore);
  std::printf("background %.4f %.4f\n", processorSeconds() - processor, now() - start);
  app->enterForeground();
}

void playAnHour(WindowPlayer& player) {
  player.setFast(true);
  double start = pf::sceneManager().gameTime();
  int rounds = 0;
  while (pf::sceneManager().gameTime() - start < HourSeconds) {
    for (const Script& script : scripts()) {
      SceneRecord ignored;
      play(script, player, ignored, "");
    }
    ++rounds;
  }
  player.setFast(false);
  std::printf("hour %d %ld %ld\n", rounds, peakKiB(), residentKiB());
}

}  // namespace

int runGame(bool firstFrameOnly, const std::string& resources, const std::string& shots, int width,
            int height) {
  std::string why;
  Game game;
  // As the desktop host does.
  pf::PicturesAhead first(resources, AppHost::firstPictures(),
                          std::make_unique<pf::SdlImageCodec>());
  // Opened at its size, as the bare window is: a resize would cost the game
  // a round trip to the display that the bare window does not make.
  game.window = pf::DesktopWindow::open("Quendrel", &why, width, height);
  if (!game.window || !installBackends(game)) {
    std::fprintf(stderr, "bench: no window: %s\n", why.c_str());
    return 1;
  }
  setUpFolders(game, resources);
  first.handTo(pf::pictures());
  pf::sceneManager().setSurfaceSize(game.window->surfaceSize());
  auto host = std::make_unique<AppHost>();
  if (!host->start()) return 1;
  pf::sound().setObserver([](pf::SoundPlayer::Event e, const std::string&) {
    if (e != pf::SoundPlayer::Event::Stop) ++soundsStarted;
  });
  WindowPlayer player(*game.window, *game.renderer, *game.codec, *game.audio);
  player.frame(false);
  std::printf("first-frame %.6f\n", player.presentedAt());
  std::fflush(stdout);
  game.renderer->measureClock();
  if (!firstFrameOnly) {
    for (long i = 0; i < std::lround(SplashSeconds * 60); ++i) player.frame(false);
    playEverything(player, shots);
    measureBackground(game);
    std::printf("played %ld %ld\n", peakKiB(), residentKiB());
    std::fflush(stdout);
    playAnHour(player);
  }
  pf::sceneManager().end();
  pf::shutdownPlatform();
  game.window.reset();
  pf::shutdownSdl();
  fs::remove_all(game.data);
  return 0;
}

}  // namespace bench
