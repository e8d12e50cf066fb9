/*
 * Opens an SDL window, hands out its renderer and turns SDL events into calls on a WindowListener.
 * Opening succeeds only on a display that can be seen, unless an unseen driver was asked for by
 * name. pollEvents and waitEvents both feed handle, which sorts events by type; mouse and touch
 * positions become output pixels, then design points measured against the renderer's surface. The
 * left mouse button acts as one more finger, and mouseDown_ records whether the listener holds it
 * as pressed, so that its moves, release and cancel follow an accepted press.
 */
#include "platform/sdl/desktop_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/system/log.h"

namespace pf {

namespace {

// SDL falls back on these when no display answers; a window there is unseen.
bool invisibleDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool wantedInvisible() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && invisibleDriver(asked);
}

// Returns false so that a caller can set the reason and leave in one statement; why may be null.
bool fail(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

// Without a display named SDL would try its drivers in turn, and a library
// beneath it complains on the way.
bool displayNamed() {
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

bool openVideo(std::string* why) {
  if (!displayNamed()) return fail(why, "no display (DISPLAY and WAYLAND_DISPLAY are not set)");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(why, SDL_GetError());
  // An unseen driver passes only if SDL_VIDEODRIVER names it: "dummy" set there gives true, while
  // SDL's own fallback to it is undone and reported as a failure.
  if (!invisibleDriver(SDL_GetCurrentVideoDriver()) || wantedInvisible()) return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return fail(why, "no display to open a window on");
}

PixelRect windowSize() {
  // If SDL cannot tell the bounds, these starting values stand and the window is fitted to 768 by
  // 1280.
  SDL_Rect usable{0, 0, 768, 1280};
  SDL_GetDisplayUsableBounds(0, &usable);
  return fitWindow(usable.w, usable.h);
}

}  // namespace

// On success the video subsystem stays up until the window's destructor quits it; on failure
// nothing is left held. SDL counts these starts, so each successful one needs exactly one quit.
std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, std::string* why,
                                                   int width, int height) {
  if (!openVideo(why)) return nullptr;
  // Both sizes must be positive to count: 600 by 0 gives the fitted size.
  PixelRect size = width > 0 && height > 0 ? PixelRect{0, 0, width, height} : windowSize();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    // Copied before the quit, which may change SDL's error text.
    if (why) *why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 3 * 40, 5 * 40);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(window));
}

DesktopWindow::~DesktopWindow() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlRenderer> DesktopWindow::createRenderer(std::string* why) {
  auto renderer = createWindowRenderer(window_, why);
  // The caller owns the renderer and the window keeps a bare pointer, so the renderer must outlive
  // any event handling or presenting done through this window. If creation fails the pointer is
  // null, and pointer input and present do nothing.
  renderer_ = renderer.get();
  return renderer;
}

Size DesktopWindow::surfaceSize() const {
  if (!renderer_) return {};
  PixelRect r = renderer_->surfaceRect();
  return {float(r.width), float(r.height)};
}

void DesktopWindow::resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  // Collects the events that the resize causes but does not handle them; they stay queued for
  // pollEvents or waitEvents.
  SDL_PumpEvents();
}

void DesktopWindow::present() {
  if (renderer_) renderer_->present();
}

void DesktopWindow::showMessage(const std::string& message, const std::string& title) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                               window_) != 0) {
    // If the box cannot be shown, the text still reaches the log.
    logTagged(LogPriority::Info, "messagebox", "%s: %s", title.c_str(), message.c_str());
  }
}

// --- events --------------------------------------------------------------------

void DesktopWindow::pollEvents(WindowListener& listener) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, listener);
}

void DesktopWindow::waitEvents(double seconds, WindowListener& listener) {
  SDL_Event event;
  // Sleeps until the first event or the timeout, then the poll below empties the queue, so a burst
  // is handled in one call. 0.25 s becomes 250 ms; fractions of a millisecond are cut off.
  if (SDL_WaitEventTimeout(&event, int(seconds * 1000))) handle(event, listener);
  pollEvents(listener);
}

void DesktopWindow::handle(const SDL_Event& event, WindowListener& listener) {
  switch (event.type) {
    case SDL_QUIT:
      listener.quitRequested();
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event, listener);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (renderer_) renderer_->forgetFrame();  // the kept frame's pixels are gone
      break;
    case SDL_KEYUP:
      // Acts on release, because a held key repeats its key-down events but comes up once.
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        listener.backReleased();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch screen's own fingers come as finger events too.
      if (renderer_ && event.button.which != SDL_TOUCH_MOUSEID) handleMouse(event, listener);
      break;
    case SDL_MOUSEMOTION:
      if (renderer_ && event.motion.which != SDL_TOUCH_MOUSEID) handleMouse(event, listener);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      if (renderer_) handleFinger(event, listener);
      break;
    default:
      break;
  }
}

void DesktopWindow::handleWindowEvent(const SDL_Event& event, WindowListener& listener) {
  switch (event.window.event) {
    // Not HIDDEN and SHOWN: SDL sends both while it makes the window.
    case SDL_WINDOWEVENT_MINIMIZED:
      setHidden(true, listener);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      setHidden(false, listener);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (renderer_) renderer_->showAgain();  // the window's own pixels may be gone
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The button's release may never come back to us.
      if (mouseDown_) listener.fingerCancel(MouseFinger);
      mouseDown_ = false;
      break;
    default:
      break;
  }
}

void DesktopWindow::setHidden(bool hidden, WindowListener& listener) {
  // Maximizing a window that is already visible also arrives here; without this test the listener
  // would hear shown() again.
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (hidden) {
    // The held press is cancelled before hidden(), so the listener does not go into hiding with a
    // finger down.
    if (mouseDown_) listener.fingerCancel(MouseFinger);
    mouseDown_ = false;
    listener.hidden();
  } else {
    listener.shown();
  }
}

// --- fingers -------------------------------------------------------------------

Vec2 DesktopWindow::toPixels(int x, int y) const {
  int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &pixelW, &pixelH);
  if (windowW <= 0 || windowH <= 0) return {float(x), float(y)};
  // Mouse positions come in window units, which differ from pixels on a high-density screen: in a
  // window 400 wide with 800 pixels, x 100 becomes 200. The test above prevents a division by
  // zero.
  return {float(x) * float(pixelW) / float(windowW), float(y) * float(pixelH) / float(windowH)};
}

void DesktopWindow::press(long finger, Vec2 pixels, WindowListener& listener) {
  // Where designPoint gives no point the press is dropped and mouseDown_ stays false, so the
  // mouse's later moves and release are ignored too. The renderer must exist; handle checks that.
  if (auto point = designPoint(renderer_->surfaceRect(), pixels.x, pixels.y)) {
    listener.fingerDown(finger, *point);
    if (finger == MouseFinger) mouseDown_ = true;
  }
}

// Used for moves and releases: unlike designPoint it always yields a point, so a drag that leaves
// the surface goes on and can still end.
Vec2 DesktopWindow::heldPoint(Vec2 pixels) const {
  return clampedDesignPoint(renderer_->surfaceRect(), pixels.x, pixels.y);
}

void DesktopWindow::handleMouse(const SDL_Event& event, WindowListener& listener) {
  const SDL_MouseButtonEvent& button = event.button;
  const SDL_MouseMotionEvent& motion = event.motion;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (button.button == SDL_BUTTON_LEFT)
        press(MouseFinger, toPixels(button.x, button.y), listener);
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_) listener.fingerMove(MouseFinger, heldPoint(toPixels(motion.x, motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      // After a cancel mouseDown_ is already false, so a late release does not end the same press
      // twice.
      if (!mouseDown_ || button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      listener.fingerUp(MouseFinger, heldPoint(toPixels(button.x, button.y)));
      break;
  }
}

// Touch positions come as fractions of the window.
void DesktopWindow::handleFinger(const SDL_Event& event, WindowListener& listener) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // Fractions scale directly to output pixels, without toPixels: 0.25 of an output 800 wide is
  // 200.
  Vec2 pixels{touch.x * float(w), touch.y * float(h)};
  auto finger = long(touch.fingerId);
  switch (event.type) {
    case SDL_FINGERDOWN:
      press(finger, pixels, listener);
      break;
    case SDL_FINGERMOTION:
      listener.fingerMove(finger, heldPoint(pixels));
      break;
    case SDL_FINGERUP:
      listener.fingerUp(finger, heldPoint(pixels));
      break;
  }
}

// SDL_Quit shuts down all subsystems whatever their counts, so call this after the windows are
// destroyed; their destructor still uses SDL.
void shutdownSdl() {
  IMG_Quit();
  SDL_Quit();
}

}  // namespace pf
