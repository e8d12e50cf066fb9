#include "shell/java_calls.h"

#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "shell/app_base.h"
#include "shell/globals.h"

namespace {

constexpr const char* ReturnsActivity = "()Lorg/vantrel/cpp/AppActivity;";
constexpr const char* TakesString = "(Ljava/lang/String;)V";
constexpr const char* NoArguments = "()V";

bool callJava(const char* classPath, const char* method, const char* signature,
              std::vector<std::string> args = {}) {
  return pf::java().callStatic(classPath, method, signature, args);
}

}  // namespace

void demoClass::getInstance() { callJava(ActivityClass, "getInstance", ReturnsActivity); }
void demoClass::KROPromotion_ShowMoreButton() {
  callJava(ActivityClass, "showMore", ReturnsActivity);
}
void demoClass::KROPromotion_HideMoreButton() {
  callJava(ActivityClass, "hideMore", ReturnsActivity);
}

void demoClass::KROPromotion_ShowHomeScreenPopup(bool show) {
  callJava(ActivityClass, show ? "mainScreenTrue" : "mainScreenFalse", ReturnsActivity);
}

void demoClass::My_LanguageCodeIs(int) {
  callJava(ActivityClass, "call_multilang", TakesString, {"13"});  // English, always
}

void demoClass::Open_Share_Sheet() {
  callJava(BridgeClass, "SaveImageAndroidJNI", TakesString, {"Image_Save.png"});
}

void demoClass::brivoResumeCallback() { callJava(BridgeClass, "brivoResumeCallback", NoArguments); }

void demoClass::taskbarRemoveCallback() {
  callJava(BridgeClass, "taskbarRemoveCallback", NoArguments);
}

void demoClass::ShowFullScreenAd() {
  if (auto* app = dynamic_cast<AppBase*>(pf::Application::instance())) app->ShowFullScreenAd();
}

void AppBase::ShowFullScreenAd() {
  callJava(EngineActivityClass, "showInterstitialAd", NoArguments);
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
  if (!callJava(AnalyticsClass, "setTrackerWithTrackingId", TakesString, {id}))
    pf::logTagged(pf::LogPriority::Debug, "GoogleAnalyticsJni",
                  "Failed to find static method of setTrackerWithTrackingId");
}

void GoogleAnalytics::sendScreen(const std::string& name) {
  pf::logTagged(pf::LogPriority::Debug, "GoogleAnalyticsJni", "called");
  if (!callJava(AnalyticsClass, "sendScreen", TakesString, {name}))
    pf::logTagged(pf::LogPriority::Debug, "GoogleAnalyticsJni",
                  "Failed to find static method of sendScreen");
}

namespace {
// The squash under way, so that the same notice again (a Java side may send
// one each frame) lets it run on instead of starting it over. Compared, never
// followed.
const pf::Scene* squashing = nullptr;
float squashingTo = 0;
}  // namespace

// The banner sits at the bottom: the scene keeps its top edge and gives up a
// strip below. Should it ever sit at the top, the scene keeps its bottom edge.
void demoClass::ScaleMyView_Global() {
  pf::Scene* scene = pf::sceneManager().runningScene();
  if (!scene) return;
  bool bottom = pf::settings().getBool("Ad_Gravity_Bottom");
  scene->setAnchorPoint(bottom ? pf::Vec2{0.5f, 1.0f} : pf::Vec2{0.5f, 0.0f});
  float s = ScalePixels / 100;
  pf::log("Scale : %f", s);
  if (scene->scaleY() == s) return;
  if (scene == squashing && squashingTo == s && scene->numberOfRunningActions() > 0) return;
  squashing = scene;
  squashingTo = s;
  scene->setScaleY(1.0f);
  scene->run(pf::scaleTo(0.5f, 1.0f, s));
  pf::settings().setFloat("Scale_Ratio", s);
  pf::settings().flush();
}
