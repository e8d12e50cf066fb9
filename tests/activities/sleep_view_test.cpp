// Bedtime, played by touches: the three steps and the rocking that fill the
// bar, every undo and what it takes back, the baby falling asleep, the
// pacifier and the Zs, the spoken prompts, the cradle and the blanket's
// strokes.
#include "activities/dress_sleep_lost/sleep_view.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/activity_fixture.h"
#include "toolkit/effects.h"

namespace {

using testing_support::ActivityTest;

// The pictures that the touches hit, at the sizes they are exported at, so
// that boxes meet as in play.
const char* const SleepPictures[] = {
    "Sleep_BED.png",
    "sleep_bed_upar.png",
    "Sleep_blanket_1.png",
    "Sleep_blanket_2.png",
    "Sleep_light_switch.png",
    "common_next.png",
    "common_previouse.png",
    "LF_BabyButton.png",
    "Common_back.png",
    "SleepView_Toythumb_1.png",
    "SleepView_Toythumb_2.png",
    "SleepView_Toythumb_1_Use.png",
    "SleepView_Toythumb_2_Use.png",
    "Pacifier_Thumb1.png",
    "Pacifier_Thumb2.png",
};

const char* const PromptVoices[] = {
    "sound Switch off the light.mp3", "sound Cover the baby with the blanket.mp3",
    "sound Let's give some toys to the baby.mp3", "sound Give a pacifier to the baby.mp3",
    "sound Let's rock the cradle to make the baby sleep.mp3"};

const char* const ReactionAnimations[] = {"Lookarround", "Lookarround2", "Laugh",   "Laugh_2",
                                          "Idle_2",      "Socks_Wear",   "Happy_2", "Idle_Happy",
                                          "Left",        "Right",        "Down"};

class SleepTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    for (const char* name : SleepPictures) ASSERT_TRUE(sizeAsDrawn(name)) << name;
  }

  Sleep_View* openSleep(int baby = 1) {
    WhichBaby = baby;
    Which_Level = 5;
    enter(Sleep_View::createScene());
    pf::events().setEnabled(true);  // as the iris leaves it, whatever the last scene did
    sleep = runningLayer<Sleep_View>();
    return sleep;
  }

  // A point of the node's box (fractions from its lower left), on the screen.
  static pf::Vec2 at(pf::Node* node, float fx = 0.5f, float fy = 0.5f) {
    pf::Rect box = node->boundingBox();
    return node->parent()->convertToWorldSpace(
        {box.minX() + fx * box.size.width, box.minY() + fy * box.size.height});
  }

  void pullLight() {
    tap(at(sleep->light_switch, 0.5f, 0.05f));  // the knob
    seconds(1.1);
  }
  void stroke(pf::Vec2 from, float dy) {
    down(from);
    move(from + pf::Vec2{0, dy});
    up(from + pf::Vec2{0, dy});
  }
  void cover() {
    stroke(at(sleep->blanket, 0.5f, 0.35f), 40);
    seconds(1.1);
  }
  void uncover() {
    stroke(at(sleep->blanket, 0.5f, 0.8f), -30);
    seconds(1.1);
  }
  void tapThumb(int i) {
    tap(at(sleep->thumbs[i]));
    seconds(0.6);
  }
  void threeSteps() {
    pullLight();
    cover();
    tapThumb(2);
  }
  // The finger on the baby's head swings the cradle; each move waits for
  // the bar, so that it counts once the steps are done.
  void rock(int moves) {
    pf::Vec2 head{400, 650};
    down(head);
    for (int k = 0; k < moves; ++k) {
      move(head + pf::Vec2{k % 2 ? 10.0f : -10.0f, 0});
      frames(7);
    }
    up(head);
    seconds(0.4);  // the cradle is back at rest
  }
  float bar() {
    frames(7);
    return sleep->progress_bar->percentage();
  }
  bool reactionSince(size_t mark) const {
    for (size_t k = mark; k < animations.size(); ++k)
      for (const char* name : ReactionAnimations)
        if (animations[k] == name) return true;
    return false;
  }
  int promptsHeard() const {
    int n = 0;
    for (const char* voice : PromptVoices) n += countOf(voice);
    return n;
  }

  Sleep_View* sleep = nullptr;
};

// --- the bar --------------------------------------------------------------------------------

TEST_F(SleepTest, ThreeQuartersOfStepsAndTwentyOneSwingsPutTheBabyToSleep) {
  openSleep();
  rock(3);
  EXPECT_TRUE(heard("sound cradle swing sound.mp3"));
  EXPECT_EQ(bar(), 0) << "rocking counts only once the three steps are done";
  pullLight();
  EXPECT_FLOAT_EQ(bar(), 25);
  cover();
  EXPECT_FLOAT_EQ(bar(), 50);
  tapThumb(2);
  EXPECT_FLOAT_EQ(bar(), 75);

  down({400, 650});
  move({410, 650});
  move({400, 650});  // while the bar still fills: not counted
  up({400, 650});
  EXPECT_FLOAT_EQ(bar(), 76.25f);
  seconds(0.4);
  rock(19);
  EXPECT_FLOAT_EQ(bar(), 100);
  EXPECT_FALSE(sleep->asleep);
  EXPECT_FALSE(sleep->next_button->isVisible());

  rock(1);
  EXPECT_TRUE(sleep->asleep);
  EXPECT_TRUE(heard("sound Babys Finally gone to sleep,Thanks to you.mp3"));
  EXPECT_TRUE(heard("loop Baby_Sleeping.mp3"));
  EXPECT_EQ(animations.back(), "Sleeping");
  EXPECT_TRUE(sleep->zzzz_particle->isVisible());
  EXPECT_TRUE(sleep->next_button->isVisible());
  EXPECT_TRUE(isViewComplete[5]);
}

// The burst is due 1 s after the baby falls asleep; the arrow works at once.
TEST_F(SleepTest, AQuickWayOutStillShowsTheEarnedBurst) {
  for (bool byArrow : {true, false}) {
    SCOPED_TRACE(byArrow ? "next arrow" : "home button");
    openSleep();
    seconds(1.6);
    threeSteps();
    seconds(0.4);
    for (int k = 0; k < 40 && !sleep->asleep; ++k) rock(1);
    ASSERT_TRUE(sleep->asleep);
    leaveBeforeTheBurst(Sleep_Particle, at(byArrow ? sleep->next_button : sleep->home_button));
    pf::sceneManager().end();
    sounds.clear();
  }
}

class SleepUndoTest;
struct Undo {
  const char* step;
  std::function<void(SleepUndoTest&)> undo, redo;
};

class SleepUndoTest : public SleepTest {
 protected:
  // Each undo, then the same step done again.
  std::vector<Undo> undos() {
    using T = SleepUndoTest;
    return {{"light", [](T& t) { t.pullLight(); }, [](T& t) { t.pullLight(); }},
            {"blanket", [](T& t) { t.uncover(); }, [](T& t) { t.cover(); }},
            {"pacifier", [](T& t) { t.tapThumb(2); }, [](T& t) { t.tapThumb(2); }}};
  }
};

TEST_F(SleepUndoTest, EachUndoTakesBackItsQuarterAndAllTheRocking) {
  for (const Undo& u : undos()) {
    SCOPED_TRACE(u.step);
    openSleep();
    threeSteps();
    rock(12);
    EXPECT_FLOAT_EQ(bar(), 90);
    u.undo(*this);
    EXPECT_FLOAT_EQ(bar(), 50);
    rock(4);
    EXPECT_FLOAT_EQ(bar(), 50) << "no rocking while a step is undone";
    u.redo(*this);
    EXPECT_FLOAT_EQ(bar(), 75);
    rock(20);
    EXPECT_FALSE(sleep->asleep);
    rock(1);
    EXPECT_TRUE(sleep->asleep);
    pf::sceneManager().end();
  }
}

// Swings of a full bar keep the baby asleep and add nothing that an undo
// would take back too.
TEST_F(SleepUndoTest, AnUndoWakesTheSleepingBabyAndLeavesTheOtherStepsOnTheBar) {
  for (const Undo& u : undos()) {
    SCOPED_TRACE(u.step);
    openSleep();
    threeSteps();
    rock(21 + 10);
    ASSERT_TRUE(sleep->asleep);
    u.undo(*this);
    EXPECT_FLOAT_EQ(bar(), 50);
    EXPECT_FALSE(sleep->asleep);
    EXPECT_TRUE(heard("stop Baby_Sleeping.mp3"));
    EXPECT_FALSE(sleep->zzzz_particle->isVisible());
    u.redo(*this);
    rock(21);
    EXPECT_TRUE(sleep->asleep);
    EXPECT_EQ(countOf("sound Babys Finally gone to sleep,Thanks to you.mp3"), 2);
    // Asleep again: the next arrow pulses once, not twice over.
    EXPECT_EQ(sleep->next_button->numberOfRunningActions(), 1);
    pf::sceneManager().end();
    sounds.clear();
  }
}

// --- the pacifier ----------------------------------------------------------------------------

TEST_F(SleepTest, APacifierCheersTheBabyUpAndSwappingItAddsNothing) {
  openSleep();
  seconds(9.8);
  EXPECT_FALSE(heard("loop Baby_Cry 2 time reapet.mp3"));
  seconds(0.3);
  EXPECT_TRUE(heard("loop Baby_Cry 2 time reapet.mp3"));
  EXPECT_TRUE(sleep->is_crying);
  EXPECT_FALSE(reactionSince(0)) << "no reactions before the first pacifier";

  tapThumb(2);
  EXPECT_TRUE(heard("stop Baby_Cry 2 time reapet.mp3"));
  EXPECT_FALSE(sleep->is_crying);
  EXPECT_TRUE(reactionSince(0));
  EXPECT_FLOAT_EQ(bar(), 25);
  size_t soundsBefore = sounds.size(), animationsBefore = animations.size();
  seconds(6.1);
  EXPECT_TRUE(reactionSince(animationsBefore)) << "a reaction every 3 s";
  EXPECT_EQ(sounds.size(), soundsBefore) << "silent while the pacifier is in";

  tapThumb(4);
  EXPECT_FLOAT_EQ(bar(), 25);
  EXPECT_EQ(sleep->which_PecifierApply, 4);
  tapThumb(4);
  EXPECT_FLOAT_EQ(bar(), 0);
  EXPECT_EQ(sleep->which_PecifierApply, 0);
  EXPECT_EQ(animations.back(), "Cry");
  EXPECT_EQ(countOf("loop Baby_Cry 2 time reapet.mp3"), 2);
}

// The Zs go with the pacifier, as with the light and the blanket. The baby
// wakes up crying, heard and seen, with no reaction or its sound over the
// cry, until a pacifier is given again.
TEST_F(SleepTest, ThePacifierOutOfTheSleepingBabyHidesTheZsAndWakesItCrying) {
  openSleep();
  threeSteps();
  rock(21);
  ASSERT_TRUE(sleep->asleep);
  ASSERT_TRUE(sleep->zzzz_particle->isVisible());
  size_t mark = animations.size(), heardMark = sounds.size();
  tapThumb(2);
  EXPECT_FALSE(sleep->zzzz_particle->isVisible());
  EXPECT_FALSE(sleep->asleep);
  EXPECT_TRUE(heard("stop Baby_Sleeping.mp3"));
  EXPECT_TRUE(heard("loop Baby_Cry 2 time reapet.mp3"));
  int disagree = 0;
  for (int k = 0; k < framesIn(7); ++k) {
    frames(1);
    pf::TrackEntry* entry = sleep->baby_skeleton->getState().current(BodyAnimationTrack);
    bool crying = entry && entry->animation && entry->animation->name == "Cry";
    std::vector<std::string> loops = pf::sound().loopsPlaying();
    bool cryHeard =
        std::find(loops.begin(), loops.end(), "Baby_Cry 2 time reapet.mp3") != loops.end();
    disagree += crying != cryHeard || !crying;
  }
  EXPECT_EQ(disagree, 0) << "frames without the crying face and the cry";
  EXPECT_FALSE(reactionSince(mark));
  for (size_t k = heardMark; k < sounds.size(); ++k)
    EXPECT_EQ(sounds[k].rfind("sound Baby_", 0), std::string::npos) << sounds[k];
  tapThumb(4);
  EXPECT_TRUE(reactionSince(mark)) << "a pacifier cheers the baby up again";
}

TEST_F(SleepTest, ASleepingBabyWhosePacifierIsSwappedSleepsOn) {
  openSleep();
  threeSteps();
  rock(21);
  size_t mark = animations.size();
  tapThumb(4);
  seconds(4);
  EXPECT_TRUE(sleep->asleep);
  EXPECT_FALSE(heard("stop Baby_Sleeping.mp3"));
  EXPECT_FALSE(reactionSince(mark));
  EXPECT_FLOAT_EQ(bar(), 100);
}

// --- the voice -------------------------------------------------------------------------------

TEST_F(SleepTest, APromptNeverNamesADoneStepAndNoneFollowsTheSleep) {
  openSleep();
  seconds(0.6);
  EXPECT_TRUE(heard("sound Babys really tired anhd wants to sleep,Can you help the baby.mp3"));
  seconds(10);
  EXPECT_EQ(promptsHeard(), 1) << "the first prompt 10 s after the opening";
  for (int k = 0; k < 60; ++k) sleep->Random_VoiceOver();
  for (const char* voice : PromptVoices) EXPECT_TRUE(heard(voice)) << voice;

  threeSteps();
  tapThumb(1);  // a toy
  sounds.clear();
  for (int k = 0; k < 60; ++k) sleep->Random_VoiceOver();
  EXPECT_EQ(countOf("sound Let's rock the cradle to make the baby sleep.mp3"), 60);

  rock(21);
  sounds.clear();
  seconds(25);
  EXPECT_EQ(promptsHeard(), 0);
  uncover();
  cover();
  seconds(25);
  EXPECT_EQ(promptsHeard(), 0) << "not even after an undo";
}

// --- the cradle and the blanket --------------------------------------------------------------

TEST_F(SleepTest, TheCradleFollowsTheFingerBetweenItsStopsAndComesBackToRest) {
  openSleep();
  down({400, 650});
  move({420, 650});
  EXPECT_FLOAT_EQ(sleep->Bed->positionX(), 410);
  move({500, 650});
  EXPECT_FLOAT_EQ(sleep->Bed->positionX(), 437);
  move({300, 650});
  EXPECT_FLOAT_EQ(sleep->Bed->positionX(), 367);
  EXPECT_EQ(countOf("sound cradle swing sound.mp3"), 1) << "the swing rests 0.66 s";
  seconds(0.7);
  move({320, 650});
  EXPECT_EQ(countOf("sound cradle swing sound.mp3"), 2);
  up({320, 650});
  seconds(0.1);
  float onItsWayBack = sleep->Bed->positionX();
  ASSERT_LT(onItsWayBack, 390);
  down({400, 650});  // the cradle is on its way back: not taken
  move({430, 650});
  EXPECT_FLOAT_EQ(sleep->Bed->positionX(), onItsWayBack) << "a taken cradle follows by 30";
  up({430, 650});
  seconds(0.3);
  EXPECT_FLOAT_EQ(sleep->Bed->positionX(), 390);
  down({400, 120});  // over the panel
  move({430, 120});
  up({430, 120});
  EXPECT_FLOAT_EQ(sleep->Bed->positionX(), 390);
}

// Drawn, the cradle rolls on its rocker: tipped right of its rest and left
// of it, with the rocker's low point kept on the floor. Its box, the
// blanket's and the toy's, and where a touch lands on the cradle, are those
// of the upright cradle at that x.
TEST_F(SleepTest, TheRockedCradleTipsOnItsRockerInDrawingOnlyAndIsTouchedAsUpright) {
  openSleep();
  tapThumb(1);
  seconds(0.6);
  Cradle* bed = sleep->Bed;
  const pf::Rect bedAtRest = bed->boundingBox(), blanketAtRest = sleep->blanket->boundingBox(),
                 toyAtRest = sleep->toy_in_bed->boundingBox();
  const pf::Vec2 lowPoint{389, 14};  // the rocker's middle, on the floor at rest
  auto drawnLowPoint = [&] {
    return (bed->tiltInParent() * bed->drawToParentTransform()).apply(lowPoint);
  };
  const pf::Vec2 floorAtRest = drawnLowPoint();
  EXPECT_EQ(bed->tilt(), 0);

  struct Case {
    float finger, x;
    bool clockwise;
  };
  down({400, 650});
  for (Case c : {Case{500, 437, true}, Case{420, 410, true}, Case{300, 367, false}}) {
    move({c.finger, 650});
    SCOPED_TRACE(c.x);
    ASSERT_FLOAT_EQ(bed->positionX(), c.x);
    EXPECT_EQ(bed->tilt() > 0.5f, c.clockwise);
    EXPECT_EQ(bed->tilt() < -0.5f, !c.clockwise);
    float shift = c.x - 390;
    EXPECT_NEAR(drawnLowPoint().x, floorAtRest.x, 1) << "the rocker rolls, it does not slide";
    EXPECT_NEAR(drawnLowPoint().y, floorAtRest.y, 3) << "a turn of under 7 degrees lifts it less";
    pf::Rect box = bed->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, bedAtRest.origin.x + shift);
    EXPECT_FLOAT_EQ(box.origin.y, bedAtRest.origin.y);
    EXPECT_FLOAT_EQ(box.size.width, bedAtRest.size.width);
    EXPECT_FLOAT_EQ(box.size.height, bedAtRest.size.height);
    EXPECT_EQ(sleep->blanket->boundingBox(), blanketAtRest);
    EXPECT_EQ(sleep->toy_in_bed->boundingBox(), toyAtRest);
    pf::Vec2 onBed = bed->convertToNodeSpace({400, 650});
    EXPECT_NEAR(onBed.x, (400 - box.origin.x) / bed->scaleX(), 0.01f);
    EXPECT_NEAR(onBed.y, (650 - box.origin.y) / bed->scaleY(), 0.01f);
  }
  EXPECT_GT(std::fabs(bed->tilt()), 3) << "a tilt that shows";
  up({300, 650});
  seconds(0.4);
  EXPECT_EQ(bed->tilt(), 0) << "upright again at rest";
}

TEST_F(SleepTest, OnlyStrokesOfTheRightLengthCoverAndUncover) {
  struct Case {
    float dy;
    bool acts;
  };
  const Case ups[] = {{20, false}, {21, true}, {119, true}, {120, false}, {-40, false}};
  for (const Case& c : ups) {
    SCOPED_TRACE(c.dy);
    openSleep();
    stroke({380, 250}, c.dy);
    EXPECT_EQ(sleep->covered, c.acts);
    pf::sceneManager().end();
  }
  // A wobble of up to 20 never uncovers; nor does a drag more sideways
  // than down.
  struct Pull {
    pf::Vec2 by;
    bool acts;
  };
  const Pull downs[] = {{{0, -3}, false},   {{0, -20}, false}, {{0, -21}, true},
                        {{0, -49}, true},   {{0, -50}, false}, {{0, 10}, false},
                        {{30, -25}, false}, {{20, -25}, true}};
  for (const Pull& c : downs) {
    SCOPED_TRACE(testing::Message() << c.by.x << ", " << c.by.y);
    openSleep();
    cover();
    down({380, 470});
    move(pf::Vec2{380, 470} + c.by);
    up(pf::Vec2{380, 470} + c.by);
    EXPECT_EQ(sleep->covered, !c.acts);
    pf::sceneManager().end();
  }
}

// Every page of the panel shows its thumbnails at one size, the first one
// from the start.
TEST_F(SleepTest, EveryPageOfThePanelHasOneSize) {
  openSleep();
  pf::Vec2 first{sleep->thumbs[1]->scaleX(), sleep->thumbs[1]->scaleY()};
  tap(at(sleep->page_forward));
  seconds(1.0);
  EXPECT_FLOAT_EQ(sleep->thumbs[6]->scaleX(), first.x);
  EXPECT_FLOAT_EQ(sleep->thumbs[6]->scaleY(), first.y);
  tap(at(sleep->page_back));
  seconds(1.0);
  EXPECT_FLOAT_EQ(sleep->thumbs[1]->scaleX(), first.x);
  EXPECT_FLOAT_EQ(sleep->thumbs[1]->scaleY(), first.y);
}

// With the three steps done the hand shows the rocking across the blanket;
// a finger that follows it, wobbling, rocks the cradle and undoes nothing.
TEST_F(SleepTest, AFingerFollowingTheRockingHandNeverUncovers) {
  openSleep();
  threeSteps();
  seconds(1.0);
  float before = bar();
  pf::Vec2 from{250, 400};
  down(from);
  for (int k = 1; k <= 60; ++k) {
    float wobble = float((k * 7) % 9) - 4;  // -4 to 4 points
    move(from + pf::Vec2{float(k) * 4, wobble - 4});
    frames(1);
  }
  up(from + pf::Vec2{240, 0});
  seconds(1.1);
  EXPECT_TRUE(sleep->covered);
  EXPECT_FALSE(sleep->blanket_open);
  EXPECT_EQ(countOf("sound bed-sheet pull.mp3"), 1) << "the cover's only";
  EXPECT_GE(bar(), before);
}

// The stroke rests input while the finger is still down, so that its end
// never comes: the cradle it held is let go all the same, and the next
// touch, wherever it begins, does not carry the cradle along.
TEST_F(SleepTest, ACoverThatBeganOnTheCradleLetsGoOfIt) {
  openSleep();
  stroke(at(sleep->blanket, 0.5f, 0.35f), 40);  // the end is lost to the rest
  EXPECT_TRUE(sleep->covered);
  EXPECT_FALSE(sleep->rocking);
  seconds(1.1);
  EXPECT_FLOAT_EQ(sleep->Bed->positionX(), 390);
  down(at(sleep->thumbs[3]));
  move(at(sleep->thumbs[3]) + pf::Vec2{60, 0});
  up(at(sleep->thumbs[3]) + pf::Vec2{60, 0});
  EXPECT_FLOAT_EQ(sleep->Bed->positionX(), 390);
}

// --- the light and the toys ------------------------------------------------------------------

TEST_F(SleepTest, ThePullCordTogglesTheLightOncePerSecondByItsKnobOnly) {
  openSleep();
  tap(at(sleep->light_switch, 0.5f, 0.5f));  // the cord above the knob
  EXPECT_EQ(sleep->light_switch->opacity(), 255);
  tap(at(sleep->light_switch, 0.5f, 0.05f));
  EXPECT_EQ(sleep->light_switch->opacity(), 254);
  seconds(0.5);
  tap(at(sleep->light_switch, 0.5f, 0.05f));
  EXPECT_EQ(sleep->light_switch->opacity(), 254) << "the last pull is still settling";
  EXPECT_EQ(sleep->light_switch->position(), (pf::Vec2{708, 830}));
  seconds(0.6);
  EXPECT_EQ(sleep->dark_overlay->opacity(), 255);
  tap(at(sleep->light_switch, 0.5f, 0.05f));
  seconds(0.3);
  EXPECT_EQ(sleep->light_switch->opacity(), 255);
  EXPECT_EQ(sleep->dark_overlay->opacity(), 0);
  EXPECT_TRUE(heard("sound light on.mp3"));
  EXPECT_TRUE(heard("sound light off.wav"));
}

TEST_F(SleepTest, AToyGoesIntoTheCradleAndRattlesThereOnceASecond) {
  openSleep();
  tapThumb(1);
  EXPECT_TRUE(sleep->toy_in_bed->isVisible());
  EXPECT_EQ(sleep->toy_in_bed->fileName(), "SleepView_Toythumb_1_Use.png");
  EXPECT_FLOAT_EQ(bar(), 0) << "toys give no progress";
  tap(at(sleep->toy_in_bed));
  tap(at(sleep->toy_in_bed));
  EXPECT_EQ(countOf("sound 1. Teddy Tap.mp3"), 1);
  seconds(1.1);
  tapThumb(3);
  EXPECT_EQ(sleep->toy_in_bed->fileName(), "SleepView_Toythumb_2_Use.png");
  tap(at(sleep->toy_in_bed));
  EXPECT_TRUE(heard("sound 2. toy shaker.mp3"));
  tapThumb(3);
  EXPECT_FALSE(sleep->toy_in_bed->isVisible());
  EXPECT_EQ(sleep->toy_index, 0);
}

}  // namespace
