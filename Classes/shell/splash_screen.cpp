/*
 * Stretches one picture over the window in init() and arms a one-shot timer that swaps this scene
 * for the main one. The Java side is asked to hide its button on entry and again just before the
 * swap.
 */
#include "shell/splash_screen.h"

#include "menus/main_screen.h"
#include "platform/scene/platform.h"
#include "shell/create.h"
#include "shell/java_calls.h"

pf::Handle<pf::Scene> SplashScreen::createScene() { return createSceneOf<SplashScreen>(); }

pf::Handle<SplashScreen> SplashScreen::create() { return createLayer<SplashScreen>(); }

bool SplashScreen::init() {
  if (!Layer::init()) return false;
  demoClass::KROPromotion_HideMoreButton();
  pf::Handle<pf::Sprite> picture = pf::Sprite::create(PictureFile);
  // Borrowed pointer: the local handle ends with init(), and from addChild() on the layer keeps
  // the sprite alive.
  splash = picture.get();
  pf::Size w = pf::sceneManager().windowSize();
  splash->setPosition(w.width / 2, w.height / 2);
  // The design frame's factors, without the tall-screen correction.
  splash->setScale(w.width < w.height ? w.width / 768 : w.width / 1024,
                   w.width <= w.height ? w.height / 1024 : w.height / 768);
  addChild(splash);
  scheduleOnce(&SplashScreen::RunMyScene, 0.5f);
  return true;
}

void SplashScreen::RunMyScene(float) {
  demoClass::KROPromotion_HideMoreButton();
  pf::sceneManager().replaceScene(MainScreen::createScene());
}
