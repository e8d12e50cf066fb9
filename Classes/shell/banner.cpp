#include "shell/banner.h"

#include <string_view>

#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "shell/globals.h"
#include "shell/java_calls.h"

namespace {

// A banner never takes more than a quarter of the screen: a notice that would
// leave the game less is held at this share, so that no notice can squash the
// game out of use.
constexpr int LeastKeptPercent = 75;

// What a Java side sends: a decimal integer as Java writes one (digits, no
// sign, no leading zero), which may carry the unit "px". Anything else is no
// banner number.
bool readBannerNumber(const char* text, int& n) {
  if (!text) return false;
  std::string_view digits(text);
  if (digits.ends_with("px")) digits.remove_suffix(2);
  if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return false;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > 100) return false;
  n = value;
  return true;
}

}  // namespace

void bannerNotice(const char* text) {
  int n = 0;
  if (!readBannerNumber(text, n)) {
    pf::log("banner notice ignored: \"%s\" is no number from 0 to 100", text ? text : "(null)");
    return;
  }
  if (n + 1 < LeastKeptPercent) {
    pf::log("banner notice %d would leave the game %d %% of the screen: it keeps %d %%", n, n + 1,
            LeastKeptPercent);
    n = LeastKeptPercent - 1;
  }
  ScalePixels = float(n + 1);
  if (pf::sceneManager().runningScene()) {
    demoClass::ScaleMyView_Global();
  } else {
    demoClass::taskbarRemoveCallback();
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
