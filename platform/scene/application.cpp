#include "platform/scene/application.h"

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"

namespace pf {

namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }

Application::~Application() {
  if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

void runFrame() {
  SceneManager& scenes = sceneManager();
  touchInput().deliver(events(), scenes.gameTime());
  scenes.frame();
  scenes.draw();
  sound().update();
}

}  // namespace pf
