#pragma once
// The desktop's window, for hosts that must not see SDL. It opens SDL's video
// on a real display, fits a resizable window to the screen and turns its
// events into the game's terms: fingers in design points, the back key, the
// window going away and coming back, and the wish to quit.
#include <memory>
#include <string>

#include "platform/sdl/sdl_renderer.h"
#include "platform/system/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace pf {

class WindowListener {
 public:
  virtual ~WindowListener() = default;
  // Points are design points (768 x 1024, y up). A press on the bars beside
  // the game's surface is no touch; a drag that leaves the surface is held on
  // its edge.
  virtual void fingerDown(long finger, Vec2 point) = 0;
  virtual void fingerMove(long finger, Vec2 point) = 0;
  virtual void fingerUp(long finger, Vec2 point) = 0;
  virtual void fingerCancel(long finger) = 0;
  virtual void backReleased() = 0;   // Escape (or a keyboard's back key) let go
  virtual void hidden() = 0;         // minimised: once
  virtual void shown() = 0;          // back on screen: once
  virtual void quitRequested() = 0;  // the window was closed
};

class DesktopWindow {
 public:
  // The mouse's left button as a finger.
  static constexpr long MouseFinger = -2;

  // nullptr and the reason when there is no display (SDL_VIDEODRIVER naming
  // the offscreen or dummy driver counts as wanting one). Fitted to the
  // display, or width x height pixels when both are given (the bench's sizes).
  static std::unique_ptr<DesktopWindow> open(const std::string& title, std::string* why,
                                             int width = 0, int height = 0);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // The window's renderer, once. It must go before the window does; the
  // window keeps naming it to present and to place touches.
  std::unique_ptr<SdlRenderer> createRenderer(std::string* why);
  // The game's surface in pixels.
  Size surfaceSize() const;
  // Asks for a window of width x height (the bench's sizes).
  void resize(int width, int height);

  void pollEvents(WindowListener& listener);
  // Sleeps until an event comes or the seconds pass, then handles what came.
  void waitEvents(double seconds, WindowListener& listener);
  void present();
  bool isHidden() const { return hidden_; }

  // A modal box over the window; logged when it cannot be shown.
  void showMessage(const std::string& message, const std::string& title);

 private:
  explicit DesktopWindow(SDL_Window* window) : window_(window) {}
  void handle(const SDL_Event& event, WindowListener& listener);
  void handleWindowEvent(const SDL_Event& event, WindowListener& listener);
  void handleMouse(const SDL_Event& event, WindowListener& listener);
  void handleFinger(const SDL_Event& event, WindowListener& listener);
  void setHidden(bool hidden, WindowListener& listener);
  // Window coordinates to output pixels (they differ on high-density screens).
  Vec2 toPixels(int x, int y) const;
  void press(long finger, Vec2 pixels, WindowListener& listener);
  Vec2 heldPoint(Vec2 pixels) const;

  SDL_Window* window_;
  SdlRenderer* renderer_ = nullptr;  // owned by the platform
  bool hidden_ = false;
  bool mouseDown_ = false;
};

// Frees what SDL still holds; call it last, when every SDL object is gone.
void shutdownSdl();

}  // namespace pf
