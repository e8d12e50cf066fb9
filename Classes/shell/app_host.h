#pragma once
// The application object: start-up, background and foreground.
#include "platform/scene/application.h"

// The game's application base adds the full-screen ad to the platform's.
class AppBase : public pf::Application {
 public:
  virtual void ShowFullScreenAd();
};

class AppHost : public AppBase {
 public:
  ~AppHost() override;
  bool start() override;
  void enterBackground() override;
  void enterForeground() override;
  pf::SurfaceAttributes surfaceAttributes() const override;
};
