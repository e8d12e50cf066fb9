#include "shell/app_host.h"

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/system/log.h"
#include "shell/banner.h"
#include "shell/globals.h"
#include "shell/java_calls.h"
#include "shell/splash_screen.h"
#include "toolkit/skeleton_data_cache.h"

namespace {

// Surface sizes of the wide phones whose width the bath scene corrects.
constexpr pf::Size WideWindows[] = {{568, 320}, {1136, 640}, {1334, 750}, {2208, 1242}};

void classifyWindow() {
  pf::Size s = pf::sceneManager().windowSize();
  if (s.width <= s.height) return;
  for (pf::Size wide : WideWindows)
    if (s.width == wide.width && s.height == wide.height) I5_Width = 44;
}

// One write for the three: each goes to the disk before the first frame.
void writeStartSettings() {
  pf::Settings& store = pf::settings();
  store.setFloat("AdScaleRatio", 1.0f);
  store.setFloat("Scale_Ratio", 1.0f);
  store.setBool("Ad_Gravity_Bottom", true);
  store.flush();
}

}  // namespace

std::vector<std::string> AppHost::firstPictures() { return {SplashScreen::PictureFile}; }

AppHost::~AppHost() = default;

pf::SurfaceAttributes AppHost::surfaceAttributes() const { return {8, 8, 8, 8, 24, 8}; }

bool AppHost::start() {
  resetGlobals();
  demoClass::My_LanguageCodeIs(13);
  SkeletonDataCache::resetRecords();
  classifyWindow();
  writeStartSettings();
  GoogleAnalytics::setTrackerWithTrackingId(QUENDREL_ANALYTICS_ID);
  isIphone5 = true;
  I5_Height = 44;
  I5_scale_y = 0.8f;
  pf::files().addSearchPath("Resources");
  pf::SceneManager& scenes = pf::sceneManager();
  scenes.setShowStats(false);
  scenes.setFrameInterval(1.0 / 60);
  scenes.setDesignResolution({768, 1024});
  installSceneSquash();
  scenes.runWithScene(SplashScreen::createScene());
  return true;
}

void AppHost::enterBackground() {
  pf::settings().setBool("isResumeOnLangChange", false);
  pf::settings().flush();
  pf::sceneManager().pause();
  pf::sound().pauseAllEffects();
  pf::sound().pauseMusic();
}

// An ordinary background and foreground pair makes no resume callback; a
// second foreground without a background does.
void AppHost::enterForeground() {
  pf::Settings& store = pf::settings();
  bool again = store.getBool("isResumeOnLangChange");
  store.setBool("isResumeOnLangChange", !again);
  store.flush();
  if (again) demoClass::brivoResumeCallback();
  pf::log("Brivo Foreground");
  pf::sceneManager().resume();
  pf::sound().resumeAllEffects();
  pf::sound().resumeMusic();
}
