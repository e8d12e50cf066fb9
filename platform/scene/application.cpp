/*
 * Keeps a pointer to the most recently constructed application and runs each frame in a fixed
 * order: touches, scene step, drawing, sound.
 */
#include "platform/scene/application.h"

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/system/log.h"

namespace pf {

namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }

Application::~Application() {
  // When a second application has replaced the pointer, destroying the first must leave it alone.
  if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

void runFrame() {
  SceneManager& scenes = sceneManager();
  // The game time is read before scenes.frame() runs, so touches carry the time from before this
  // step.
  touchInput().deliver(events(), scenes.gameTime());
  scenes.frame();
  scenes.draw();
  sound().update();
}

SurfaceAttributes askSurface(const Application& app) {
  SurfaceAttributes s = app.surfaceAttributes();
  log("surface asked: red %d, green %d, blue %d, alpha %d bits, depth %d, stencil %d", s.red,
      s.green, s.blue, s.alpha, s.depth, s.stencil);
  return s;
}

}  // namespace pf
