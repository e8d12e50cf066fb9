// The home room: its entrance, buttons, share, the way to the choice scene,
// the back key and the babies' own cycles.
#include "menus/main_screen.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "menus/choose_the_character.h"
#include "platform/scene/actions.h"
#include "platform/sdl/headless.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/system/random.h"
#include "toolkit/builders.h"
#include "toolkit/toolkit_fixture.h"
#include "toolkit/transition_round_fade.h"

namespace {

using testing_support::ToolkitTest;

const std::string ResourceFolder = std::string(QUENDREL_SOURCE_DIR) + "/Resources";

const char* const HomePictures[] = {
    "MS_bg.png",          "MS_play.png",        "MS_share.png",
    "MS_sound-on.png",    "MS_sound-off.png",   "MS_vocal-on.png",
    "MS_vocal-of.png",    "MS_title-bg.png",    "MS_my.png",
    "Ms_back.png",        "MS_chair1.png",      "MS_chair2.png",
    "Ms_Back_item_1.png", "Ms_Back_item_2.png", "Ms_Back_item_3.png",
    "Ms_Back_item_4.png", "Ms_Back_item_5.png", "Ms_Back_item_6.png",
    "Ms_Back_item_7.png", "FullBox_1.png",      "FullBox_2.png",
    "FullBox_3.png",      "FullBox_4.png",      "FullBox_5.png",
    "FullBox_6.png",      "FullBox_7.png",      "level_charcter_shadow.png"};

// The home room with the game's skeletons, sounds and particles, and a
// 4 x 4 stand-in for each of its pictures. Times count from the frame in
// which the entrance starts, as the scene's own timers do.
class HomeTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    saved = {music, effects, ScalePixels};
    music = effects = 1;
    ScalePixels = 100;
    for (const char* name : HomePictures) put(name);
    useResources();
  }

  void TearDown() override {
    pf::sceneManager().end();
    music = saved.music;
    effects = saved.effects;
    ScalePixels = saved.pixels;
    ToolkitTest::TearDown();
  }

  void useResources() {
    pf::files().addSearchPath(ResourceFolder);
    std::filesystem::create_directories(folder + "/data");
    pf::files().setWritableFolder(folder + "/data");
  }

  // As after the splash: no transition. Runs the frame in which the scene
  // enters and the entrance's first frame.
  void enterHome() {
    scene = MainScreen::createScene();
    home = static_cast<MainScreen*>(scene->children()[0].get());
    pf::sceneManager().replaceScene(scene.get());
    frames(1);
    frames(1);
    start_frame = frameNumber;
  }

  double now() const { return (frameNumber - start_frame) / 60.0; }
  void runTo(double seconds) { frames(start_frame + framesIn(seconds) - frameNumber); }

  // A tap at the centre of a node's box, through the dispatcher.
  void tap(pf::Node* node) {
    pf::Rect box = node->boundingBox();
    tapAt(node->parent()->convertToWorldSpace({box.midX(), box.midY()}));
  }
  void tapAt(pf::Vec2 screen) {
    pf::events().touchBegan(screen);
    pf::events().touchEnded(screen);
    frames(1);
  }

  int countOf(const std::string& sound) const {
    return int(std::count(sounds.begin(), sounds.end(), sound));
  }
  int javaCallsOf(const std::string& method) const {
    return int(std::count_if(javaCalls.begin(), javaCalls.end(),
                             [&](auto& c) { return c.method == method; }));
  }
  bool logged(const std::string& text) const {
    auto texts = logTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  pf::Handle<pf::Scene> scene;
  MainScreen* home = nullptr;
  int start_frame = 0;

 private:
  struct {
    int music, effects;
    float pixels;
  } saved{};
};

// --- the entrance --------------------------------------------------------------------

struct Place {
  const char* what;
  pf::Sprite* MainScreen::*sprite;
  pf::Vec2 first;  // on the entrance's first frame
  float firstScale;
  pf::Vec2 last;  // once the entrance is over
};

// The room is placed 127 lower than its design points, the title and the
// buttons 127 higher; the seventh back item alone is not moved.
const Place Places[] = {
    {"play", &MainScreen::play_button, {233.6f, 539.16f}, 0, {233.6f, 539.16f}},
    {"music", &MainScreen::music_button, {58, 891}, 0, {58, 891}},
    {"share", &MainScreen::share_button, {58, 791}, 0, {58, 791}},
    {"effects", &MainScreen::effects_button, {58, 695}, 0, {58, 695}},
    {"title board", &MainScreen::title_board, {406, 1024.37f}, 0, {406, 1024.37f}},
    {"title word", &MainScreen::title_word, {412, 1033}, 0, {412, 1033}},
    {"title plate", &MainScreen::title_plate, {418, 943}, 0, {418, 943}},
    {"chair 2", &MainScreen::chair2, {1200, 123}, 1, {594, 270}},
    {"chair 1", &MainScreen::chair1, {349, 312}, 0, {349, 312}},
};

struct ItemPlace {
  int entry;
  pf::Vec2 first;
  float firstScale;
  pf::Vec2 last;
};
const ItemPlace BackItems[] = {
    {1, {-100, 321}, 1, {-17, 321}}, {2, {584, -210}, 1, {584, -44}},
    {3, {698, -207}, 1, {698, 32}},  {4, {-100, 173}, 1, {26, 173}},
    {5, {-100, -519}, 1, {26, 265}}, {6, {688, 203}, 0, {688, 203}},
    {7, {118, 547}, 0, {118, 547}},
};

void expectAt(pf::Node* node, pf::Vec2 at, float scale) {
  EXPECT_NEAR(node->positionX(), at.x, 1e-3);
  EXPECT_NEAR(node->positionY(), at.y, 1e-3);
  EXPECT_NEAR(node->scaleX(), scale, 1e-4);
  EXPECT_NEAR(node->scaleY(), scale, 1e-4);
}

TEST_F(HomeTest, TheEntranceStartsHiddenOrOffScreenAndEndsInPlace) {
  enterHome();
  for (const Place& p : Places) {
    SCOPED_TRACE(p.what);
    expectAt(home->*p.sprite, p.first, p.firstScale);
  }
  for (const ItemPlace& p : BackItems) {
    SCOPED_TRACE(p.entry);
    expectAt(home->back_items[p.entry], p.first, p.firstScale);
  }
  EXPECT_EQ(home->full_boxes[5]->scaleX(), 0);
  // in the armchair's seat, off the right edge with it
  expectAt(home->baby3_skeleton, {1174.7f, 46.31f}, 0.6f);
  expectAt(home->baby2_skeleton, {-150.3f, -327}, 0.7f);
  expectAt(home->baby2_copy, {-150.3f, -327.75f}, 0.7f);
  EXPECT_EQ(home->scaleY(), 0.8f);
  EXPECT_EQ(home->background->scaleY(), 1.3f);

  runTo(3.5);
  for (const Place& p : Places) {
    SCOPED_TRACE(p.what);
    expectAt(home->*p.sprite, p.last, 1);
  }
  for (const ItemPlace& p : BackItems) {
    SCOPED_TRACE(p.entry);
    expectAt(home->back_items[p.entry], p.last, 1);
  }
  expectAt(home->full_boxes[5], {771, 349}, 1);
  for (auto* baby : {home->baby3_skeleton, home->baby3_copy})
    expectAt(baby, {568.7f, 193.31f}, 0.6f);
  for (auto* baby : {home->baby2_skeleton, home->baby2_copy})
    expectAt(baby, {202.3f, -74.25f}, 0.7f);
  EXPECT_EQ(home->background->scaleX(), 1.0f);
  EXPECT_EQ(home->background->scaleY(), 1.3f);
  EXPECT_EQ(home->play_button->anchorPoint(), pf::Vec2(0.4f, 0));
}

// The first baby sits in the armchair's seat from the first frame to the
// last: it never shows on screen without its chair under it, and it stays in
// the seat while the chair's wobble grows the chair about its middle.
TEST_F(HomeTest, TheArmchairBabyArrivesInItsArmchair) {
  enterHome();
  for (double t : {0.0, 0.3, 0.55, 0.7, 0.85, 1.0, 1.1, 1.3, 1.5, 1.6, 1.7, 1.85, 2.0, 2.5}) {
    runTo(t);
    float grown = home->chair2->scaleX();  // 1 on this screen, but while it wobbles
    for (auto* baby : {home->baby3_skeleton, home->baby3_copy}) {
      EXPECT_NEAR(baby->positionX() - home->chair2->positionX(), (568.7f - 594) * grown, 1e-3) << t;
      EXPECT_NEAR(baby->positionY() - home->chair2->positionY(), (320.31f - 397) * grown, 1e-3)
          << t;
    }
  }
}

struct Moment {
  double seconds;
  const char* what;
  std::function<bool(MainScreen*)> holds;
};

// Key times of the entrance: the zoom, the title, the walk, the buttons.
const Moment Moments[] = {
    {0.1, "the room is still zooming in",
     [](MainScreen* h) { return h->background->scaleX() > 1; }},
    {0.25, "the zoom is over", [](MainScreen* h) { return h->background->scaleX() == 1; }},
    {0.25, "the title has not begun", [](MainScreen* h) { return h->title_plate->scaleX() == 0; }},
    {0.6, "the title pops", [](MainScreen* h) { return h->title_plate->scaleX() > 0; }},
    {0.6, "the babies walk", [](MainScreen* h) { return h->baby3_skeleton->positionX() < 1200; }},
    {1.1, "the share button waits", [](MainScreen* h) { return h->share_button->scaleX() == 0; }},
    {1.6, "the share button pops", [](MainScreen* h) { return h->share_button->scaleX() > 0; }},
    {1.9, "the play button waits", [](MainScreen* h) { return h->play_button->scaleX() == 0; }},
    {2.3, "the play button pops", [](MainScreen* h) { return h->play_button->scaleX() > 0; }},
    {2.3, "the babies have arrived",
     [](MainScreen* h) { return h->baby3_skeleton->positionX() == 568.7f; }},
};

TEST_F(HomeTest, TheEntranceKeepsItsTimeline) {
  enterHome();
  for (const Moment& m : Moments) {
    runTo(m.seconds);
    EXPECT_TRUE(m.holds(home)) << m.what << " at " << m.seconds << " s";
  }
}

TEST_F(HomeTest, AfterTheSplashInputComesOnAt1point5Seconds) {
  enterHome();
  EXPECT_FALSE(pf::events().isEnabled());
  runTo(1.45);
  EXPECT_FALSE(pf::events().isEnabled());
  runTo(1.55);
  EXPECT_TRUE(pf::events().isEnabled());
}

TEST_F(HomeTest, TheHomeMusicAndTheSpokenTitleStartAtOneSecond) {
  enterHome();
  EXPECT_EQ(countOf("music level screen.mp3"), 1);  // the praise layer's, at the build
  runTo(0.95);
  EXPECT_EQ(countOf("music main screen.mp3"), 0);
  EXPECT_EQ(javaCallsOf("mainScreenTrue"), 0);
  runTo(1.05);
  EXPECT_EQ(countOf("music main screen.mp3"), 2);  // started, and at once restarted
  EXPECT_EQ(countOf("sound QUENDREL.mp3"), 1);
  EXPECT_EQ(javaCallsOf("mainScreenTrue"), 1);
  EXPECT_EQ(javaCallsOf("showMore"), 1);
  EXPECT_TRUE(home->buttonsLocked());
  runTo(3.3);
  EXPECT_TRUE(home->buttonsLocked());
  runTo(3.45);
  EXPECT_FALSE(home->buttonsLocked());
}

// The switches outlive the visit: a new room shows them as they were left.
TEST_F(HomeTest, ARoomBuiltWithTheSwitchesOffShowsThemOff) {
  music = effects = 0;
  enterHome();
  EXPECT_EQ(home->music_button->fileName(), "MS_sound-off.png");
  EXPECT_EQ(home->effects_button->fileName(), "MS_vocal-of.png");
  runTo(1.05);
  EXPECT_EQ(pf::sound().musicVolume(), 0.0f);
  EXPECT_EQ(countOf("music main screen.mp3"), 2);
}

// --- buttons ------------------------------------------------------------------------------

struct Switch {
  const char* what;
  pf::Sprite* MainScreen::*button;
  int* setting;
  float (pf::SoundPlayer::*volume)() const;
  const char *onPicture, *offPicture;
  bool offIsHeard;
};
const Switch Switches[] = {
    {"music", &MainScreen::music_button, &music, &pf::SoundPlayer::musicVolume, "MS_sound-on.png",
     "MS_sound-off.png", true},
    {"effects", &MainScreen::effects_button, &effects, &pf::SoundPlayer::effectsVolume,
     "MS_vocal-on.png", "MS_vocal-of.png", false},
};

TEST_F(HomeTest, TheSwitchesTurnOffAndOnWithTheirPicturesAndVolumes) {
  for (const Switch& s : Switches) {
    SCOPED_TRACE(s.what);
    enterHome();
    runTo(3.5);
    pf::Sprite* button = home->*s.button;
    sounds.clear();
    tap(button);
    EXPECT_EQ(*s.setting, 0);
    EXPECT_EQ(button->fileName(), s.offPicture);
    EXPECT_EQ((pf::sound().*s.volume)(), 0.0f);
    EXPECT_EQ(countOf("sound Other button.mp3"), s.offIsHeard ? 1 : 0);
    EXPECT_GT(button->numberOfRunningActions(), 0);  // its press
    runTo(now() + 0.5);
    EXPECT_EQ(button->scaleX(), 1.0f);
    tap(button);
    EXPECT_EQ(*s.setting, 1);
    EXPECT_EQ(button->fileName(), s.onPicture);
    EXPECT_EQ((pf::sound().*s.volume)(), 1.0f);
    EXPECT_EQ(countOf("sound Other button.mp3"), s.offIsHeard ? 2 : 1);
  }
}

TEST_F(HomeTest, TheButtonsWaitForTheSpokenTitle) {
  enterHome();
  runTo(3.2);
  tap(home->music_button);
  EXPECT_EQ(music, 1);
  runTo(3.45);
  tap(home->music_button);
  EXPECT_EQ(music, 0);
}

TEST_F(HomeTest, TheTitleSpeaksAgainAndLocksTheButtons) {
  enterHome();
  runTo(3.5);
  sounds.clear();
  tap(home->title_plate);
  EXPECT_EQ(countOf("sound QUENDREL.mp3"), 1);
  for (pf::Sprite* part : {home->title_plate, home->title_word, home->title_board})
    EXPECT_GT(part->numberOfRunningActions(), 0);
  runTo(now() + 2.3);
  tap(home->title_plate);
  EXPECT_EQ(countOf("sound QUENDREL.mp3"), 1);
  runTo(now() + 0.1);
  tap(home->title_plate);
  EXPECT_EQ(countOf("sound QUENDREL.mp3"), 2);
}

// The baby laughs on the same touch that would press a button; the buttons
// act again after 3 s, the baby after 3.5 s.
TEST_F(HomeTest, ATapOnTheFirstBabyLocksTheButtonsAndTheBaby) {
  enterHome();
  runTo(3.5);
  home->music_button->setPosition(home->baby3_skeleton->position());  // under the same finger
  sounds.clear();
  tap(home->baby3_skeleton);
  EXPECT_EQ(music, 1);
  EXPECT_EQ(home->baby3_skeleton->opacity(), 254);
  EXPECT_EQ(countOf("sound Baby_Laugh.mp3"), 1);
  for (auto* baby : {home->baby3_skeleton, home->baby3_copy}) {
    pf::TrackEntry* laugh = baby->state().current(BodyAnimationTrack);
    ASSERT_NE(laugh, nullptr);
    EXPECT_EQ(laugh->animation->name, "Laugh");
    ASSERT_TRUE(laugh->next && laugh->next->next);
    EXPECT_EQ(laugh->next->animation->name, "Laugh_EB");
    EXPECT_EQ(laugh->next->next->animation->name, "Laugh_2");
  }
  double tapped = now();
  runTo(tapped + 2.9);
  tap(home->music_button);
  EXPECT_EQ(music, 1);
  runTo(tapped + 3.1);
  tap(home->music_button);  // the baby is still busy: only the button acts
  EXPECT_EQ(music, 0);
  EXPECT_FALSE(home->buttonsLocked());
  runTo(tapped + 3.55);
  EXPECT_EQ(home->baby3_skeleton->opacity(), 255);
}

// The garments a baby shows: dresses, sleeves, pacifiers and diapers whose
// slot holds a picture and is not hidden.
std::set<std::string> shownGarments(SkeletonAnimation* baby) {
  std::set<std::string> shown;
  for (const pf::Slot& slot : baby->skeleton()->slots()) {
    const std::string& name = slot.data->name;
    bool garment =
        name.find("_Dress") != std::string::npos || name.find("_sliv") != std::string::npos ||
        name.find("pacifiera_") != std::string::npos || name.find("diaper") != std::string::npos;
    if (garment && slot.attachment && slot.colour.a > 0) shown.insert(name);
  }
  return shown;
}

// Once they stand, each baby wears one dress with its sleeves, the second a
// pacifier too, and neither a diaper; each stands on a copy of itself drawn
// black at 100 of 255, the faint shadow behind it.
TEST_F(HomeTest, TheBabiesWearTheirClothesOverFaintBlackCopies) {
  enterHome();
  runTo(3.5);
  EXPECT_EQ(shownGarments(home->baby2_skeleton),
            (std::set<std::string>{"05_Dress", "05_L_sliv", "05_R_sliv", "pacifiera_2"}));
  EXPECT_EQ(shownGarments(home->baby3_skeleton),
            (std::set<std::string>{"07_Dress", "07_L_sliv", "07_R_sliv"}));
  pf::sceneManager().draw();
  int black = 0;
  uint8_t strongest = 0;
  for (const testing_support::DrawCall& call : draws)
    for (const pf::Vertex& v : call.vertices)
      if (v.r == 0 && v.g == 0 && v.b == 0 && v.a > 0) {
        ++black;
        strongest = std::max(strongest, v.a);
      }
  EXPECT_GT(black, 0) << "the copies are drawn";
  EXPECT_EQ(strongest, 100);
}

TEST_F(HomeTest, TheSecondBabyDoesNotAnswerATap) {
  enterHome();
  runTo(3.5);
  sounds.clear();
  tap(home->baby2_skeleton);
  EXPECT_TRUE(sounds.empty());
  EXPECT_FALSE(home->buttonsLocked());
}

TEST_F(HomeTest, TheBackKeyCallsTheJavaSideAndStaysHome) {
  enterHome();
  runTo(1.6);
  pf::events().keyReleased(5);
  EXPECT_EQ(javaCallsOf("getInstance"), 0);
  pf::events().keyReleased(pf::KeyBack);
  frames(1);
  EXPECT_EQ(javaCallsOf("getInstance"), 1);
  EXPECT_EQ(pf::sceneManager().runningScene(), scene.get());
  EXPECT_EQ(pf::sceneManager().nextScene(), nullptr);
}

// Arriving through the iris, the back key works from 1.0 s, when the iris
// gives input back.
TEST_F(HomeTest, ThroughTheIrisTheBackKeyWorksFromOneSecond) {
  runningScene();
  pf::Handle<pf::Scene> room = MainScreen::createScene();
  pf::sceneManager().replaceScene(TransitionRoundFade::create(1.0f, room.get()).get());
  frames(2);
  start_frame = frameNumber;
  runTo(0.9);
  pf::events().keyReleased(pf::KeyBack);
  EXPECT_EQ(javaCallsOf("getInstance"), 0);
  runTo(1.1);
  EXPECT_TRUE(pf::events().isEnabled());
  pf::events().keyReleased(pf::KeyBack);
  EXPECT_EQ(javaCallsOf("getInstance"), 1);
}

// --- play ------------------------------------------------------------------------------------

TEST_F(HomeTest, PlayLeadsThroughTheIrisToTheChoiceSceneHalfASecondLater) {
  enterHome();
  runTo(3.5);
  sounds.clear();
  javaCalls.clear();
  tap(home->play_button);
  EXPECT_EQ(countOf("sound tool_particle.mp3"), 1);
  EXPECT_EQ(javaCallsOf("hideMore"), 1);
  EXPECT_FALSE(pf::events().isEnabled());
  EXPECT_TRUE(home->play_burst->isActive());
  EXPECT_NEAR(home->play_burst->positionX(), 243.6f, 1e-3);
  EXPECT_NEAR(home->play_burst->positionY(), 639.16f, 1e-3);
  tap(home->play_button);  // input is off: ignored
  EXPECT_EQ(countOf("sound tool_particle.mp3"), 1);
  double pressed = now() - 2 / 60.0;
  runTo(pressed + 0.45);
  EXPECT_EQ(pf::sceneManager().nextScene(), nullptr);
  EXPECT_EQ(pf::sceneManager().runningScene(), scene.get());
  runTo(pressed + 0.55);
  auto* iris = dynamic_cast<TransitionRoundFade*>(pf::sceneManager().runningScene());
  ASSERT_NE(iris, nullptr);
  pf::Handle<pf::Scene> choice = iris->incomingScene();  // the iris goes when it is over
  ASSERT_FALSE(choice->children().empty());
  EXPECT_NE(dynamic_cast<ChooseTheCharacter*>(choice->children()[0].get()), nullptr);
  runTo(pressed + 1.6);
  EXPECT_EQ(pf::sceneManager().runningScene(), choice.get());
}

// --- share -----------------------------------------------------------------------------------

// A share that cannot save its picture opens no share sheet, leaves the old
// file alone, and puts the buttons and the squash back.
TEST_F(HomeTest, AShareThatCannotSaveOpensNoShareSheet) {
  ScalePixels = 90;
  std::string old = folder + "/data/Image_Save.png";
  std::ofstream(old) << "old picture";
  enterHome();
  runTo(3.5);
  pf::sceneManager().draw();
  size_t drawnBefore = draws.size();
  sounds.clear();
  tap(home->share_button);
  EXPECT_TRUE(logged("share"));
  EXPECT_EQ(countOf("sound Other button.mp3"), 1);
  EXPECT_EQ(javaCallsOf("SaveImageAndroidJNI"), 0);
  EXPECT_EQ(javaCallsOf("hideMore"), 1);
  EXPECT_EQ(scene->scaleY(), 0.9f);
  for (auto* b : {home->share_button, home->music_button, home->effects_button, home->play_button})
    EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(*pf::Files::readFile(old), "old picture");
  EXPECT_TRUE(home->buttonsLocked());
  // The emptied picture cache took nothing off the screen.
  pf::sceneManager().draw();
  EXPECT_EQ(draws.size(), drawnBefore);
  runTo(now() + 1.0);
  EXPECT_EQ(javaCallsOf("showMore"), 2);
}

TEST_F(HomeTest, AShareWaitsForItsLockAndForTheButtonsPress) {
  enterHome();
  runTo(3.5);
  tap(home->share_button);
  runTo(now() + 2.45);
  logs.clear();
  tap(home->share_button);
  EXPECT_FALSE(logged("share"));
  runTo(now() + 0.1);
  tap(home->share_button);
  EXPECT_TRUE(logged("share"));
  // The lock outlasts the press (2.5 s against 0.4 s), so the press shows
  // only with the lock lifted: a tap while the button is pressed is not
  // taken, one after it is.
  logs.clear();
  runTo(now() + 0.1);
  home->background->stopAllActions();
  ASSERT_FALSE(home->buttonsLocked());
  tap(home->share_button);
  EXPECT_FALSE(logged("share"));
  runTo(now() + 0.35);
  tap(home->share_button);
  EXPECT_TRUE(logged("share"));
}

// With a renderer and a PNG writer: the picture of the room is written
// upright, in RGB, without its buttons, and the share sheet opens on it.
class HomeShareTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    std::string why;
    auto renderer = pf::createHeadlessRenderer(768, 1024, pf::HeadlessKind::Any, &why);
    if (!renderer) GTEST_SKIP() << "no renderer here: " << why;
    pf::Backends b;
    b.renderer = std::move(renderer);
    b.audio = std::make_unique<pf::SilentAudio>();
    b.images = pf::sdl::createImageCodec();
    b.java = std::make_unique<testing_support::RecordingJava>(javaCalls, true);
    pf::installPlatform(std::move(b));
    pf::files().setBase(folder);
    pf::files().addSearchPath("");
    pf::settings().open(settingsPath());
    useResources();
    // Top half green, bottom half blue: an upside-down picture shows.
    writePicture("MS_bg.png", 768, 1024, [](int, int y) { return y < 512 ? Green : Blue; });
    for (const char* button : {"MS_share.png", "MS_play.png", "MS_sound-on.png", "MS_vocal-on.png"})
      writePicture(button, 40, 40, [](int, int) { return Red; });
    writePicture("MS_title-bg.png", 200, 60, [](int, int) { return Yellow; });
  }

  using Rgb = std::array<uint8_t, 3>;
  static constexpr Rgb Green{0, 200, 0}, Blue{0, 0, 200}, Red{220, 0, 0}, Yellow{240, 220, 0};

  template <class Fn>
  void writePicture(const std::string& name, int w, int h, Fn colourAt) {
    pf::Image image{w, h, std::vector<uint8_t>(size_t(w * h * 4), 255)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Rgb c = colourAt(x, y);
        std::copy(c.begin(), c.end(), &image.pixels[size_t((y * w + x) * 4)]);
      }
    std::string why;
    ASSERT_TRUE(pf::imageCodec().writePng(image, folder + "/" + name, &why)) << why;
  }

  // The pixel under a point of the home layer, rows from the top: on the
  // screen, or on a picture of the layer alone.
  static Rgb pixelUnder(const pf::Image& image, MainScreen* layer, pf::Vec2 point,
                        bool layerAlone = true) {
    pf::Vec2 p = layerAlone ? layer->nodeToParentTransform().apply(point)
                            : layer->convertToWorldSpace(point);
    const uint8_t* px = &image.pixels[size_t((int(1024 - p.y) * image.width + int(p.x)) * 4)];
    return {px[0], px[1], px[2]};
  }
  static bool near(Rgb a, Rgb b) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[i] - b[i]) > 8) return false;
    return true;
  }
};

TEST_F(HomeShareTest, TheShareSavesTheRoomWithoutItsButtonsAndOpensTheShareSheet) {
  ScalePixels = 90;
  enterHome();
  runTo(3.5);
  tap(home->share_button);
  ASSERT_EQ(javaCallsOf("SaveImageAndroidJNI"), 1);
  EXPECT_EQ(javaCalls.back().args, std::vector<std::string>{"Image_Save.png"});
  EXPECT_EQ(scene->scaleY(), 0.9f);

  std::string path = folder + "/data/Image_Save.png";
  std::optional<std::string> bytes = pf::Files::readFile(path);
  ASSERT_TRUE(bytes && bytes->size() > 26);
  EXPECT_EQ((*bytes)[25], 2) << "a PNG of colour type 2 (RGB)";
  pf::Image shot;
  std::string why;
  ASSERT_TRUE(pf::imageCodec().decode(*bytes, shot, &why)) << why;
  ASSERT_EQ(shot.width, 768);
  ASSERT_EQ(shot.height, 1024);
  EXPECT_TRUE(near(pixelUnder(shot, home, {384, 1000}), Green)) << "upright";
  EXPECT_TRUE(near(pixelUnder(shot, home, {384, 100}), Blue)) << "upright";
  EXPECT_TRUE(near(pixelUnder(shot, home, home->title_plate->position()), Yellow));
  // The screen shows the buttons; the picture shows the room behind them.
  pf::Image screen;
  ASSERT_TRUE(pf::sceneManager().capture(scene.get(), 768, 1024, screen));
  for (auto* b : {home->share_button, home->music_button, home->effects_button}) {
    EXPECT_TRUE(near(pixelUnder(screen, home, b->position(), false), Red));
    EXPECT_TRUE(near(pixelUnder(shot, home, b->position()), Green));
  }
}

TEST_F(HomeShareTest, AShareWhoseFileCannotBeWrittenOpensNoShareSheet) {
  enterHome();
  runTo(3.5);
  pf::files().setWritableFolder(folder + "/no such folder");
  tap(home->share_button);
  EXPECT_EQ(javaCallsOf("SaveImageAndroidJNI"), 0);
  EXPECT_TRUE(home->share_button->isVisible());
  EXPECT_EQ(scene->scaleY(), 1.0f);
}

// --- babies ------------------------------------------------------------------------------------

TEST_F(HomeTest, TheSecondBabysFirstReactionIsDrawnDuringTheBuild) {
  scene = MainScreen::createScene();
  EXPECT_TRUE(logged("seq_animation_play => 0"));
  EXPECT_TRUE(logged("left_right_animation => 0"));
  EXPECT_EQ(countOf("sound soother suck.mp3"), 1);
  EXPECT_NE(Main_Particle, nullptr);
  scene = nullptr;  // freed unrun, as a room dropped before it enters
  EXPECT_EQ(Main_Particle, nullptr);
}

std::vector<std::string> trackOf(pf::SkeletonNode* baby) {
  std::vector<std::string> names;
  for (pf::TrackEntry* e = baby->state().current(BodyAnimationTrack); e; e = e->next.get())
    names.push_back(e->animation ? e->animation->name : "?");
  return names;
}

// Every step sucks the pacifier, then four idles; 8 to 10 come only on the
// 6th step and every 5th after it.
TEST_F(HomeTest, TheSecondBabySucksItsPacifierAndDrawsWideOnlyEveryFifthStep) {
  enterHome();
  const std::vector<std::string> track = {"pacifiera", "Idle", "Idle", "Idle_EB", "Idle"};
  bool wideSeen = false;
  for (int step = 2; step <= 60; ++step) {
    SCOPED_TRACE(step);
    sounds.clear();
    home->Random_Json_Animation();
    EXPECT_EQ(sounds, std::vector<std::string>{"sound soother suck.mp3"});
    EXPECT_EQ(trackOf(home->baby2_skeleton), track);
    EXPECT_EQ(trackOf(home->baby2_copy), track);
    int index = home->seq_animation_play;
    bool wideStep = step >= 6 && (step - 6) % 5 == 0;
    EXPECT_GE(index, 1);
    EXPECT_LE(index, wideStep ? 10 : 7);
    wideSeen = wideSeen || index >= 8;
  }
  EXPECT_TRUE(wideSeen);
}

TEST_F(HomeTest, TheSecondBabyReactsEvery7point2Seconds) {
  enterHome();
  runTo(7.1);
  EXPECT_EQ(countOf("sound soother suck.mp3"), 1);
  runTo(7.25);
  EXPECT_EQ(countOf("sound soother suck.mp3"), 2);
  runTo(14.45);
  EXPECT_EQ(countOf("sound soother suck.mp3"), 3);
}

// The draws of one step: r % 7 twice, then the coin of the late laugh.
uint64_t seedForLateLaugh(bool even) {
  for (uint64_t seed = 1;; ++seed) {
    pf::Random r(seed);
    r.next();
    if (r.next() % 7 + 1 == 2 && (r.next() % 2 == 0) == even) return seed;
  }
}

TEST_F(HomeTest, ReactionTwoBringsTheFirstBabysLaughHalfTheTime) {
  for (bool even : {true, false}) {
    SCOPED_TRACE(even);
    enterHome();
    runTo(3.5);
    pf::gameRandom().seed_with(seedForLateLaugh(even));
    soundFrames.clear();
    sounds.clear();
    home->Random_Json_Animation();
    ASSERT_EQ(home->seq_animation_play, 2);
    int laughAt = frameNumber + 1 + framesIn(GetAnimationDuration(home->baby3_skeleton, "Laugh"));
    frames(laughAt - frameNumber + 1);
    bool laughed = false;
    for (size_t i = 0; i < sounds.size(); ++i)
      laughed = laughed ||
                (sounds[i] == "sound Baby_Laugh.mp3" && std::abs(soundFrames[i] - laughAt) <= 1);
    EXPECT_EQ(laughed, even);
  }
}

// The chain: a reaction with its voice, two idles, the next reaction.
TEST_F(HomeTest, TheFirstBabysReactionsFollowOneAnother) {
  const std::vector<std::string> reactions = {"Lookarround", "Laugh", "Laugh_2", "Happy_2"};
  const std::vector<std::string> voices = {"sound Baby_Lookarround.mp3", "sound Baby_Laugh.mp3",
                                           "sound Baby_Laugh_2.mp3", "sound Baby_Happy_2.mp3"};
  enterHome();
  // Held, so that a new entry cannot take the freed one's address and pass
  // for it.
  pf::Handle<pf::TrackEntry> last;
  int lastFrame = 0;
  float lastLength = 0;
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    // A step starts a new entry of one of the four reactions.
    sounds.clear();
    auto reaction = reactions.end();
    for (int guard = 0; reaction == reactions.end(); ++guard) {
      ASSERT_LT(guard, 60 * 20);
      frames(1);
      pf::TrackEntry* e = home->baby3_skeleton->state().current(BodyAnimationTrack);
      if (e && e != last.get())
        reaction = std::find(reactions.begin(), reactions.end(), e->animation->name);
      if (reaction != reactions.end()) last = e;
    }
    size_t choice = size_t(reaction - reactions.begin());
    EXPECT_EQ(countOf(voices[choice]), 1);
    EXPECT_EQ(trackOf(home->baby3_skeleton), (std::vector<std::string>{*reaction, "Idle", "Idle"}));
    EXPECT_EQ(trackOf(home->baby3_copy), (std::vector<std::string>{*reaction, "Idle"}));
    float length = GetAnimationDuration(home->baby3_skeleton, *reaction) +
                   2 * GetAnimationDuration(home->baby3_skeleton, "Idle");
    EXPECT_FLOAT_EQ(home->baby3_reaction_time, length);
    if (step == 0) {
      EXPECT_NEAR(now(), 1.0, 1.5 / 60);
    } else {
      EXPECT_NEAR(frameNumber - lastFrame, framesIn(lastLength), 2);
    }
    lastFrame = frameNumber;
    lastLength = length;
  }
}

}  // namespace
