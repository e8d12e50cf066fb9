// The desktop host: the game in a window, the mouse as its finger, Escape as
// the back key, minimising as the background. It makes no network
// connection and has no Java side.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "desktop/options.h"
#include "platform/scene/application.h"
#include "platform/scene/pictures_ahead.h"
#include "platform/scene/platform.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_image.h"
#include "platform/system/log.h"
#include "shell/app_host.h"

namespace {

using Clock = std::chrono::steady_clock;

// TouchInput and the frame both run on game time.
double gameNow() { return pf::sceneManager().gameTime(); }

pf::Application* app() { return pf::Application::instance(); }

// The window's events, handed to the game.
class GameInput final : public pf::WindowListener {
 public:
  void fingerDown(long f, pf::Vec2 p) override { pf::touchInput().fingerDown(f, p, gameNow()); }
  void fingerMove(long f, pf::Vec2 p) override { pf::touchInput().fingerMove(f, p, gameNow()); }
  void fingerUp(long f, pf::Vec2 p) override { pf::touchInput().fingerUp(f, p, gameNow()); }
  void fingerCancel(long f) override { pf::touchInput().fingerCancel(f, gameNow()); }
  void backReleased() override { pf::events().keyReleased(pf::KeyBack); }
  void hidden() override {
    if (app()) app()->enterBackground();
  }
  void shown() override {
    if (app()) app()->enterForeground();
  }
  void quitRequested() override { quit = true; }

  bool quit = false;
};

double secondsSince(Clock::time_point& last) {
  Clock::time_point now = Clock::now();
  double seconds = std::chrono::duration<double>(now - last).count();
  last = now;
  return seconds;
}

// Minimised, the host sleeps on the window's events; the time away is not
// caught up.
void restWhileHidden(pf::DesktopWindow& window, GameInput& input, pf::FramePacer& pacer,
                     Clock::time_point& last) {
  window.waitEvents(0.5, input);
  pacer.reset();
  last = Clock::now();
}

// Fixed 1/60 s steps as real time passes, one refresh (vsync) after them.
// Each step draws too (runFrame), so a catch-up draws more than it shows.
void play(pf::DesktopWindow& window) {
  GameInput input;
  pf::FramePacer pacer;
  Clock::time_point last = Clock::now();
  while (!input.quit) {
    window.pollEvents(input);
    if (window.isHidden()) {
      restWhileHidden(window, input, pacer, last);
      continue;
    }
    int steps = pacer.stepsDue(secondsSince(last));
    if (steps == 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer.untilNext()));
      continue;
    }
    for (int i = 0; i < steps; ++i) pf::runFrame();
    window.present();
  }
}

bool installBackends(pf::DesktopWindow& window) {
  std::string why;
  pf::Backends backends;
  auto renderer = window.createRenderer(&why);
  if (!renderer) {
    std::fprintf(stderr, "quendrel: cannot draw in the window: %s\n", why.c_str());
    return false;
  }
  pf::log("drawing with SDL's %s renderer", renderer->name().c_str());
  backends.renderer = std::move(renderer);
  backends.audio = pf::openAudio();
  backends.images = std::make_unique<pf::SdlImageCodec>();
  backends.java = std::make_unique<pf::NoJava>();
  backends.messageBox = [&window](const std::string& message, const std::string& title) {
    window.showMessage(message, title);
  };
  pf::installPlatform(std::move(backends));
  return true;
}

// Without a writable folder the settings live in memory for this run.
// The game names its folder "Resources" from the base; the folder found is
// searched as well, whatever its name.
void setUpFolders(const std::string& resources, const std::string& data) {
  pf::files().setBase(std::filesystem::path(resources).parent_path().string());
  pf::files().addSearchPath(resources);
  pf::files().setWritableFolder(data);
  pf::log("resources in %s, settings in %s", resources.c_str(), data.c_str());
  std::string why;
  if (desktop::makeWritable(data, why)) {
    pf::settings().open(data + "/settings.json");
    return;
  }
  pf::logTagged(pf::LogPriority::Error, "desktop",
                "cannot write in %s (%s): settings are kept "
                "until the game closes",
                data.c_str(), why.c_str());
  pf::settings().open("");
}

int runGame(pf::DesktopWindow& window) {
  pf::sceneManager().setSurfaceSize(window.surfaceSize());
  auto game = std::make_unique<AppHost>();
  pf::askSurface(*game);
  if (!game->start()) {
    std::fprintf(stderr, "quendrel: the game could not start\n");
    return 1;
  }
  play(window);
  pf::sceneManager().end();
  return 0;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "quendrel: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  desktop::Options options;
  std::string error;
  switch (desktop::parseOptions(argc, argv, options, error)) {
    case desktop::Parsed::Help:
      std::fputs(desktop::usage().c_str(), stdout);
      return 0;
    case desktop::Parsed::Error:
      std::fprintf(stderr, "quendrel: %s (see --help)\n", error.c_str());
      return 2;
    case desktop::Parsed::Run:
      break;
  }
  pf::setLogVerbose(options.verbose);
  std::string resources = desktop::findResources(options, error);
  if (resources.empty()) return fail(error);
  // The first frame's pictures decode while the window and its drawing
  // context are made.
  pf::PicturesAhead first(resources, AppHost::firstPictures(),
                          std::make_unique<pf::SdlImageCodec>());
  auto window = pf::DesktopWindow::open("Quendrel", &error);
  if (!window) return fail("cannot open a window: " + error);
  if (!installBackends(*window)) return 1;
  setUpFolders(resources, desktop::dataFolder(options));
  first.handTo(pf::pictures());
  int status = runGame(*window);
  pf::shutdownPlatform();  // the renderer goes before its window
  window.reset();
  pf::shutdownSdl();
  return status;
}
