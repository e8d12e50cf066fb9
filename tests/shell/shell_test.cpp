/*
 * Drives the app host through start-up, Java calls, pausing, the splash and the banner squash,
 * stepping time by hand with frames(n). A test acts on the host or sends a notice, then reads what
 * was recorded: the settings file, Java calls, log lines, draws and the scenes. No scene runs
 * until one frame has passed after start(), and the splash gives way to home on the 31st frame;
 * many frame counts below rest on those two facts. The shell's globals and the default scene
 * anchor are shared by the whole process, so the fixture puts them back around each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "menus/main_screen.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/scene/sprite.h"
#include "shell/app_host.h"
#include "shell/banner.h"
#include "shell/globals.h"
#include "shell/java_calls.h"
#include "shell/splash_screen.h"
#include "support/platform_fixture.h"

namespace {

using pf::Handle;
using pf::Scene;
using testing_support::JavaCall;

// Class paths are written with slashes, as JNI wants them. The same Activity path is spelt out
// again inside ReturnsActivity, so the two must change together.
constexpr const char* Activity = "org/vantrel/cpp/AppActivity";
constexpr const char* Bridge = "com/fennoglast/vantrel/jni/AndroidJNI";
// JNI signatures: this one takes nothing and returns an activity object, the next takes a Java
// string and returns nothing.
constexpr const char* ReturnsActivity = "()Lorg/vantrel/cpp/AppActivity;";
constexpr const char* TakesString = "(Ljava/lang/String;)V";

// Adds the host and some shorthands to PlatformTest, from which install(), frames(), put(),
// settingsPath() and the recorded lists come. The host is a member, so each test gets a new one.
class ShellTest : public testing_support::PlatformTest {
 protected:
  void SetUp() override {
    // What a new process starts with.
    I5_Height = 44;
    // Not the 0.8 that start-up must give, so a start that left the value alone would fail the
    // tests that check it.
    I5_scale_y = 1.0f;
    isIphone5 = true;
    I5_Width = 0;
    ScalePixels = 100.0f;
    PlatformTest::SetUp();
    put("Resources/Splash.png");
    put("Resources/MS_bg.png");
  }
  // The default anchor is static and a banner notice moves it to the top edge; left there, it
  // would change the scenes of later tests.
  void TearDown() override {
    PlatformTest::TearDown();
    Scene::setDefaultAnchor({0.5f, 0.5f});
  }

  // The surface size has to be set first, because start-up derives I5_Width from it. Fails the
  // test at once if the host does not start.
  void start(pf::Size surface = {768, 1024}) {
    pf::sceneManager().setSurfaceSize(surface);
    ASSERT_TRUE(app.start());
  }
  // Starts, and puts a plain scene in the splash scene's place.
  Handle<Scene> startWithPlainScene() {
    // The first frame makes the splash scene run, so that there is a scene to replace. Without the
    // replacement the splash would go to home on its 31st frame, in the middle of the longer
    // squash tests.
    start();
    frames(1);
    return enter(Scene::create());
  }
  // replaceScene() only leaves the scene waiting; the frame after it makes it the running one. The
  // Handle returned lets a test go on reading the scene after another has taken its place.
  Handle<Scene> enter(Handle<Scene> scene) {
    pf::sceneManager().replaceScene(scene.get());
    frames(1);
    return scene;
  }

  // What reached the file, as the next process reads it.
  pf::Settings stored() const {
    pf::Settings s;
    s.open(settingsPath());
    return s;
  }
  // Counts by method name alone; the class path and signature are left to expectCall().
  int callsOf(const std::string& method) const {
    return int(std::count_if(javaCalls.begin(), javaCalls.end(),
                             [&](const JavaCall& c) { return c.method == method; }));
  }
  // The whole text has to match, not a part of it, and the tag is not looked at.
  bool logged(const std::string& text) const {
    return std::any_of(logs.begin(), logs.end(), [&](auto& line) { return line.text == text; });
  }
  // The y of a scene's top and bottom edges on the screen.
  static float topEdge(Scene* s) { return s->convertToWorldSpace({0, 1024}).y; }
  // With the anchor on the top edge, a scale s puts this edge at 1024 * (1 - s): 81.92 for 0.92.
  static float bottomEdge(Scene* s) { return s->convertToWorldSpace({0, 0}).y; }

  AppHost app;
};

// Class, name and signature together select a Java method, so each is compared, along with the
// arguments.
void expectCall(const JavaCall& call, const char* classPath, const char* method,
                const char* signature, const std::vector<std::string>& args) {
  EXPECT_EQ(call.classPath, classPath);
  EXPECT_EQ(call.method, method);
  EXPECT_EQ(call.signature, signature);
  EXPECT_EQ(call.args, args);
}

// --- start-up -----------------------------------------------------------------

TEST_F(ShellTest, StartUpOnAnEmptyStore) {
  start();
  pf::Settings s = stored();
  EXPECT_EQ(s.getInt("SpineIndex"), 1);
  EXPECT_EQ(s.getInt("SpineResetData"), 1000);
  // The default passed is the opposite of the value expected, so this passes only if false was
  // really stored. The SpineDataFlag_ check below turns that round: true comes back because no
  // false was stored under that key.
  EXPECT_FALSE(s.getBool("IsAppOpenFirsTime_Spine", true));
  EXPECT_EQ(s.getFloat("Scale_Ratio"), 1.0f);
  EXPECT_EQ(s.getFloat("AdScaleRatio"), 1.0f);
  EXPECT_TRUE(s.getBool("Ad_Gravity_Bottom"));
  EXPECT_TRUE(s.getBool("SpineDataFlag_", true));  // no record was visited

  EXPECT_EQ(I5_Height, 44);
  EXPECT_EQ(I5_scale_y, 0.8f);
  EXPECT_TRUE(isIphone5);
  EXPECT_EQ(pf::sceneManager().windowSize(), pf::Size(768, 1024));
  EXPECT_DOUBLE_EQ(pf::sceneManager().frameInterval(), 1.0 / 60);
  // An assertion, since back() on an empty list would be undefined.
  ASSERT_FALSE(pf::files().searchPaths().empty());
  EXPECT_EQ(pf::files().searchPaths().back(), "Resources");
  pf::SurfaceAttributes a = app.surfaceAttributes();
  EXPECT_EQ(std::vector<int>({a.red, a.green, a.blue, a.alpha, a.depth, a.stencil}),
            std::vector<int>({8, 8, 8, 8, 24, 8}));
}

// The stored SpineResetData is the next free record number, so 1003 means that records 1000 to
// 1002 are in use. Start-up sets the flag of each atlas named there to false, then puts the
// counter back to 1000. The names themselves and the SpineDataIndexNumber_ value stay.
TEST_F(ShellTest, StartUpForgetsTheAtlasesThePreviousRunRecorded) {
  pf::Settings& previous = pf::settings();
  const char* atlases[] = {"Baby.atlas", "Baby_2.atlas", "Baby_3.atlas", "Baby_4.atlas"};
  for (int i = 0; i < 4; ++i) {
    previous.setString(std::to_string(1000 + i), atlases[i]);
    previous.setBool(std::string("SpineDataFlag_") + atlases[i], true);
  }
  previous.setInt("SpineResetData", 1003);  // the fourth record is past the end
  previous.setInt("SpineIndex", 4);
  previous.setInt("SpineDataIndexNumber_Baby.atlas", 2);
  previous.flush();
  install();

  start();
  pf::Settings s = stored();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(atlases[i]);
    // Only i == 3, record 1003, keeps its flag: the loop over the records stops before the stored
    // number.
    EXPECT_EQ(s.getBool(std::string("SpineDataFlag_") + atlases[i]), i == 3);
    EXPECT_EQ(s.getString(std::to_string(1000 + i)), atlases[i]);
  }
  EXPECT_EQ(s.getInt("SpineDataIndexNumber_Baby.atlas"), 2);
  EXPECT_EQ(s.getInt("SpineResetData"), 1000);
  EXPECT_EQ(s.getInt("SpineIndex"), 1);
}

// A next record number that no run can have written (at most one record per
// cache entry, from 1000) is logged and reset at once; the records a run can
// have made are still cleared.
TEST_F(ShellTest, StartUpResetsAStoredRecordNumberOutOfRange) {
  // Values below the first record, just under it, beyond the possible range, and the largest int.
  for (int value : {-5, 999, 1200, 9004, 2147483647}) {
    SCOPED_TRACE(value);
    pf::Settings& previous = pf::settings();
    previous.setString("1000", "Baby.atlas");
    previous.setBool("SpineDataFlag_Baby.atlas", true);
    previous.setInt("SpineResetData", value);
    // The values must be in the file before the platform is installed again, as they would be
    // after an earlier run.
    previous.flush();
    install();
    logs.clear();
    auto begun = std::chrono::steady_clock::now();
    start();
    // A start that walked every number from 1000 up to 2147483647 would take far longer than this.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
    pf::Settings s = stored();
    EXPECT_EQ(s.getInt("SpineResetData"), 1000);
    EXPECT_FALSE(s.getBool("SpineDataFlag_Baby.atlas"));
    // Exactly one line may name the key: the bad number is reported, and reported once.
    EXPECT_EQ(std::count_if(
                  logs.begin(), logs.end(),
                  [](auto& line) { return line.text.find("SpineResetData") != std::string::npos; }),
              1);
  }
}

// The surface in pixels, before the design resolution is set.
TEST_F(ShellTest, WideWindowValue) {
  struct Case {
    float width, height;
    int wide;
  };
  // Only the first row's sizes give 44, and only in landscape. 1136.5 x 640 has a ratio of 1.7758,
  // between the accepted 1.775 and 1.7787, yet gives 0, so a test on the ratio alone would not do.
  const Case cases[] = {
      {568, 320, 44}, {1136, 640, 44}, {1334, 750, 44},   {2208, 1242, 44},
      {320, 568, 0},  {640, 1136, 0},  {750, 1334, 0},    {1024, 768, 0},
      {768, 1024, 0}, {1136, 641, 0},  {1136.5f, 640, 0}, {2048, 1536, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // An earlier row may have left 44 here, which would hide a start that sets nothing.
    I5_Width = 0;
    I5_scale_y = 1.0f;
    install();
    start({c.width, c.height});
    EXPECT_EQ(I5_Width, c.wide);
    EXPECT_EQ(I5_Height, 44);
    EXPECT_EQ(I5_scale_y, 0.8f);
    EXPECT_TRUE(isIphone5);
    // The design size stays the same whatever the surface measures in pixels.
    EXPECT_EQ(pf::sceneManager().windowSize(), pf::Size(768, 1024));
  }
}

// --- Java ------------------------------------------------------------------------

TEST_F(ShellTest, StartUpCallsJavaInOrder) {
  start();
  ASSERT_EQ(javaCalls.size(), 3u);
  expectCall(javaCalls[0], Activity, "call_multilang", TakesString, {"13"});
  EXPECT_EQ(javaCalls[1].classPath, "org/vantrel/lib/VantrelGoogleAnalytics");
  EXPECT_EQ(javaCalls[1].method, "setTrackerWithTrackingId");
  EXPECT_EQ(javaCalls[1].signature, TakesString);
  // Only the number of arguments is checked, so the tracking id can change without touching this
  // test.
  EXPECT_EQ(javaCalls[1].args.size(), 1u);
  expectCall(javaCalls[2], Activity, "hideMore", ReturnsActivity, {});

  frames(30);
  EXPECT_EQ(javaCalls.size(), 3u);
  frames(1);  // the splash leaves
  // At least four, because the home scene may make more calls as it enters; only the first of them
  // is fixed here.
  ASSERT_GE(javaCalls.size(), 4u);
  expectCall(javaCalls[3], Activity, "hideMore", ReturnsActivity, {});
  app.enterBackground();
  app.enterForeground();
  frames(60);
  // Coming back from the background must not send the language a second time.
  EXPECT_EQ(callsOf("call_multilang"), 1);
}

TEST_F(ShellTest, EachJavaOperationCallsItsMethod) {
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* classPath;
    const char* method;
    const char* signature;
    std::vector<std::string> args;
  };
  // No start() comes first, so these operations must work without the host. The language row
  // passes 7 and expects "13": the argument does not reach Java.
  const Case cases[] = {
      {"getInstance", demoClass::getInstance, Activity, "getInstance", ReturnsActivity, {}},
      {"show more",
       demoClass::KROPromotion_ShowMoreButton,
       Activity,
       "showMore",
       ReturnsActivity,
       {}},
      {"hide more",
       demoClass::KROPromotion_HideMoreButton,
       Activity,
       "hideMore",
       ReturnsActivity,
       {}},
      {"popup on",
       [] { demoClass::KROPromotion_ShowHomeScreenPopup(true); },
       Activity,
       "mainScreenTrue",
       ReturnsActivity,
       {}},
      {"popup off",
       [] { demoClass::KROPromotion_ShowHomeScreenPopup(false); },
       Activity,
       "mainScreenFalse",
       ReturnsActivity,
       {}},
      {"language",
       [] { demoClass::My_LanguageCodeIs(7); },
       Activity,
       "call_multilang",
       TakesString,
       {"13"}},
      {"share",
       demoClass::Open_Share_Sheet,
       Bridge,
       "SaveImageAndroidJNI",
       TakesString,
       {"Image_Save.png"}},
      {"resume", demoClass::brivoResumeCallback, Bridge, "brivoResumeCallback", "()V", {}},
      {"full-screen ad",
       demoClass::ShowFullScreenAd,
       "org/vantrel/lib/VantrelActivity",
       "showInterstitialAd",
       "()V",
       {}},
      {"tracker",
       [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); },
       "org/vantrel/lib/VantrelGoogleAnalytics",
       "setTrackerWithTrackingId",
       TakesString,
       {"UA-1"}},
      {"screen",
       [] { GoogleAnalytics::sendScreen("vostrella : Bath_View"); },
       "org/vantrel/lib/VantrelGoogleAnalytics",
       "sendScreen",
       TakesString,
       {"vostrella : Bath_View"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    javaCalls.clear();
    c.call();
    // The list is emptied for each row, so a size of one also shows that the operation makes no
    // second call.
    ASSERT_EQ(javaCalls.size(), 1u);
    expectCall(javaCalls[0], c.classPath, c.method, c.signature, c.args);
  }
  EXPECT_TRUE(logged("called"));
}

class ShellWithoutJavaTest : public ShellTest {
 protected:
  // gtest runs the constructor before SetUp(), so the flag is already false when the platform is
  // set up.
  ShellWithoutJavaTest() { javaPresent = false; }
};

TEST_F(ShellWithoutJavaTest, OnlyTheAnalyticsFailuresAreLogged) {
  start();
  // Thirty frames stop one short of the home scene, so nothing it might log can get into the exact
  // list below.
  frames(30);
  demoClass::getInstance();
  demoClass::KROPromotion_ShowMoreButton();
  demoClass::KROPromotion_HideMoreButton();
  demoClass::KROPromotion_ShowHomeScreenPopup(true);
  demoClass::KROPromotion_ShowHomeScreenPopup(false);
  demoClass::My_LanguageCodeIs(13);
  demoClass::Open_Share_Sheet();
  demoClass::brivoResumeCallback();
  demoClass::ShowFullScreenAd();
  GoogleAnalytics::sendScreen("vostrella : Care_View");
  std::vector<std::string> lines;
  for (const auto& line : logs) lines.push_back(line.tag + ": " + line.text);
  // The comparison is of the full list in order, so a line logged by any of the other Java
  // operations would fail it.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId",
                "GoogleAnalyticsJni: called",
                "GoogleAnalyticsJni: Failed to find static method of sendScreen",
            }));
  EXPECT_TRUE(javaCalls.empty());
}

// --- background and foreground --------------------------------------------------------

TEST_F(ShellTest, ResumeCallbackOnlyOnASecondForeground) {
  // The stored flag decides the callback. Background stores false; the first foreground finds
  // false, stores true and calls nothing; a second foreground finds true, stores false and calls
  // Java.
  start();
  frames(1);
  app.enterBackground();
  EXPECT_FALSE(stored().getBool("isResumeOnLangChange", true));
  EXPECT_TRUE(pf::sceneManager().isPaused());
  app.enterForeground();
  EXPECT_TRUE(stored().getBool("isResumeOnLangChange"));
  EXPECT_FALSE(pf::sceneManager().isPaused());
  EXPECT_TRUE(logged("Brivo Foreground"));
  EXPECT_EQ(callsOf("brivoResumeCallback"), 0);

  app.enterForeground();  // no background in between
  EXPECT_FALSE(stored().getBool("isResumeOnLangChange", true));
  ASSERT_EQ(callsOf("brivoResumeCallback"), 1);
  expectCall(javaCalls.back(), Bridge, "brivoResumeCallback", "()V", {});
}

// --- splash -----------------------------------------------------------------------------

TEST_F(ShellTest, SplashShowsHalfASecondThenHome) {
  start();
  frames(1);
  Scene* splash = pf::sceneManager().runningScene();
  ASSERT_NE(splash, nullptr);
  // The tree is scene, then layer, then picture, with one child at each level.
  ASSERT_EQ(splash->children().size(), 1u);
  auto* layer = dynamic_cast<SplashScreen*>(splash->children()[0].get());
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->children().size(), 1u);
  auto* picture = dynamic_cast<pf::Sprite*>(layer->children()[0].get());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->fileName(), "Splash.png");
  EXPECT_EQ(picture->position(), pf::Vec2(384, 512));
  EXPECT_EQ(picture->scaleX(), 1.0f);
  EXPECT_EQ(picture->scaleY(), 1.0f);
  pf::sceneManager().draw();
  ASSERT_EQ(draws.size(), 1u);
  const auto& v = draws[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  // Vertices 0 and 3 are opposite corners, so their midpoint is the centre of the picture as
  // drawn.
  EXPECT_EQ(pf::Vec2((v[0].x + v[3].x) / 2, (v[0].y + v[3].y) / 2), pf::Vec2(384, 512));
  EXPECT_EQ(v[3].x - v[0].x, 4);  // the picture's own size

  // With the first frame this makes 30, half a second at 60 steps a second; the change comes on
  // the next one.
  frames(29);
  EXPECT_EQ(pf::sceneManager().runningScene(), splash);
  frames(1);
  Scene* home = pf::sceneManager().runningScene();
  ASSERT_NE(home, splash);
  ASSERT_FALSE(home->children().empty());
  EXPECT_NE(dynamic_cast<MainScreen*>(home->children()[0].get()), nullptr);
}

// Only frames outside the pause count: 10 before and 20 after make 30, the last with the splash,
// and the 100 between add nothing.
TEST_F(ShellTest, PausingDelaysTheHomeScene) {
  start();
  frames(10);
  Scene* splash = pf::sceneManager().runningScene();
  app.enterBackground();
  frames(100);
  app.enterForeground();
  frames(20);
  EXPECT_EQ(pf::sceneManager().runningScene(), splash);
  frames(1);
  EXPECT_NE(pf::sceneManager().runningScene(), splash);
}

// --- banner squash ----------------------------------------------------------------------

TEST_F(ShellTest, BannerNoticeSquashesTheSceneKeepingItsTopEdge) {
  Handle<Scene> scene = startWithPlainScene();
  scene->setScaleY(0.5f);  // whatever it was, it starts again from full height
  bannerNotice("91");
  // The scale is the number in the notice plus one, as a percentage: "91" gives 92, stored as
  // 0.92.
  EXPECT_EQ(ScalePixels, 92.0f);
  EXPECT_EQ(scene->scaleY(), 1.0f);
  EXPECT_EQ(scene->scaleX(), 1.0f);
  EXPECT_EQ(stored().getFloat("Scale_Ratio"), 0.92f);  // at once
  EXPECT_TRUE(logged("91 View Scale"));
  EXPECT_TRUE(logged("Scale : 0.920000"));
  frames(1);  // the squash's first frame shows it at its start
  EXPECT_EQ(scene->scaleY(), 1.0f);
  float last = 1.0f;
  for (int i = 1; i <= 30; ++i) {
    SCOPED_TRACE(i);
    frames(1);
    // The top edge must hold in every frame, not just at the end, which needs the anchor at the
    // top before the squash begins.
    EXPECT_NEAR(topEdge(scene.get()), 1024, 1e-3);
    EXPECT_LT(scene->scaleY(), last);
    last = scene->scaleY();
  }
  // Exact, not near: the action has to finish on its target value, 31 frames after the notice.
  EXPECT_EQ(scene->scaleY(), 0.92f);
  EXPECT_EQ(scene->scaleX(), 1.0f);
  EXPECT_NEAR(bottomEdge(scene.get()), 1024 * 0.08f, 1e-2);
  EXPECT_EQ(scene->numberOfRunningActions(), 0);
}

TEST_F(ShellTest, BannerNoticeAtTheSameScaleOnlyLogs) {
  Handle<Scene> scene = startWithPlainScene();
  // Unlike both the current scale of 1.0 and the one the notice gives, so any write to the store
  // would show.
  pf::settings().setFloat("Scale_Ratio", 0.5f);
  pf::settings().flush();
  logs.clear();
  // 99 plus one is 100, the value ScalePixels already has, so no squash starts.
  bannerNotice("99");
  EXPECT_EQ(ScalePixels, 100.0f);
  EXPECT_EQ(scene->scaleY(), 1.0f);
  EXPECT_EQ(scene->numberOfRunningActions(), 0);
  EXPECT_EQ(stored().getFloat("Scale_Ratio"), 0.5f);
  EXPECT_TRUE(logged("99 View Scale"));
}

// A decimal integer as Java writes one, perhaps with "px"; the game keeps at
// least three quarters of the screen, whatever the number.
TEST_F(ShellTest, BannerNumberIsADecimalIntegerAndKeepsTheGameUsable) {
  struct Case {
    const char* text;
    float pixels;
  };
  // "74" reaches the lower limit by itself (74 + 1 = 75), while "73" gives 74 and is raised to 75.
  // "100" is the largest number accepted and gives 101, a little over full height.
  const Case cases[] = {{"91", 92}, {"91px", 92}, {"100", 101}, {"74", 75},
                        {"73", 75}, {"50", 75},   {"0", 75}};
  Handle<Scene> scene = startWithPlainScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No frames run between rows, so a squash begun by one row would otherwise still be on the
    // scene in the next.
    scene->stopAllActions();
    scene->setScaleY(1.0f);
    bannerNotice(c.text);
    EXPECT_EQ(ScalePixels, c.pixels);
    EXPECT_EQ(stored().getFloat("Scale_Ratio"), c.pixels / 100);
  }
}

// Texts that are not such a number are logged and change nothing.
TEST_F(ShellTest, BannerNoticeWithoutAUsableNumberChangesNothing) {
  Handle<Scene> scene = startWithPlainScene();
  bannerNotice("91");
  // Enough frames for the squash to end, so the scale is steady at 0.92 with no action left before
  // the bad texts arrive.
  frames(40);
  // "101" is one past the largest number accepted. A reader that stopped at the first odd
  // character would take "50abc" as 50 and move the scale to 75, which the checks below would
  // catch.
  const char* texts[] = {nullptr, "abc", "",    "-5",    "101", "99999999999", "  -1",
                         "+",     " 91", "+91", "0x10",  "-0",  "50abc",       "+5",
                         "5e3",   "091", "9 1", "91 px", "px",  "91\n",        "\xd9\xa1"};
  for (const char* text : texts) {
    SCOPED_TRACE(text ? text : "(null)");
    logs.clear();
    javaCalls.clear();
    bannerNotice(text);
    EXPECT_EQ(ScalePixels, 92.0f);
    EXPECT_EQ(scene->scaleY(), 0.92f);
    EXPECT_EQ(scene->numberOfRunningActions(), 0);
    EXPECT_EQ(stored().getFloat("Scale_Ratio"), 0.92f);
    EXPECT_TRUE(javaCalls.empty());
    EXPECT_EQ(logs.size(), 1u);
  }
  // With no scene running, a usable number would make a Java call; an unusable one must not get
  // that far.
  pf::sceneManager().end();  // and with no scene either
  javaCalls.clear();
  bannerNotice("abc");
  EXPECT_EQ(ScalePixels, 92.0f);
  EXPECT_TRUE(javaCalls.empty());
}

// A Java side that sends its notice each frame: the squash runs, and the
// store is written once, not once a frame.
TEST_F(ShellTest, ABannerNoticeEachFrameWritesTheStoreOnce) {
  Handle<Scene> scene = startWithPlainScene();
  // The inode number serves as the sign of a write, which relies on a flush putting a new file in
  // place of the old one; writing into the same file would keep the number. Gives 0 if the file is
  // not there.
  auto inode = [this] {
    struct stat info;
    return ::stat(settingsPath().c_str(), &info) == 0 ? info.st_ino : ino_t(0);
  };
  bannerNotice("91");
  ino_t written = inode();
  for (int i = 0; i < 40; ++i) {
    frames(1);
    bannerNotice("91");
  }
  // Forty frames are more than the 31 a squash takes. If each repeated notice began it again, the
  // scale would never get here.
  EXPECT_EQ(scene->scaleY(), 0.92f);
  EXPECT_EQ(inode(), written);
  EXPECT_EQ(stored().getFloat("Scale_Ratio"), 0.92f);
}

TEST_F(ShellTest, HomeArrivesSquashedFromTheSplash) {
  start();
  frames(1);
  // A Handle, because the splash's scale and actions are read after home has replaced it.
  Handle<Scene> splash = pf::sceneManager().runningScene();
  bannerNotice("91");
  frames(30);
  Scene* home = pf::sceneManager().runningScene();
  ASSERT_NE(home, splash.get());
  // A new scene takes the squashed scale at once, without an action of its own, while the scene
  // that leaves goes back to full height.
  EXPECT_EQ(home->scaleY(), 0.92f);
  EXPECT_NEAR(topEdge(home), 1024, 1e-3);
  EXPECT_EQ(splash->scaleY(), 1.0f);
  EXPECT_EQ(splash->numberOfRunningActions(), 0);

  Handle<Scene> later = enter(Scene::create());
  EXPECT_EQ(later->scaleY(), 0.92f);
  // Scenes created after the notice are anchored at the top edge, so their squash also leaves the
  // gap at the bottom.
  EXPECT_EQ(later->anchorPoint(), pf::Vec2(0.5f, 1.0f));
}

TEST_F(ShellTest, SceneChangeDuringTheSquashStopsIt) {
  Handle<Scene> outgoing = startWithPlainScene();
  bannerNotice("91");
  frames(10);
  // Both limits make sure that the squash is under way; before or after it, the checks on stopping
  // it would prove nothing.
  ASSERT_GT(outgoing->scaleY(), 0.92f);
  ASSERT_LT(outgoing->scaleY(), 1.0f);
  Handle<Scene> incoming = Scene::create();
  pf::sceneManager().replaceScene(incoming.get());
  // Both scales change inside replaceScene() itself, before any frame has run the incoming scene.
  EXPECT_EQ(outgoing->scaleY(), 1.0f);
  EXPECT_EQ(outgoing->numberOfRunningActions(), 0);
  EXPECT_EQ(incoming->scaleY(), 0.92f);
  frames(30);
  EXPECT_EQ(pf::sceneManager().runningScene(), incoming.get());
  EXPECT_EQ(incoming->scaleY(), 0.92f);
  EXPECT_EQ(outgoing->scaleY(), 1.0f);
}

TEST_F(ShellTest, ReplacingWithTheWaitingSceneChangesNoScale) {
  Handle<Scene> running = startWithPlainScene();
  bannerNotice("91");
  frames(30);
  Handle<Scene> waiting = Scene::create();
  pf::sceneManager().replaceScene(waiting.get());
  ASSERT_EQ(waiting->scaleY(), 0.92f);
  // Values that a real scene change would overwrite: it would set the running scene to 1.0 and
  // stop its action, and set the waiting one to 0.92. The second call names the scene already
  // waiting, so all three must survive.
  running->setScaleY(0.5f);
  running->run(pf::scaleTo(1.0f, 1.0f, 0.3f));
  waiting->setScaleY(0.7f);
  pf::sceneManager().replaceScene(waiting.get());
  EXPECT_EQ(running->scaleY(), 0.5f);
  EXPECT_EQ(running->numberOfRunningActions(), 1);
  EXPECT_EQ(waiting->scaleY(), 0.7f);
}

// Before the first frame there is no scene to squash. ScalePixels still takes the new value, but
// the stored ratio and the scale of later scenes stay at 1.0, so the two can differ from here on.
TEST_F(ShellTest, NoticeBeforeAnySceneRunsOnlyAsksJavaToRemoveTheBar) {
  start();
  javaCalls.clear();
  bannerNotice("91");
  EXPECT_EQ(ScalePixels, 92.0f);
  ASSERT_EQ(javaCalls.size(), 1u);
  expectCall(javaCalls[0], Bridge, "taskbarRemoveCallback", "()V", {});
  EXPECT_EQ(stored().getFloat("Scale_Ratio"), 1.0f);
  frames(1);
  EXPECT_EQ(pf::sceneManager().runningScene()->scaleY(), 1.0f);
  // One frame and these 30 reach the home scene, which is not squashed either.
  frames(30);
  EXPECT_EQ(pf::sceneManager().runningScene()->scaleY(), 1.0f);
}

}  // namespace
