#pragma once
#include "platform/scene/application.h"

// The game's application base adds the full-screen ad to the platform's.
class AppBase : public pf::Application {
 public:
  virtual void ShowFullScreenAd();
};
