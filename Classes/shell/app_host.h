#pragma once
// The application object: start-up, background and foreground.
#include "shell/app_base.h"

class AppHost : public AppBase {
 public:
  ~AppHost() override;
  bool start() override;
  void enterBackground() override;
  void enterForeground() override;
  pf::SurfaceAttributes surfaceAttributes() const override;
};
