#pragma once
// The home room.
#include "platform/scene/sprite.h"

class MainScreen : public pf::Layer {
 public:
  static pf::Handle<pf::Scene> createScene();
  bool init() override;
};
