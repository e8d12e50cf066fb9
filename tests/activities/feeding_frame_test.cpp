// The feeding scene's frame and the face wipe that ends every meal: what
// each meal says, the 101 rubs, the completion, and the ways out.
#include <string>

#include "activities/activity_scenes.h"
#include "activities/feeding_fixture.h"
#include "toolkit/effects.h"
#include "toolkit/particle_setup.h"

namespace {

using testing_support::FeedingTest;

// Each row ties a meal number, the value openFeeding puts in eating_select, to its three voice
// lines. The names are compared as exact text behind "sound ", so their odd spacing and commas
// matter.
struct MealWords {
  int meal;
  const char* opening;
  const char* wipe;
  const char* closing;
};
const MealWords Words[] = {
    {1, "It's time to feed  the baby with some fresh fruits.mp3", "Wipe the mouth.mp3",
     "Fruits are babys favorite,Thank you for helping the baby.mp3"},
    {2, "Baby loves milk,let's make some.mp3", "Wipe the face.mp3",
     "Babys tummy is full,Thank you so much for your help.mp3"},
    {3, "It's time to feed the baby,Can you help.mp3", "Wipe the baby.mp3",
     "You are great thanks for your help.mp3"},
};

// The meal is done: the smear is full and the tissue comes.
void endTheMeal(Eating_Milk_Fruite_View* view) {
  // The smear is held twice: drt_opacity is the scene's own figure, the slot's alpha is what
  // smear() reads. Both are set to full here, so a test can reach the wipe without playing a meal.
  view->drt_opacity = 1.0f;
  view->baby_skeleton->findSlot("Food_Drt")->colour.a = 1.0f;
  // Callers let at least 0.6 s pass after this before they reach for the tissue.
  view->Tissue_Come();
}

TEST_F(FeedingTest, TheBabySitsWithItsShadowAndTheBarWaitsOffScreen) {
  for (int baby = 1; baby <= 4; ++baby) {
    SCOPED_TRACE(baby);
    openFeeding(Fruit, baby);
    // The copy is the shadow: 5 lower, at opacity 150 of 255, and with its own apron hidden.
    EXPECT_EQ(view->copy_skeleton->position().y, view->baby_skeleton->position().y - 5);
    EXPECT_EQ(view->copy_skeleton->opacity(), 150);
    EXPECT_EQ(view->baby_skeleton->findSlot("Appron")->colour.a, 1);
    EXPECT_EQ(view->copy_skeleton->findSlot("Appron")->colour.a, 0);
    EXPECT_EQ(view->baby_skeleton->findSlot("Nose_Bubble")->colour.a, 0);
    EXPECT_EQ(smear(), 0);
    EXPECT_EQ(view->progress_back->position(), at({-584, 960}));
    EXPECT_FALSE(view->next_button->isVisible());
    pf::sceneManager().end();
  }
  // The message is evaluated only when the check fails, so begin() is never dereferenced on an
  // empty set.
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// Each meal opens, asks for the wipe and thanks in its own words.
TEST_F(FeedingTest, EachMealSpeaksItsOwnLines) {
  for (const MealWords& w : Words) {
    SCOPED_TRACE(w.meal);
    sounds.clear();
    openFeeding(w.meal);
    // The two waits bracket the opening line: silent at 0.95 s, heard by 1.05 s.
    seconds(0.95);
    EXPECT_FALSE(heard(std::string("sound ") + w.opening));
    seconds(0.1);
    EXPECT_TRUE(heard(std::string("sound ") + w.opening));
    endTheMeal(view);
    seconds(0.6);
    EXPECT_TRUE(heard(std::string("sound ") + w.wipe));
    wipeTheFace();
    // No wait comes before this check, because the thanks must start with the move that completes
    // the wipe.
    EXPECT_TRUE(heard(std::string("sound ") + w.closing));
    pf::sceneManager().end();
  }
}

TEST_F(FeedingTest, OneHundredAndOneRubsWipeTheFaceAndCompleteFeeding) {
  openFeeding(Cereal);
  seconds(3);
  endTheMeal(view);
  seconds(0.7);
  int moves = wipeTheFace();
  // wipeTheFace gives up after 500 moves, so a wipe that never completes fails on this count
  // instead of looping forever.
  EXPECT_EQ(moves, 101);
  EXPECT_EQ(countOf("sound tissue rub.mp3"), 1) << "at most one rub sound per 0.55 s";
  EXPECT_EQ(smear(), 0);
  EXPECT_TRUE(view->next_button->isVisible());
  // Index 4 is the Which_Level that openFeeding sets.
  EXPECT_TRUE(isViewComplete[4]);
  EXPECT_EQ(view->tissue_in_hand->opacity(), 254);
  EXPECT_TRUE(heard("sound tool_particle.mp3"));
  // Completion turns input off and it is back within 1.0 s. The burst comes later, between 1.0 and
  // 2.05 s after the last rub.
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(1.0);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_FALSE(heard("sound phase_particle.mp3"));
  seconds(1.05);
  EXPECT_TRUE(heard("sound phase_particle.mp3"));
  // The tissue can still be rubbed about, but the face stays clean.
  down(on(view->tissue_thumb));
  move(at({395, 393}));
  EXPECT_TRUE(view->next_button->isVisible());
  EXPECT_EQ(smear(), 0);
}

TEST_F(FeedingTest, ATissueOffTheFaceWipesNothingAndGoesBackToTheBox) {
  openFeeding(Cereal);
  endTheMeal(view);
  seconds(0.6);
  down(on(view->tissue_thumb));
  // This has to stop the test: with no tissue in hand the smear would stay full anyway, and the
  // check after the move would prove nothing.
  ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::TissueTool);
  EXPECT_EQ(view->tissue_thumb->fileName(), "Eating_tissue_box.png");
  move(at({600, 700}));
  EXPECT_FLOAT_EQ(view->drt_opacity, 1.0f);
  up(at({600, 700}));
  // The tool is released at once, but the tissue needs time to travel, so its parking and the
  // box's picture are checked 0.35 s later.
  EXPECT_EQ(view->which_tool, 0);
  seconds(0.35);
  EXPECT_EQ(view->tissue_in_hand->position(), ParkedPosition);
  EXPECT_EQ(view->tissue_thumb->fileName(), "Eating_tissue_thumb.png");
}

// Sad mode never comes to a baby being wiped: each rub puts it off 120 s.
TEST_F(FeedingTest, EveryRubPutsSadModeOffAndBringsTheReactionsBack) {
  openFeeding(Milk);
  // Starts sad mode directly, which accounts for the single Baby_Sad sound counted at the end.
  view->Sad_Json_Animation();
  endTheMeal(view);
  seconds(0.6);
  down(on(view->tissue_thumb));
  move(at({395, 393}));
  EXPECT_TRUE(view->isScheduled(&BabyActivityView::Random_Json_Animation));
  EXPECT_FALSE(view->isScheduled(&BabyActivityView::Cry_Animation_Play));
  seconds(119);
  // The second rub comes at 119 s, just inside the limit. The next wait brings the total to 238 s,
  // so sad mode would have returned if this rub had not restarted the 120 s.
  move(at({396, 393}));
  seconds(119);
  EXPECT_EQ(countOf("sound Baby_Sad.mp3"), 1);
}

TEST_F(FeedingTest, HomeLeavesAndTheNextArrowPopsOnceShown) {
  openFeeding(Milk);
  seconds(1.0);
  // An accepted tap on the arrow turns input off, as the later tap shows, so input still being on
  // means this one was ignored.
  tap(on(view->next_button));
  EXPECT_TRUE(pf::events().isEnabled()) << "the hidden arrow does nothing";
  endTheMeal(view);
  seconds(0.6);
  wipeTheFace();
  // Input is off for up to a second after the wipe, and an earlier tap would be lost.
  seconds(1.0);
  tap(on(view->next_button));
  EXPECT_NE(view->next_button->actionByTag(EffectActionTag), nullptr);
  EXPECT_TRUE(heard("sound Other button.mp3"));
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(2.1);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);

  openFeeding(Fruit);
  seconds(1.0);
  tap(on(view->home_button));
  seconds(2.1);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
}

// The arrow works 1 s after the last wipe, the completion's burst is due
// 2 s after it: a tap on the arrow (or home) in between shows the burst at
// once, and only once, before the scene goes.
TEST_F(FeedingTest, AFastWayOutStillShowsTheEarnedBurst) {
  for (bool byArrow : {true, false}) {
    SCOPED_TRACE(byArrow ? "next arrow" : "home button");
    openFeeding(Milk);
    seconds(1.0);
    endTheMeal(view);
    seconds(0.6);
    wipeTheFace();
    seconds(1.0);
    // These two checks pin the moment between input coming back and the burst falling due; outside
    // it the tap would test something else.
    ASSERT_TRUE(pf::events().isEnabled());
    ASSERT_FALSE(heard("sound phase_particle.mp3"));
    size_t layerChildren = Eating_Particle->children().size();
    tap(on(byArrow ? view->next_button : view->home_button));
    EXPECT_EQ(countOf("sound phase_particle.mp3"), 1);
    EXPECT_EQ(Eating_Particle->children().size(), layerChildren + 1) << "the burst shows";
    // This runs to 3.1 s after the wipe, past the 2 s at which the burst was due, so a second one
    // would be counted.
    seconds(2.1);
    EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
    EXPECT_EQ(countOf("sound phase_particle.mp3"), 1);
    pf::sceneManager().end();
    // The second pass needs an empty record, or the first pass's burst would fail its checks.
    sounds.clear();
  }
}

TEST_F(FeedingTest, TheBackKeyLeavesAtOnceMidDrag) {
  openFeeding(Cereal);
  seconds(0.5);
  pf::events().keyReleased(pf::KeyBack);
  frames(1);
  EXPECT_NE(runningLayer<Eating_Milk_Fruite_View>(), nullptr) << "not in the first second";
  seconds(2.0);
  // Holding the pack puts a tool in hand, so the key has to leave in the middle of a drag and
  // still end with input on.
  down(on(view->cereal.baby_food_pack));
  ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::BabyFoodPack);
  pf::events().keyReleased(pf::KeyBack);
  seconds(1.1);  // the iris
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
  EXPECT_TRUE(pf::events().isEnabled());
}

// While the cutting board is open a touch's start is the board's alone.
TEST_F(FeedingTest, ATouchStartIsIgnoredWhileTheBoardOwnsTheTouches) {
  openFeeding(Milk);
  seconds(3);
  view->Sad_Json_Animation();
  // The flag alone stands for an open board; none is created here. Sad mode is the probe, since a
  // touch the scene accepts ends it, as the last tap shows once the flag is 0.
  back_touch_manage = 1;
  tap(on(view->milk.milk_box));
  tap(on(view->home_button));
  EXPECT_TRUE(view->is_sad);
  EXPECT_EQ(view->which_tool, 0);
  EXPECT_EQ(view->eye_active, 0);
  EXPECT_TRUE(pf::events().isEnabled());
  back_touch_manage = 0;
  tap(at({700, 700}));
  EXPECT_FALSE(view->is_sad);
}

TEST_F(FeedingTest, TheChoiceSceneStartsFeedingForItsNeed) {
  eating_select = Cereal;
  Which_Level = 4;
  // Goes through the general scene factory instead of openFeeding. A spoon that exists shows that
  // eating_select reached the scene and the cereal meal was built.
  enter(createActivityScene(4));
  ASSERT_NE(runningLayer<Eating_Milk_Fruite_View>(), nullptr);
  EXPECT_NE(runningLayer<Eating_Milk_Fruite_View>()->cereal.spoon, nullptr);
}

}  // namespace
