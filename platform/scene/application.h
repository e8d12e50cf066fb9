#pragma once
// The application object that a host creates once and drives: start-up,
// background and foreground. The host calls frame() at its own pace.
#include "platform/system/geometry.h"

namespace pf {

// What an application asks of its drawing surface; a plain 2D one needs no
// depth or stencil buffer unless it says so.
struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
};

class Application {
 public:
  Application();
  virtual ~Application();
  // Once, after the surface exists. Returns false when the game cannot run.
  virtual bool start() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  virtual SurfaceAttributes surfaceAttributes() const { return {}; }

  static Application* instance();
};

// A host asks for the surface before the start-up and reports what was asked:
// both hosts draw through an SDL renderer, which makes its own surface and
// draws in two dimensions, so depth and stencil are reported, not requested.
SurfaceAttributes askSurface(const Application& app);

// What every host does each frame: deliver the held touch move, step the
// game by one frame, draw.
void runFrame();

}  // namespace pf
