// The activities' shared frame and baby: the progress bar's running total,
// leaving without a sound or an input switch following, the reaction draws,
// sad mode and crying, and the eyes; and the scene that each need starts.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "activities/activity_fixture.h"
#include "activities/activity_scenes.h"
#include "activities/baby_activity.h"
#include "activities/bath_care/bath_view.h"
#include "activities/bath_care/care_view.h"
#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dress_sleep_lost/lost_found_view.h"
#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/feeding/eating_view.h"
#include "menus/choose_the_character.h"
#include "platform/scene/actions.h"
#include "toolkit/timed_actions.h"

namespace {

using testing_support::ActivityTest;

constexpr const char* CrySound = "Baby_Cry 2 time reapet.mp3";

constexpr Reaction PlayroomReactions[] = {
    {"Lookarround", "Baby_Lookarround.mp3"},
    {"Laugh", "Baby_Laugh.mp3"},
    {"Laugh_2", "Baby_Laugh.mp3"},
    {"Idle_2", "Baby_Idle_2.mp3"},
    {"Socks_Wear", ""},
    {"Happy_2", "Baby_Happy_2.mp3"},
    {"Idle_Happy", "Baby_Happy_2.mp3"},
    {"Left", "Baby_Left.mp3"},
    {"Right", "Baby_Right.mp3"},
    {"Down", "Baby_Down.mp3"},
};

// A small activity built of the pattern's steps only.
class Playroom : public BabyActivityView {
 public:
  explicit Playroom(const BabyBehaviour& behaviour) : BabyActivityView(behaviour) {}
  bool init() override {
    if (!Layer::init()) return false;
    addBackground("room.png");
    fillReactions(PlayroomReactions);
    addBaby(this, "Idle_EB", {400, 140}, {1, 0.8f});
    addProgressBar();
    addHomeAndNext();
    addKeyListener();
    addTouchListener();
    return true;
  }
  void onTouchesEnded(const pf::Touch& touch) override {
    storeTouch(touch);
    tapHomeOrNext();
  }
  void complete() {
    showNextArrow();
    markDone();
  }
  using ActivityView::addProgress;
  using ActivityView::background;
  using ActivityView::ExitSequence;
  using ActivityView::home_button;
  using ActivityView::next_button;
  using ActivityView::pauseInput;
  using ActivityView::progress_bar;
  using ActivityView::touch_point;
  using BabyActivityView::baby_skeleton;
  using BabyActivityView::cheerUp;
  using BabyActivityView::is_sad;
  using BabyActivityView::reactEvery;
  using BabyActivityView::seq_animation_play;
};

class ActivityPatternTest : public ActivityTest {
 protected:
  Playroom* open(const BabyBehaviour& behaviour = BaselineBaby) {
    for (const char* name : {"LF_BabyButton.png", "Common_back.png"})
      EXPECT_TRUE(sizeAsDrawn(name)) << name;
    put("late voice.mp3", "mp3");
    pf::Handle<pf::Scene> scene = pf::Scene::create();
    pf::Handle<Playroom> room = pf::make<Playroom>(behaviour);
    EXPECT_TRUE(room->init());
    scene->addChild(room.get());
    enter(scene);
    return room.get();
  }

  template <class View>
  bool runs() const {
    return runningLayer<View>() != nullptr;
  }

  // Sounds and loops started since the mark.
  std::vector<std::string> startedSince(size_t mark) const {
    std::vector<std::string> out;
    for (size_t i = mark; i < sounds.size(); ++i)
      if (sounds[i].rfind("stop ", 0) != 0) out.push_back(sounds[i]);
    return out;
  }
};

// --- progress ---------------------------------------------------------------------

struct Share {
  float percent, seconds;
  int frame;  // frames after the first share
};
struct ProgressCase {
  const char* what;
  std::vector<Share> shares;
  float expected;
};

const ProgressCase ProgressCases[] = {
    {"two shares in one frame", {{2.5f, 0.1f, 0}, {2.5f, 0.1f, 0}}, 5},
    {"shares a frame apart", {{2.5f, 0.1f, 0}, {2.5f, 0.1f, 1}, {6.25f, 0.1f, 2}}, 11.25f},
    {"an instant share while a fill runs", {{25, 1.0f, 0}, {1, 0, 10}, {1, 0, 30}}, 27},
    {"past the top", {{60, 0, 0}, {60, 0.4f, 0}}, 100},
};

TEST_F(ActivityPatternTest, TheBarShowsTheRunningTotalOfTheSharesEarned) {
  for (const ProgressCase& c : ProgressCases) {
    SCOPED_TRACE(c.what);
    Playroom* room = open();
    int frame = 0;
    for (const Share& share : c.shares) {
      frames(share.frame - frame);
      frame = share.frame;
      room->addProgress(share.percent, share.seconds);
    }
    seconds(1.5);
    EXPECT_FLOAT_EQ(room->progress_bar->percentage(), c.expected);
  }
}

TEST_F(ActivityPatternTest, AFillGoesOnToTheNewTotalInTheTimeItHadLeft) {
  Playroom* room = open();
  room->addProgress(20, 1.0f);
  seconds(0.5);
  room->addProgress(10);
  EXPECT_LT(room->progress_bar->percentage(), 20);  // still filling, not jumping
  seconds(0.55);
  EXPECT_FLOAT_EQ(room->progress_bar->percentage(), 30);
}

// --- leaving --------------------------------------------------------------------------

// A cry due in half a second, a voice after a pause on the background and
// an input switch still pending, as a scene might leave them.
void leaveThingsPending(Playroom* room) {
  room->scheduleOnce(&BabyActivityView::Cry_Animation_Play, 0.5f);
  room->background->run(
      pf::sequence(pf::delay(0.5f), SoundAction::create("late voice.mp3", 1.0f, 0)));
  room->pauseInput(0.5f);
  pf::events().setEnabled(true);
}

TEST_F(ActivityPatternTest, AfterTheExitNothingOfTheSceneIsHeardOrSwitchesInput) {
  Playroom* room = open();
  leaveThingsPending(room);
  size_t mark = sounds.size();
  room->ExitSequence();
  for (int i = 0; i < framesIn(0.95); ++i) {
    frames(1);
    ASSERT_FALSE(pf::events().isEnabled()) << "frame " << i;
  }
  EXPECT_EQ(startedSince(mark), std::vector<std::string>{"sound Other button.mp3"});
  // redirect: the iris, input off while it runs, then the choice scene.
  seconds(0.1);
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(1.1);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
  EXPECT_TRUE(pf::events().isEnabled());
}

// Until the iris has closed over it the scene goes on moving, as the child
// left it: its pulses and slides, and the baby's animation.
TEST_F(ActivityPatternTest, AfterTheExitTheSceneMovesOnUntilTheIrisHasClosed) {
  Playroom* room = open();
  room->background->run(pf::repeatForever(pf::moveBy(1.0f, {30, 0})));
  room->ExitSequence();
  pf::Scene* leaving = room->scene();
  std::vector<float> xs, times;
  double now = 0;
  for (double t : {0.5, 1.0, 1.2, 1.4}) {  // the iris runs from 1.0 s and closes at 1.5 s
    seconds(t - now);
    now = t;
    xs.push_back(room->background->positionX());
    times.push_back(float(room->baby_skeleton->state().current(BodyAnimationTrack)->time));
  }
  for (size_t i = 1; i < xs.size(); ++i) {
    EXPECT_GT(xs[i], xs[i - 1]) << "still at check " << i;
    EXPECT_GT(times[i], times[i - 1]) << "baby stopped at check " << i;
  }
  EXPECT_TRUE(leaving->isRunning());
  seconds(0.8);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
}

// The choice scene that comes in has crying babies of its own, so the cry is
// looked for on the baby that was left.
TEST_F(ActivityPatternTest, TheBackKeyLeavesAtOnceAndTakesNothingAlong) {
  pf::Handle<Playroom> room = open();
  pf::events().keyReleased(pf::KeyBack);
  frames(1);
  EXPECT_EQ(runningLayer<ChooseTheCharacter>(), nullptr) << "the key waits for the first second";

  seconds(1.0);
  room->scheduleOnce(&BabyActivityView::Cry_Animation_Play, 0);  // due in the next frame
  room->background->run(
      pf::sequence(pf::delay(0.01f), SoundAction::create("late voice.mp3", 1, 0)));
  pf::events().keyReleased(pf::KeyBack);
  frames(1);
  EXPECT_FALSE(room->baby_skeleton->state().current(BodyAnimationTrack)->animation->name == "Cry");
  EXPECT_FALSE(heard("sound late voice.mp3"));
  seconds(1.1);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
  EXPECT_TRUE(pf::events().isEnabled());
}

TEST_F(ActivityPatternTest, TheNextArrowLeavesOnlyOnceShownAndHomeWhenStill) {
  Playroom* room = open();
  tap(room->next_button->position());
  EXPECT_TRUE(pf::events().isEnabled()) << "a hidden arrow does nothing";
  room->home_button->run(pf::delay(1));
  tap(room->home_button->position());
  EXPECT_TRUE(pf::events().isEnabled()) << "nor a home button that is busy";

  Which_Level = 3;
  room->complete();
  tap(room->next_button->position());
  EXPECT_FALSE(pf::events().isEnabled());
  EXPECT_TRUE(heard("sound Other button.mp3"));
  EXPECT_TRUE(isViewComplete[Which_Level]);
}

// --- reactions ----------------------------------------------------------------------------

struct DrawCase {
  const char* what;
  const BabyBehaviour* behaviour;
  int wideEvery;  // steps from one wide draw to the next
  int firstWide;
  std::set<int> ordinary, wide;
};

const DrawCase DrawCases[] = {
    {"baseline", &BaselineBaby, 5, 6, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

int loggedNumber(const std::string& text, const char* prefix) {
  int n = -1;
  std::sscanf(text.c_str() + std::string(prefix).size(), "%d", &n);
  return n;
}

TEST_F(ActivityPatternTest, EveryFifthStepAfterTheSixthDrawsWide) {
  for (const DrawCase& c : DrawCases) {
    SCOPED_TRACE(c.what);
    Playroom* room = open(*c.behaviour);
    std::set<int> ordinary, wide;
    for (int step = 1; step <= 600; ++step) {
      room->Random_Json_Animation();
      bool isWide = step >= c.firstWide && (step - c.firstWide) % c.wideEvery == 0;
      (isWide ? wide : ordinary).insert(room->seq_animation_play);
    }
    EXPECT_EQ(ordinary, c.ordinary);
    EXPECT_EQ(wide, c.wide);
    std::vector<int> counters;
    for (const auto& line : logs)
      if (line.text.rfind("left_right_animation => ", 0) == 0)
        counters.push_back(loggedNumber(line.text, "left_right_animation => "));
    ASSERT_GE(counters.size(), 12u);
    EXPECT_EQ(std::vector<int>(counters.begin(), counters.begin() + 12),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1}));
    logs.clear();
    pf::sceneManager().end();
  }
}

TEST_F(ActivityPatternTest, AReactionPlaysItsSoundAnimationAndIdleQueue) {
  Playroom* room = open();
  animations.clear();
  room->Random_Json_Animation();
  int index = room->seq_animation_play;
  ASSERT_GE(index, 1);
  EXPECT_EQ(animations.front(), PlayroomReactions[index - 1].animation);
  std::string sound = PlayroomReactions[index - 1].sound;
  if (!sound.empty()) {
    EXPECT_TRUE(heard("sound " + sound));
  }
  pf::TrackEntry* entry = room->baby_skeleton->state().current(BodyAnimationTrack);
  int queued = 0;
  for (pf::TrackEntry* e = entry ? entry->next.get() : nullptr; e; e = e->next.get()) ++queued;
  EXPECT_GE(queued, 7);  // the seven idles, after an extra where there is one
}

// --- sad mode and crying -------------------------------------------------------------------

TEST_F(ActivityPatternTest, SadModeStopsTheReactionsAndCriesFifteenToTwentyTwoSecondsLater) {
  Playroom* room = open();
  room->reactEvery(7.2f);
  room->Sad_Json_Animation();
  EXPECT_TRUE(heard("sound Baby_Sad.mp3"));
  EXPECT_TRUE(room->is_sad);
  logs.clear();
  seconds(14.9);
  EXPECT_EQ(countOf(std::string("loop ") + CrySound), 0);
  seconds(7.2);
  EXPECT_EQ(countOf(std::string("loop ") + CrySound), 1);
  EXPECT_TRUE(started("Cry"));
  EXPECT_EQ(logsOf("seq_animation_play => 0"), 0) << "no reaction while sad";

  room->cheerUp(7.2f, 105);
  EXPECT_TRUE(heard(std::string("stop ") + CrySound));
  EXPECT_FALSE(room->is_sad);
}

TEST_F(ActivityPatternTest, OneCryIsHeardAtATime) {
  Playroom* room = open();
  room->Cry_Animation_Play();
  room->Cry_Animation_Play();
  std::vector<std::string> loops = pf::sound().loopsPlaying();
  EXPECT_EQ(std::count(loops.begin(), loops.end(), CrySound), 1);
}

// --- eyes ------------------------------------------------------------------------------------

TEST_F(ActivityPatternTest, EachEyeShiftsByTwoPercentOfTheFingersDistance) {
  Playroom* room = open();
  SkeletonAnimation* baby = room->baby_skeleton;
  pf::Bone* eye = baby->findBone("L_Eye_Ball");
  ASSERT_NE(eye, nullptr);
  LayerPoint onEye{baby->convertToWorldSpace({eye->worldX, eye->worldY})};
  LayerPoint p{baby->convertToWorldSpace({eye->worldX + 100, eye->worldY})};
  room->touch_point = p;
  room->eye_Rotation_Begin();
  const pf::AtlasRegion* left = baby->findSlot("L_Eye_Ball")->attachment->region;
  EXPECT_EQ(left->offsetX, 2);
  EXPECT_EQ(left->offsetY, 0);

  room->touch_point = onEye;
  room->eye_Rotation_Move();
  EXPECT_EQ(baby->findSlot("L_Eye_Ball")->attachment->region->offsetX, 0);
  room->touch_point = p;
  room->eye_Rotation_Move();
  room->eye_Rotation_End();
  EXPECT_EQ(baby->findSlot("L_Eye_Ball")->attachment->region->offsetX, 0);
  EXPECT_EQ(baby->findSlot("R_Eye_ball")->attachment->region->offsetX, 0);
}

TEST_F(ActivityPatternTest, EachNeedStartsItsOwnActivity) {
  struct Case {
    int need;
    bool (ActivityPatternTest::*runs)() const;
  };
  const Case cases[] = {
      {ActivityId::Bath, &ActivityPatternTest::runs<Bath_View>},
      {ActivityId::Care, &ActivityPatternTest::runs<Care_View>},
      {ActivityId::Dressup, &ActivityPatternTest::runs<Dressup_View>},
      {ActivityId::Feeding, &ActivityPatternTest::runs<Eating_Milk_Fruite_View>},
      {ActivityId::Sleep, &ActivityPatternTest::runs<Sleep_View>},
      {ActivityId::LostFound, &ActivityPatternTest::runs<Lost_Found_View>},
  };
  eating_select = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE("need " + std::to_string(c.need));
    Which_Level = c.need;
    pf::Handle<pf::Scene> scene = createActivityScene(c.need);
    ASSERT_NE(scene, nullptr);
    enter(scene);
    EXPECT_TRUE((this->*c.runs)());
  }
}

}  // namespace
