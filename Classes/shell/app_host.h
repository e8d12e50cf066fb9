#pragma once
// The application object: start-up, background and foreground.
#include <string>
#include <vector>

#include "shell/app_base.h"

class AppHost : public AppBase {
 public:
  // The resource pictures of the first frame, which a host may decode while
  // it makes its window's drawing context (PicturesAhead).
  static std::vector<std::string> firstPictures();

  ~AppHost() override;
  bool start() override;
  void enterBackground() override;
  void enterForeground() override;
  pf::SurfaceAttributes surfaceAttributes() const override;
};
