#pragma once
// The first scene: the splash picture for half a second, then the home room
// without a transition.
#include "platform/scene/sprite.h"

class SplashScreen : public pf::Layer {
 public:
  static constexpr const char* PictureFile = "Splash.png";

  static pf::Handle<pf::Scene> createScene();
  static pf::Handle<SplashScreen> create();
  bool init() override;
  void RunMyScene(float);

 private:
  pf::Sprite* splash = nullptr;
};
