#include "menus/main_screen.h"

#include "platform/scene/platform.h"
#include "shell/create.h"

pf::Handle<pf::Scene> MainScreen::createScene() { return createSceneOf<MainScreen>(); }

bool MainScreen::init() {
  if (!Layer::init()) return false;
  pf::Handle<pf::Sprite> background = pf::Sprite::create("MS_bg.png");
  pf::Size w = pf::sceneManager().windowSize();
  background->setPosition(w.width / 2, w.height / 2);
  addChild(background);
  return true;
}
