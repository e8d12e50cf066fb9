#include "replay_backends.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/scene/platform.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/headless.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/system/silent_audio.h"
#include "replay.h"

namespace fs = std::filesystem;

namespace replay {

namespace {

class RecordingJava final : public pf::JavaBridge {
 public:
  bool callStatic(const std::string&, const std::string& method, const std::string&,
                  const std::vector<std::string>& args) override {
    std::string rest = method;
    for (auto& a : args) rest += " " + a;
    out().line("java", rest);
    return true;
  }
};

// Nobody sees the replay's frames: only a shot is drawn. The game still builds
// every frame's draw list; the pixels are left undone, which is where nearly all
// of a headless frame's time went (about 33 ms in Mesa's software rasteriser).
class ShotsOnlyRenderer final : public pf::Renderer {
 public:
  explicit ShotsOnlyRenderer(std::unique_ptr<pf::Renderer> drawing)
      : drawing_(std::move(drawing)) {}

  pf::TextureId createTexture(const pf::Image& image) override {
    return drawing_->createTexture(image);
  }
  pf::TextureId createTextureFromRows(int width, int height, const RowSource& next) override {
    return drawing_->createTextureFromRows(width, height, next);
  }
  void destroyTexture(pf::TextureId texture) override { drawing_->destroyTexture(texture); }
  void beginFrame() override {}
  void drawTriangles(pf::TextureId texture, pf::Blend blend, const pf::Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount) override {
    if (capturing_)
      drawing_->drawTriangles(texture, blend, vertices, vertexCount, indices, indexCount);
  }
  void endFrame() override {}
  bool beginCapture(int width, int height) override {
    capturing_ = drawing_->beginCapture(width, height);
    return capturing_;
  }
  bool endCapture(pf::Image& out) override {
    capturing_ = false;
    return drawing_->endCapture(out);
  }
  int drawCallsLastFrame() const override { return drawing_->drawCallsLastFrame(); }

 private:
  std::unique_ptr<pf::Renderer> drawing_;
  bool capturing_ = false;
};

// The renderer that draws every frame under checkRedraw.
pf::SdlRenderer* checking = nullptr;
unsigned long differed = 0;
// Under RedrawCheck::Window; it lasts as long as the process.
std::unique_ptr<pf::DesktopWindow> window;

// A window on the display, as the desktop host opens one, whose present copies
// only what changed.
std::unique_ptr<pf::SdlRenderer> windowRenderer(std::string& why) {
  window = pf::DesktopWindow::open("replay", &why);
  if (!window) return nullptr;
  window->resize(CheckWidth, CheckHeight);
  auto drawing = window->createRenderer(&why);
  if (drawing && !drawing->presentsByRegion()) {
    why = "this display's " + drawing->name() + " renderer does not show a window by region";
    return nullptr;
  }
  return drawing;
}

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

std::string findResources(const std::string& given, const char* argv0) {
  if (!given.empty()) return isFolder(given) ? fs::absolute(given).string() : "";
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  for (fs::path p : {exe.parent_path() / "Resources", exe.parent_path().parent_path() / "Resources",
                     fs::current_path() / "Resources"})
    if (isFolder(p)) return p.lexically_normal().string();
  return "";
}

namespace {

constexpr const char* FolderPrefix = "replay-";

// "replay-PID-XXXXXX" of a process that no longer runs.
bool leftByTheDead(const std::string& name) {
  if (name.rfind(FolderPrefix, 0) != 0) return false;
  char* end = nullptr;
  long pid = std::strtol(name.c_str() + std::strlen(FolderPrefix), &end, 10);
  if (pid <= 0 || *end != '-') return false;
  return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

volatile std::sig_atomic_t signalled = 0;
std::string ownFolder;
pthread_t mainThread;
int nothing = -1;  // /dev/null, opened beforehand

// The commands end here: standard input becomes empty, so a read not yet
// begun ends at once, and one under way is cut short. Another thread may
// take the signal (the sanitizers keep threads of their own): it is passed
// on to the main thread, which is the one reading.
void onSignal(int signal) {
  signalled = signal;
  if (nothing >= 0) dup2(nothing, 0);
  if (!pthread_equal(pthread_self(), mainThread)) pthread_kill(mainThread, signal);
}

}  // namespace

std::string freshFolder() {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  for (const fs::directory_entry& entry : fs::directory_iterator(temp, ec))
    if (leftByTheDead(entry.path().filename().string())) fs::remove_all(entry.path(), ec);
  std::string pattern = (temp / (FolderPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

// No SA_RESTART: a read of the commands that waits is cut short, so the
// dialogue ends and the run with it.
void endOnSignals(const std::string& folder) {
  ownFolder = folder;
  mainThread = pthread_self();
  nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &action, nullptr);
}

void endIfSignalled() {
  if (!signalled) return;
  std::fflush(stdout);
  std::error_code ec;
  if (!ownFolder.empty()) fs::remove_all(ownFolder, ec);
  int signal = signalled;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

unsigned long redrawFaults() { return differed; }

namespace {

// The first pixel whose colour differs, and how many do (alpha left out: a
// window's own pixels may have none).
size_t differing(const pf::Image& a, const pf::Image& b, size_t& first) {
  size_t count = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    if (std::memcmp(&a.pixels[i], &b.pixels[i], 3) == 0) continue;
    if (count++ == 0) first = i / 4;
  }
  return count;
}

void reportDiffering(const char* what, size_t count, size_t first, const pf::Image& image) {
  char text[160];
  std::snprintf(text, sizeof text, "%s: %zu pixels differ, the first at %zu %zu of %d x %d", what,
                count, first % size_t(image.width), first / size_t(image.width), image.width,
                image.height);
  out().line("redraw", text);
  ++differed;
}

// Shown as a host shows it, the window must hold the frame that was mended:
// what the present copied, and what it left, together.
void checkWindow() {
  checking->present();
  pf::Image shown, drawn;
  if (!checking->readWindow(shown) || !checking->readFrame(drawn) ||
      shown.pixels.size() != drawn.pixels.size()) {
    out().line("redraw", "the window cannot be read");
    ++differed;
    return;
  }
  size_t first = 0, count = differing(shown, drawn, first);
  if (count) reportDiffering("the window", count, first, shown);
}

}  // namespace

// A frame that changed too much to keep was drawn whole on the output: there is
// nothing mended to check.
void checkRedrawnFrame() {
  if (!checking) return;
  if (window) checkWindow();
  if (!checking->lastFrameKept()) return;
  pf::Image mended, whole;
  bool read = checking->readFrame(mended);
  pf::sceneManager().redrawEverything();
  pf::sceneManager().draw();
  read = checking->readFrame(whole) && read;
  size_t count = 0, first = 0;
  for (size_t i = 0; read && i < whole.pixels.size(); i += 4) {
    if (std::memcmp(&whole.pixels[i], &mended.pixels[i], 4) == 0) continue;
    if (count++ == 0) first = i / 4;
  }
  if (!read || mended.pixels.size() != whole.pixels.size()) {
    out().line("redraw", "the kept frame cannot be read");
    ++differed;
  } else if (count) {
    char text[120];
    std::snprintf(text, sizeof text, "%zu pixels differ, the first at %zu %zu of %d x %d", count,
                  first % size_t(whole.width), first / size_t(whole.width), whole.width,
                  whole.height);
    out().line("redraw", text);
    ++differed;
  }
  // Drawn whole again, the frame is the same (or was reported): what the
  // window shows is still the frame, and the next present copies only what
  // the next frame changes.
  if (window) checking->windowShowsFrame();
}

void installBackends(const std::string& resources, const std::string& data,
                     RedrawCheck checkRedraw) {
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);  // the tools end on signals themselves
  pf::Backends b;
  if (checkRedraw == RedrawCheck::Window) {
    std::string why;
    auto drawing = windowRenderer(why);
    if (!drawing) {
      std::fprintf(stderr, "replay: no window to check the redraw in: %s\n", why.c_str());
      std::exit(2);
    }
    checking = drawing.get();
    b.renderer = std::move(drawing);
  } else if (checkRedraw != RedrawCheck::None) {
    std::string why;
    auto drawing =
        pf::createHeadlessRenderer(CheckWidth, CheckHeight, pf::HeadlessKind::OpenGl, &why);
    if (!drawing) {
      std::fprintf(stderr, "replay: no OpenGL to check the redraw with: %s\n", why.c_str());
      std::exit(2);
    }
    if (checkRedraw == RedrawCheck::InPlace)
      drawing->setKeepFrameInPlace();
    else
      drawing->setKeepFrame(true);
    checking = drawing.get();
    b.renderer = std::move(drawing);
  } else {
    b.renderer = std::make_unique<ShotsOnlyRenderer>(pf::sdl::createHeadlessRenderer());
  }
  b.images = pf::sdl::createImageCodec();
  b.audio = std::make_unique<pf::SilentAudio>();
  b.java = std::make_unique<RecordingJava>();
  pf::installPlatform(std::move(b));
  fs::path res(resources);
  pf::files().setBase(res.parent_path().string());
  pf::files().addSearchPath(res.string());
  pf::files().setWritableFolder(data);
  pf::settings().open((fs::path(data) / "settings.json").string());
}

}  // namespace replay
