#include "shell/banner.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "shell/globals.h"
#include "shell/java_calls.h"

namespace {

// The number at the start of text (blanks and a sign allowed), when there is
// one and it lies in 0 to 100.
bool readBannerNumber(const char* text, int& n) {
  if (!text) return false;
  const char* p = text;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  const char* digits = (*p == '+' || *p == '-') ? p + 1 : p;
  if (!std::isdigit(static_cast<unsigned char>(*digits))) return false;
  errno = 0;
  long value = std::strtol(p, nullptr, 10);
  if (errno == ERANGE || value < 0 || value > 100) return false;
  n = int(value);
  return true;
}

}  // namespace

void bannerNotice(const char* text) {
  int n = 0;
  if (!readBannerNumber(text, n)) {
    pf::log("banner notice ignored: \"%s\" is no number from 0 to 100", text ? text : "(null)");
    return;
  }
  ScalePixels = float(n + 1);
  if (pf::sceneManager().runningScene()) {
    demoClass::ScaleMyView_Global();
  } else {
    pf::java().callStatic(BridgeClass, "taskbarRemoveCallback", "()V", {});
  }
  pf::log("%d View Scale", n);
}

void adAvailableNotice() {
  pf::messageBox("AdColony ad Available", "AdColony ad Available");
  pf::settings().setBool("isAdColonyAdAvailable", true);
  pf::settings().flush();
}

void adVideoShownNotice() {
  pf::messageBox("AdColony Video Compelte", "AdColony Video Compelte");
  pf::settings().setBool("isAdColonyAdAvailable", false);
  pf::settings().flush();
}

void shareDoneNotice() { pf::log("Sharing Done"); }

void installSceneSquash() {
  pf::Scene::setDefaultAnchor({0.5f, 1.0f});  // every scene keeps its top edge
  pf::sceneManager().setReplaceHook([](pf::Scene* outgoing, pf::Scene* incoming) {
    if (outgoing) {
      outgoing->stopAllActions();  // a squash still animating stops
      outgoing->setScaleY(1.0f);
    }
    float ratio = pf::settings().getFloat("Scale_Ratio");
    if (incoming->scaleY() != ratio) incoming->setScaleY(ratio);
  });
}
