// The choice scene: the need draw, the crying, the taps on babies, toys and
// the back button, the ways out, the babies' cycles and the Java calls.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "activities/activity_scenes.h"
#include "menus/choose_the_character.h"
#include "menus/main_screen.h"
#include "platform/scene/platform.h"
#include "platform/system/random.h"
#include "shell/app_host.h"
#include "shell/globals.h"
#include "toolkit/toolkit_fixture.h"
#include "toolkit/transition_round_fade.h"

namespace {

using C = ChooseTheCharacter;
using Timer = void (C::*)(float);

const std::string ResourceFolder = std::string(QUENDREL_SOURCE_DIR) + "/Resources";
constexpr const char* CrySound = "Baby_Cry 2 time reapet.mp3";

// Sounds and animations of the reactions, entry by entry.
const std::vector<std::pair<std::string, std::string>> ReactionTable = {
    {"Baby_Lookarround.mp3", "Lookarround"},
    {"Baby_Laugh.mp3", "Laugh"},
    {"Baby_Laugh_2.mp3", "Laugh_2"},
    {"Baby_Idle_2.mp3", "Idle_2"},
    {"Baby_Socks_Wear.mp3", "Socks_Wear"},
    {"Baby_Happy_2.mp3", "Happy_2"},
    {"Baby_Happy_2.mp3", "Idle_Happy"},
    {"Baby_Left.mp3", "Left"},
    {"Baby_Right.mp3", "Right"},
    {"Baby_Down.mp3", "Down"}};

// The need draw's pairs: the first and second baby with a cloud, and the
// two that react.
struct Pair {
  int first, second, reactingA, reactingB;
};
const Pair Pairs[] = {{},           {1, 2, 3, 4}, {3, 4, 1, 2}, {1, 3, 2, 4},
                      {2, 4, 1, 3}, {1, 4, 2, 3}, {2, 3, 1, 4}};

// Babies small enough to reason about: a 200 x 300 body standing on the
// origin, and animations that move only a bone with nothing on it. "Idle"
// lasts 0.4 + 0.1 k seconds on baby k, so every baby's idle delay differs.
std::string babyJson(int k) {
  std::string animations;
  for (const char* name : {"Idle_EB", "Idle_Happy", "Cry", "Lookarround", "Laugh", "Laugh_2",
                           "Idle_2", "Socks_Wear", "Happy_2", "Left", "Right", "Down", "Idle"}) {
    float seconds = std::string(name) == "Idle"         ? 0.4f + 0.1f * k
                    : std::string(name) == "Idle_EB"    ? 0.6f
                    : std::string(name) == "Idle_Happy" ? 0.8f
                                                        : 1.0f;
    char entry[160];
    std::snprintf(entry, sizeof entry,
                  R"("%s": {"bones": {"tail": {"rotate": [{"time": 0, "angle": 0}, )"
                  R"({"time": %.2f, "angle": 9}]}}},)",
                  name, seconds);
    animations += entry;
  }
  animations.pop_back();
  return R"({"skeleton": {"spine": "3.8"},
 "bones": [{"name": "root"}, {"name": "tail", "parent": "root"}],
 "slots": [{"name": "body", "bone": "root", "attachment": "body"},
           {"name": "Nose_Bubble", "bone": "root"}],
 "skins": [{"name": "default", "attachments": {
   "body": {"body": {"y": 150, "width": 200, "height": 300}}}}],
 "animations": {)" +
         animations + "}}";
}

const char* BabyAtlas = R"(
baby.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 20, 30
  orig: 20, 30
  offset: 0, 0
  index: -1
)";

// The full-screen ad goes through the application object.
class QuietApp final : public AppBase {
 public:
  bool start() override { return true; }
  void enterBackground() override {}
  void enterForeground() override {}
};

class ChoiceTest : public testing_support::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    saved = {I5_Height, WhichBaby, Which_Level};
    I5_Height = 44;
    WhichBaby = 0;
    Which_Level = 0;
    for (const char* name : {"bg.png", "choose-charcter.png", "back.png", "pillow.png",
                             "FullBox.png", "HalfBox.png", "toy12.png", "toy3.png", "toy4.png",
                             "toy5.png", "level_charcter_shadow.png", "baby.png", "MS_bg.png"})
      put(name);
    for (int k = 1; k <= 6; ++k) {
      put("Toy_" + std::to_string(k) + ".png");
      put("ChooseLevel_Cloud" + std::to_string(k) + ".png");
    }
    const char* skeletons[] = {"", "Baby", "Baby_2", "Baby_3", "Baby_4"};
    for (int k = 1; k <= 4; ++k) {
      put(std::string(skeletons[k]) + ".json", babyJson(k));
      put(std::string(skeletons[k]) + ".atlas", BabyAtlas);
    }
    pf::settings().setInt("SpineIndex", 1);  // as after start-up
    pf::settings().setInt("SpineResetData", 1000);
    pf::files().addSearchPath(ResourceFolder);  // the sounds and the iris
  }

  void TearDown() override {
    I5_Height = saved.height;
    WhichBaby = saved.baby;
    Which_Level = saved.level;
    ToolkitTest::TearDown();
  }

  // A seed with which the draw gives that pair and those two needs.
  static uint64_t seedFor(int pair, int need1, int need2) {
    for (uint64_t seed = 1;; ++seed) {
      pf::Random r(seed);
      int p = int(r.next() % 6) + 1, n1 = int(r.next() % 3) + 1, n2 = int(r.next() % 3) + 4;
      if (p == pair && n1 == need1 && n2 == need2) return seed;
    }
  }

  // A new choice scene through the iris, run until it has taken over (or
  // only to its first frame). Keeps each baby's track as the build left it.
  C* enter(int pair, int need1, int need2, bool throughTheIris = true) {
    if (!pf::sceneManager().runningScene()) runningScene();
    pf::gameRandom().seed_with(seedFor(pair, need1, need2));
    sounds.clear();
    scene = C::createScene();
    choice = static_cast<C*>(scene->children().front().get());
    for (int k = 1; k <= 4; ++k) built[k] = trackOf(k);
    pf::sceneManager().replaceScene(TransitionRoundFade::create(1.0f, scene.get()));
    frames(1);  // the choice scene enters: its timers count from here
    entered = frameNumber;
    if (throughTheIris) runUntilTheChoiceRuns();
    return choice;
  }

  // The iris takes 1.0 s and hands over in the frame after.
  void runUntilTheChoiceRuns() {
    for (int i = 0; i < framesIn(1.5) && pf::sceneManager().runningScene() != scene.get(); ++i)
      frames(1);
    ASSERT_EQ(pf::sceneManager().runningScene(), scene.get());
  }

  // Runs to that many seconds after the scene entered.
  void runTo(double seconds) { frames(entered + framesIn(seconds) - frameNumber); }

  void tap(pf::Vec2 p) {
    pf::events().touchBegan(p);
    pf::events().touchEnded(p);
  }
  static pf::Vec2 middleOf(pf::Node* node) {
    pf::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
  }
  void tapBaby(int k) { tap(middleOf(choice->babies[k])); }
  // The node's box in screen points.
  static pf::Rect onScreen(pf::Node* node) {
    pf::Rect box = node->boundingBox();
    pf::Vec2 low = node->parent()->convertToWorldSpace({box.minX(), box.minY()});
    pf::Vec2 high = node->parent()->convertToWorldSpace({box.maxX(), box.maxY()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  std::string animationOf(int k) const {
    pf::TrackEntry* entry = choice->babies[k]->getState().current(BodyAnimationTrack);
    return entry && entry->animation ? entry->animation->name : "";
  }
  // The playing entry and those queued after it, "~" marking a loop.
  std::vector<std::string> trackOf(int k) const {
    std::vector<std::string> names;
    for (pf::TrackEntry* e = choice->babies[k]->getState().current(BodyAnimationTrack); e;
         e = e->next.get())
      names.push_back(e->animation->name + (e->loop ? "~" : ""));
    return names;
  }

  int javaCallsOf(const std::string& method) const {
    return int(std::count_if(javaCalls.begin(), javaCalls.end(),
                             [&](auto& call) { return call.method == method; }));
  }
  bool logged(const std::string& text) const {
    return std::any_of(logs.begin(), logs.end(), [&](auto& l) { return l.text == text; });
  }
  std::vector<std::string> soundsSince(size_t from) const {
    return {sounds.begin() + long(from), sounds.end()};
  }
  static bool isReactionSound(const std::string& event) {
    return std::any_of(ReactionTable.begin(), ReactionTable.end(),
                       [&](auto& row) { return event == "sound " + row.first; });
  }

  // The layer of the scene that an iris waiting or under way brings in.
  static pf::Node* incomingLayer() {
    pf::Scene* next = pf::sceneManager().nextScene();
    auto* iris =
        dynamic_cast<TransitionRoundFade*>(next ? next : pf::sceneManager().runningScene());
    if (!iris || iris->incomingScene()->children().empty()) return nullptr;
    return iris->incomingScene()->children().front().get();
  }

  QuietApp app;
  pf::Handle<pf::Scene> scene;
  C* choice = nullptr;
  int entered = 0;
  std::vector<std::string> built[5];

 private:
  struct Saved {
    int height, baby, level;
  } saved{};
};

// --- the need draw ------------------------------------------------------------

TEST_F(ChoiceTest, TheDrawShowsTheCloudsOfItsPairWithTheirNeeds) {
  for (int pair = 1; pair <= 6; ++pair) {
    int need1 = pair % 2 ? 1 : 3, need2 = pair % 2 ? 4 : 6;
    SCOPED_TRACE("pair " + std::to_string(pair));
    const Pair& p = Pairs[pair];
    enter(pair, need1, need2);
    EXPECT_EQ(rndmPopup, pair);
    EXPECT_TRUE(logged("random" + std::to_string(pair)));
    EXPECT_EQ(whichPopup1, need1);
    EXPECT_EQ(whichPopup2, need2);
    for (int k = 1; k <= 4; ++k) {
      pf::Sprite* cloud = choice->clouds[k];
      int need = k == p.first ? need1 : k == p.second ? need2 : 0;
      EXPECT_EQ(cloud->isVisible(), need != 0) << k;
      EXPECT_EQ(cloud->fileName(), "ChooseLevel_Cloud" + std::to_string(need ? need : 2) + ".png");
      if (need) {
        EXPECT_EQ(cloud->tag(), need);
      }
    }
    // The reacting babies spoke while the scene was built; the others hold.
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), isReactionSound), 2);
    for (int k : {p.reactingA, p.reactingB}) EXPECT_EQ(built[k].size(), 8u) << k;
    for (int k : {p.first, p.second}) EXPECT_EQ(built[k], std::vector<std::string>{"Idle_EB"});
  }
}

TEST_F(ChoiceTest, EveryVisitDrawsAfreshAndStartsFromTheSameRoom) {
  Which_Level = 4;
  which_view = 7;  // as the sleep scene leaves it
  enter(3, 2, 6);
  EXPECT_EQ(WhichBaby, 2);
  EXPECT_EQ(which_view, 0);
  EXPECT_TRUE(logged("Which_Level 4"));
  EXPECT_EQ(choice->cloud_positions[1], (pf::Vec2{460, 395 - 22}));
  EXPECT_EQ(choice->cloud_positions[4], (pf::Vec2{550, 790 - 22}));
  // The babies stand small in the room: a 200 x 300 body is 130 x 156 on
  // this screen, the tall screen's squash included.
  for (int k = 1; k <= 4; ++k) {
    pf::Rect box = onScreen(choice->babies[k]);
    EXPECT_NEAR(box.size.width, 130, 0.01f) << k;
    EXPECT_NEAR(box.size.height, 156, 0.01f) << k;
  }
  enter(6, 1, 5);
  EXPECT_EQ(rndmPopup, 6);
  EXPECT_FALSE(choice->clouds[1]->isVisible());
  EXPECT_EQ(choice->clouds[2]->tag(), 1);
  EXPECT_EQ(choice->clouds[3]->tag(), 5);
}

// --- crying -------------------------------------------------------------------

TEST_F(ChoiceTest, CareOnTheFirstBabyAndSleepOnTheSecondMakeThemCry) {
  struct Case {
    int need1, need2;
    bool firstCries, secondCries;
  };
  const Case cases[] = {
      {2, 4, true, false}, {1, 5, false, true}, {2, 5, true, true}, {3, 6, false, false}};
  const Timer idle[] = {nullptr, &C::playAnimation1, &C::playAnimation2, &C::playAnimation3,
                        &C::playAnimation4};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.need1) + " " + std::to_string(c.need2));
    enter(5, c.need1, c.need2);  // babies 1 and 4 have clouds
    runTo(5.0);
    for (auto [k, cries] : {std::pair{1, c.firstCries}, std::pair{4, c.secondCries}}) {
      EXPECT_EQ(trackOf(k) == std::vector<std::string>{"Cry~"}, cries) << k;
      EXPECT_EQ(choice->isScheduled(idle[k]), !cries) << k;
    }
    bool anyCry = c.firstCries || c.secondCries;
    EXPECT_EQ(pf::sound().loopsPlaying(),
              anyCry ? std::vector<std::string>{CrySound} : std::vector<std::string>{});
  }
}

// Each cry first stops every effect; the reactions come after and are heard.
TEST_F(ChoiceTest, WhenBothCryOnlyTheSecondCryIsHeard) {
  enter(2, 2, 5);
  std::vector<std::string> effects;
  std::copy_if(sounds.begin(), sounds.end(), std::back_inserter(effects),
               [](const std::string& s) { return s.rfind("music ", 0) != 0; });
  ASSERT_EQ(effects.size(), 5u);
  EXPECT_EQ(
      std::vector<std::string>(effects.begin(), effects.begin() + 3),
      (std::vector<std::string>{std::string("loop ") + CrySound, std::string("stop ") + CrySound,
                                std::string("loop ") + CrySound}));
  EXPECT_EQ(std::count_if(effects.begin() + 3, effects.end(), isReactionSound), 2);
}

// --- taps on babies ----------------------------------------------------------------

TEST_F(ChoiceTest, TappingABabyWithACloudChoosesItAndStartsItsNeedASecondLater) {
  struct Case {
    int baby, need;
  };
  for (Case c : {Case{2, 1}, Case{4, 4}}) {
    SCOPED_TRACE("baby " + std::to_string(c.baby));
    enter(4, 1, 4);  // baby 2 bath, baby 4 feeding
    eating_select = 0;
    Which_Level = 0;
    size_t before = sounds.size();
    int calls = javaCallsOf("hideMore");
    tapBaby(c.baby);
    int tapped = frameNumber;
    EXPECT_EQ(WhichBaby, c.baby);
    EXPECT_EQ(choice->chosen_baby, c.baby);
    EXPECT_FALSE(pf::events().isEnabled());
    EXPECT_EQ(javaCallsOf("hideMore"), calls + 1);
    frames(framesIn(0.1) + 1);
    EXPECT_EQ(soundsSince(before).front().rfind("sound Sparkle ", 0), 0u);  // the step burst

    frames(tapped + framesIn(1.0) - 1 - frameNumber);
    EXPECT_EQ(Which_Level, 0);
    frames(1);
    EXPECT_EQ(Which_Level, c.need);
    EXPECT_EQ(eating_select >= 1 && eating_select <= 3, c.need == ActivityId::Feeding);
    if (pf::Node* activity = incomingLayer()) {
      EXPECT_EQ(dynamic_cast<C*>(activity), nullptr);
      EXPECT_FALSE(pf::events().isEnabled());
      EXPECT_FALSE(choice->touch_listener->isEnabled());
    } else {
      // No such activity yet: the room carries on and takes taps again.
      EXPECT_TRUE(logged("no scene for activity " + std::to_string(c.need)));
      EXPECT_TRUE(pf::events().isEnabled());
      EXPECT_TRUE(choice->touch_listener->isEnabled());
      EXPECT_TRUE(choice->isScheduled(&C::playAnimation2));
      EXPECT_TRUE(choice->isScheduled(&C::Baby1_Animation));
      EXPECT_TRUE(choice->isScheduled(&C::Baby3_Animation));
    }
  }
}

TEST_F(ChoiceTest, ACryingBabyFallsSilentWhenTappedAndCriesOn) {
  enter(1, 2, 4);  // baby 1 cries for care
  size_t before = sounds.size();
  tapBaby(1);
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{std::string("stop ") + CrySound});
  EXPECT_EQ(trackOf(1), std::vector<std::string>{"Cry~"});
}

TEST_F(ChoiceTest, ABabyWithoutACloudIgnoresTaps) {
  enter(1, 1, 4);  // babies 3 and 4 have none
  runTo(2.0);
  tapBaby(3);
  tapBaby(4);
  EXPECT_EQ(WhichBaby, 2);
  EXPECT_EQ(choice->chosen_baby, 0);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_FALSE(choice->isScheduled(&C::redirToView));
}

// --- the ways home ---------------------------------------------------------------

TEST_F(ChoiceTest, TheBackButtonStopsEverythingAndGoesHomeASecondLater) {
  enter(2, 2, 4);  // baby 3 cries
  size_t before = sounds.size();
  tap(choice->back_button->position());
  int tapped = frameNumber;
  EXPECT_EQ(soundsSince(before),
            (std::vector<std::string>{std::string("stop ") + CrySound, "sound Other button.mp3"}));
  EXPECT_FALSE(pf::events().isEnabled());
  for (auto timer : {&C::playAnimation1, &C::playAnimation2, &C::playAnimation4,
                     &C::Baby1_Animation, &C::Baby2_Animation})
    EXPECT_FALSE(choice->isScheduled(timer));
  frames(tapped + framesIn(1.0) - 1 - frameNumber);
  EXPECT_EQ(incomingLayer(), nullptr);
  frames(1);
  EXPECT_NE(dynamic_cast<MainScreen*>(incomingLayer()), nullptr);
}

TEST_F(ChoiceTest, TheBackKeyWaitsASecondThenGoesHomeAtOnce) {
  enter(1, 1, 4, false);
  runTo(1.0 - 1.0 / 60);
  pf::events().setEnabled(true);  // as if the iris had ended sooner
  pf::events().keyReleased(pf::KeyBack);
  EXPECT_EQ(incomingLayer(), choice);
  runUntilTheChoiceRuns();
  pf::events().keyReleased(0);
  EXPECT_EQ(incomingLayer(), nullptr);
  pf::events().keyReleased(pf::KeyBack);
  EXPECT_NE(dynamic_cast<MainScreen*>(incomingLayer()), nullptr);
  EXPECT_FALSE(choice->key_listener->isEnabled());
}

TEST_F(ChoiceTest, InputIsOffFromAChoiceUntilTheSceneChanges) {
  enter(1, 1, 4);
  tapBaby(1);
  size_t before = sounds.size();
  tap(choice->back_button->position());
  tap(choice->toy4->position());
  pf::events().keyReleased(pf::KeyBack);
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{});
  EXPECT_EQ(incomingLayer(), nullptr);
  EXPECT_TRUE(choice->isScheduled(&C::redirToView));
}

// --- the Java side ----------------------------------------------------------------

TEST_F(ChoiceTest, MoreGamesAndTheFullScreenAdComeOnceASecondAfterEntry) {
  javaCalls.clear();
  enter(1, 1, 4, false);
  runTo(1.0 - 1.0 / 60);
  EXPECT_EQ(javaCalls.size(), 0u);
  runTo(1.0);
  ASSERT_EQ(javaCalls.size(), 2u);
  EXPECT_EQ(javaCalls[0].method, "showMore");
  EXPECT_EQ(javaCalls[1].method, "showInterstitialAd");
  EXPECT_EQ(javaCalls[1].classPath, "org/vantrel/lib/VantrelActivity");
  runTo(10.0);
  EXPECT_EQ(javaCalls.size(), 2u);
}

// --- toys ---------------------------------------------------------------------

class ChoiceToysTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    enter(1, 1, 4);
    // No baby takes these taps, so that each test sees the toys alone.
    for (int k = 1; k <= 4; ++k) choice->clouds[k]->setVisible(false);
    runTo(2.0);
  }
  pf::Sprite* toy(int entry) const {
    return entry == 0 ? choice->toy4 : entry == 7 ? choice->toy12 : choice->floor_toys[entry];
  }
  std::vector<std::string> tapAndListen(pf::Sprite* sprite) {
    size_t before = sounds.size();
    tap(sprite->position());
    return soundsSince(before);
  }
};

// Entries 1 to 6 are the floor toys; 0 and 7 the toys in the box.
TEST_F(ChoiceToysTest, EachTappableToyPlaysItsSoundThenRests) {
  struct Case {
    int toy;
    const char* sound;
    double rest;  // seconds until it reacts again, at most
  };
  const Case cases[] = {
      {0, "cat tap.mp3", 0.6}, {1, "Ball Tap.mp3", 2.0}, {2, "Christmas ball tap.mp3", 2.0},
      {4, "Girl.mp3", 2.0},    {6, "Train.mp3", 2.0},    {7, "ghost tap.mp3", 0.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    pf::Sprite* sprite = toy(c.toy);
    EXPECT_EQ(tapAndListen(sprite), std::vector<std::string>{std::string("sound ") + c.sound});
    EXPECT_EQ(tapAndListen(sprite), std::vector<std::string>{});
    if (c.rest == 2.0) {
      EXPECT_EQ(sprite->opacity(), 254);
      frames(framesIn(2.0) - 1);
      EXPECT_EQ(tapAndListen(sprite), std::vector<std::string>{});
      frames(2);
      EXPECT_EQ(sprite->opacity(), 255);
    } else {
      frames(framesIn(c.rest) + 1);
    }
    EXPECT_EQ(tapAndListen(sprite), std::vector<std::string>{std::string("sound ") + c.sound});
    frames(framesIn(2.5));
  }
}

// Whichever jelly a tap draws, the toy ends at the size it is drawn at.
TEST_F(ChoiceToysTest, ToysKeepTheirNaturalSizeAfterTheirJelly) {
  for (int entry : {0, 7, 1, 2, 4, 6}) {
    for (int tapNumber = 0; tapNumber < 4; ++tapNumber) {
      pf::Sprite* sprite = toy(entry);
      tap(sprite->position());
      frames(framesIn(0.6) + 1);
      EXPECT_EQ(sprite->numberOfRunningActions() == 0, entry == 0 || entry == 7);
      EXPECT_EQ(sprite->scaleX(), 1.0f) << entry;
      EXPECT_EQ(sprite->scaleY(), 1.0f) << entry;
      frames(framesIn(1.5));
    }
  }
}

// Nor does it snap to that size at the end: over the jelly's last tenth of a
// second its height moves by a few hundredths a frame at most.
TEST_F(ChoiceToysTest, AToysJellySettlesWithoutASnap) {
  for (int entry : {0, 7, 1, 2, 4, 6}) {
    for (int tapNumber = 0; tapNumber < 4; ++tapNumber) {
      SCOPED_TRACE(testing::Message() << "toy " << entry << ", tap " << tapNumber);
      pf::Sprite* sprite = toy(entry);
      tap(sprite->position());
      std::vector<float> heights{sprite->scaleY()};
      for (int f = 0; f < framesIn(0.7); ++f) {
        frames(1);
        heights.push_back(sprite->scaleY());
      }
      size_t last = heights.size() - 1;
      while (last > 0 && heights[last - 1] == heights[last]) --last;
      ASSERT_GT(last, 6u);
      for (size_t i = last - 5; i <= last; ++i)
        EXPECT_LE(std::abs(heights[i] - heights[i - 1]), 0.06f) << "frame " << i;
      EXPECT_EQ(heights.back(), 1.0f);
      frames(framesIn(1.5));
    }
  }
}

TEST_F(ChoiceToysTest, TheOtherToysStayStill) {
  for (pf::Sprite* sprite : {toy(3), toy(5), choice->toy3, choice->toy5}) {
    EXPECT_EQ(tapAndListen(sprite), std::vector<std::string>{});
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
  }
}

// The back button takes the touch before any toy under it.
TEST_F(ChoiceToysTest, ATouchOnTheBackButtonReachesNoToy) {
  toy(1)->setPosition(choice->back_button->position());
  EXPECT_EQ(tapAndListen(choice->back_button), std::vector<std::string>{"sound Other button.mp3"});
  EXPECT_EQ(toy(1)->opacity(), 255);
}

// A toy that is not ready passes the touch on down the chain.
TEST_F(ChoiceToysTest, ABusyToyLetsTheNextOneUnderTheFingerReact) {
  toy(1)->setPosition(choice->toy4->position());
  EXPECT_EQ(tapAndListen(choice->toy4), std::vector<std::string>{"sound cat tap.mp3"});
  EXPECT_EQ(tapAndListen(choice->toy4), std::vector<std::string>{"sound Ball Tap.mp3"});
  EXPECT_EQ(tapAndListen(choice->toy4), std::vector<std::string>{});
}

// --- the babies' cycles --------------------------------------------------------

// Baby 3 has a cloud and does not cry, so only its idle variety moves it.
TEST_F(ChoiceTest, EverySeventhIdleTurnPlayedIsHappyAndBusyTurnsDoNotCount) {
  enter(3, 1, 4);
  choice->unscheduleAllCallbacks();
  SkeletonAnimation* baby = choice->babies[3];
  baby->stopAllActions();
  for (int turn = 1; turn <= 14; ++turn) {
    choice->playAnimation3(0);
    choice->playAnimation3(0);  // busy: skipped
    EXPECT_EQ(choice->idle_counts[3], turn);
    std::vector<std::string> track = trackOf(3);
    ASSERT_EQ(track.size(), 3u);
    EXPECT_EQ(track[0] == "Idle_Happy", turn % 7 == 0) << turn;
    EXPECT_TRUE(track[0] == "Idle_Happy" || track[0] == "Idle" || track[0] == "Idle_EB");
    EXPECT_EQ(track[1], "Idle");
    EXPECT_EQ(track[2], "Idle~");
    baby->stopAllActions();
  }
}

// The delay covers the chosen animation and two plays of "Idle", in the
// baby's own data (Idle lasts 0.4 + 0.1 k s here).
TEST_F(ChoiceTest, TheIdleDelayComesFromTheBabysOwnAnimations) {
  enter(3, 1, 4);  // babies 1 and 3 have clouds and do not cry
  choice->unscheduleAllCallbacks();
  for (int k : {1, 3}) {
    SCOPED_TRACE(k);
    SkeletonAnimation* baby = choice->babies[k];
    baby->stopAllActions();
    k == 1 ? choice->playAnimation1(0) : choice->playAnimation3(0);
    std::string chosen = animationOf(k);
    double idle = 0.4 + 0.1 * k;
    double seconds = (chosen == "Idle" ? idle : chosen == "Idle_EB" ? 0.6 : 0.8) + 2 * idle;
    float lookedUp =
        k == 1 ? choice->getAnimationDuration1("Idle") : choice->getAnimationDuration3("Idle");
    EXPECT_FLOAT_EQ(lookedUp, float(idle));
    frames(framesIn(seconds) - 1);
    EXPECT_EQ(baby->numberOfRunningActions(), 1);
    frames(2);
    EXPECT_EQ(baby->numberOfRunningActions(), 0);
  }
  EXPECT_EQ(choice->getAnimationDuration4("Nothing"), 0.0f);
}

// Babies 2 and 4 react every 7.0 s after the one at the build, each doing
// what it says, then the idle tail.
TEST_F(ChoiceTest, BabiesWithoutACloudReactEverySevenSeconds) {
  enter(3, 1, 4);
  std::vector<int> reactionFrames;
  while (frameNumber < entered + framesIn(22.0)) {
    size_t before = sounds.size();
    frames(1);
    std::vector<std::string> spoken;
    for (const std::string& s : soundsSince(before))
      if (isReactionSound(s)) spoken.push_back(s);
    if (spoken.empty()) continue;
    reactionFrames.push_back(frameNumber - entered);
    ASSERT_EQ(spoken.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      int k = i == 0 ? 2 : 4;
      std::vector<std::string> track = trackOf(k);
      EXPECT_TRUE(std::any_of(ReactionTable.begin(), ReactionTable.end(),
                              [&](auto& row) {
                                return spoken[size_t(i)] == "sound " + row.first &&
                                       track[0] == row.second;
                              }))
          << spoken[size_t(i)] << " with " << track[0];
      EXPECT_EQ(
          std::vector<std::string>(track.begin() + 1, track.end()),
          (std::vector<std::string>{"Idle", "Idle", "Idle_EB", "Idle", "Idle", "Idle_EB", "Idle"}));
    }
  }
  EXPECT_EQ(reactionFrames, (std::vector<int>{framesIn(7.0), framesIn(14.0), framesIn(21.0)}));
}

}  // namespace
