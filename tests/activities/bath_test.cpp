// The bath, played by touches: the soap, the shampoo and the hair, the
// shower and the drain, the towel and the completion, the toys, the baby's
// reaction draw and the way out.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "activities/activity_fixture.h"
#include "activities/bath_care/bath_view.h"
#include "menus/choose_the_character.h"
#include "toolkit/effects.h"

namespace {

using testing_support::ActivityTest;

// The pictures that the bath's touches hit, at the sizes they are exported
// at, so that boxes meet as in play.
const char* const BathPictures[] = {
    "Soap_thumb.png",        "Soap_Use.png",
    "Soap_thumb2.png",       "shampoo_thumb.png",
    "shampoo_use.png",       "New_Soa_bubble.png",
    "shampoo_bubble-hd.png", "BathView_ShampooRub.png",
    "BathView_Dry.png",      "bath_water_drops.png",
    "BathWaterTap_OFF.png",  "BathWaterTap_ON.png",
    "bath_TowlThumb.png",    "bath_TowlUse.png",
    "LF_BabyButton.png",     "Common_back.png",
    "BathViewToy_1.png",     "BathViewToy_2.png",
    "BathViewToy_3.png",     "BathViewToy_4.png",
    "BathViewToy_5.png",     "BathViewToy_Use1.png",
    "BathViewToy_Use2.png",  "BathViewToy_Use3.png",
    "BathViewToy_Use4.png",  "BathViewToy_Use5.png",
};

// The bones, slots and animations that the bath asks of a baby.
const char* const BathNeeds[] = {
    "tounge",      "Hair",        "body",       "bone13",        "bone22",  "bone7",
    "bone9",       "bone34",      "Face",       "L_Ear",         "R_Ear",   "L_Hand_1",
    "L_Hand_2",    "L_Hand_3",    "R_Hand_1",   "R_Hand_2",      "R_H_1",   "L_Leg_1",
    "L_Leg_2",     "Nose_Bubble", "L_Eye_Ball", "R_Eye_ball",    "Idle_EB", "Soap_Step_1",
    "Soap_Step_2", "Soap_Step_3", "Shampoo",    "Shower_Step_3", "Clap",    "Clap_EB"};

class BathTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    for (const char* name : BathPictures) ASSERT_TRUE(sizeAsDrawn(name)) << name;
  }

  Bath_View* openBath(int baby = 1) {
    WhichBaby = baby;
    Which_Level = 1;
    pf::Handle<pf::Scene> scene = Bath_View::createScene();
    enter(scene);
    frames(1);  // the pictures on the baby take their bones' places
    bath = runningLayer<Bath_View>();
    return bath;
  }

  // The soap in the finger goes over every bubble: the probe that lathers
  // lies 370 to the left of and 100 below the finger.
  void soapTheBaby() {
    down(on(bath->soap_tool));
    for (int k = 1; k <= Bath_View::SoapBubbleCount; ++k)
      move(bath->soap_bubbles[k]->position() + pf::Vec2{370, 100});
    up(bath->soap_bubbles[Bath_View::SoapBubbleCount]->position() + pf::Vec2{370, 100});
    seconds(0.3);
  }

  // The bottle rides 40 above the finger; its box meets the hair's pour spot.
  void pourShampoo() {
    down(on(bath->shampoo_bottle));
    move({409, 560});
    move({409, 590});
    up({409, 590});
    seconds(2.6);
  }

  void rubTheHair(int strokes) {
    down({380, 582});
    for (int i = 0; i < strokes; ++i) move({375.0f + float(i % 2) * 10, 582});
    up({380, 582});
  }

  void tapShower() { tap({75, 355}); }

  void tapAToy() { tap(on(bath->toy_icons[2])); }

  void drainTheTub() {
    tap(on(bath->drain_tap));
    seconds(0.6);  // the towel slides in
  }

  void playToTheTowel() {
    soapTheBaby();
    pourShampoo();
    rubTheHair(3);
    tapShower();
    drainTheTub();
  }

  // With the towel in the finger: two strokes over the drop's place.
  void strokeDrop(int k) {
    pf::Vec2 p = bath->water_drops[k]->position() + pf::Vec2{370, 120};
    move(p);
    move(p + pf::Vec2{1, 0});
  }

  int visibleDirt() const {
    int n = 0;
    for (int i = 1; i <= Bath_View::DirtCount; ++i) n += bath->dirt_patches[i]->isVisible();
    return n;
  }

  float bar() const { return runningBar()->percentage(); }
  pf::ProgressBar* runningBar() const {
    for (const pf::Handle<pf::Node>& child : bath->children())
      if (auto* b = dynamic_cast<pf::ProgressBar*>(child.get())) return b;
    return nullptr;
  }

  Bath_View* bath = nullptr;
};

TEST_F(BathTest, EveryBabyCarriesWhatTheBathAsksOf) {
  for (int baby = 1; baby <= 4; ++baby) {
    SCOPED_TRACE(baby);
    missing.clear();
    openBath(baby);
    frames(2);
    for (const char* need : BathNeeds) EXPECT_EQ(missing.count(need), 0u) << need;
    pf::sceneManager().end();
  }
}

TEST_F(BathTest, TheBathStandsReadyWhenTheChildArrives) {
  openBath();
  EXPECT_EQ(visibleDirt(), 9);
  for (int k = 1; k <= Bath_View::SoapBubbleCount; ++k)
    EXPECT_EQ(bath->soap_bubbles[k]->opacity(), 0);
  for (int k = 1; k <= Bath_View::DropCount; ++k) EXPECT_FALSE(bath->water_drops[k]->isVisible());
  EXPECT_FALSE(bath->next_button->isVisible());
  EXPECT_EQ(bar(), 0);
  EXPECT_EQ(bath->drain_tap->opacity(), 254);
  EXPECT_GT(bath->towel_thumb->positionX(), 768);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_FALSE(heard("sound The baby needs a bath,Can you help him.mp3"));
  seconds(1.0);
  EXPECT_TRUE(heard("sound The baby needs a bath,Can you help him.mp3"));
}

TEST_F(BathTest, TheSoapLathersEachBubbleItGoesOverOnce) {
  openBath();
  down(on(bath->soap_tool));
  EXPECT_TRUE(heard("sound Apply some soap.mp3"));
  pf::Vec2 first = bath->soap_bubbles[1]->position() + pf::Vec2{370, 100};
  move(first);
  EXPECT_EQ(bath->soap_bubbles[1]->opacity(), 255);
  EXPECT_TRUE(started("Soap_Step_1"));
  int lathered = bath->lathered_count;
  EXPECT_GE(lathered, 1);
  EXPECT_FLOAT_EQ(bar(), 0.5f * float(lathered));
  move(first);
  EXPECT_EQ(bath->lathered_count, lathered) << "a lathered bubble counts once";
  up(first);
  frames(1);
  EXPECT_TRUE(started("Soap_Step_3"));

  seconds(0.3);
  soapTheBaby();
  EXPECT_EQ(bath->lathered_count, Bath_View::SoapBubbleCount);
  EXPECT_FLOAT_EQ(bar(), 35);
  // After the 65th bubble the bottle pulses, as shampoo is the next step.
  EXPECT_NE(bath->shampoo_bottle->actionByTag(EffectActionTag), nullptr);
}

TEST_F(BathTest, APourAndThreeRubsRaiseAllTheShampoo) {
  openBath();
  down(on(bath->shampoo_bottle));
  EXPECT_TRUE(heard("sound Apply some shampoo.mp3"));
  move({409, 590});
  EXPECT_FALSE(pf::events().isEnabled()) << "input rests while the bottle pours";
  seconds(2.4);
  EXPECT_FALSE(pf::events().isEnabled());
  EXPECT_EQ(countOf("sound shampoo  drop.mp3"), 3);
  seconds(0.2);
  ASSERT_TRUE(pf::events().isEnabled());
  seconds(3.5);  // the first pour's line keeps the background busy for 6 s

  rubTheHair(2);
  EXPECT_EQ(bath->shampoo_count, 0);
  rubTheHair(1);
  EXPECT_EQ(bath->shampoo_count, Bath_View::ShampooBubbleCount);
  EXPECT_FLOAT_EQ(bar(), 25);
  EXPECT_EQ(countOf("sound Hmmm love that Fregrance.mp3"), 1);
  frames(1);
  EXPECT_TRUE(started("Shampoo"));
  rubTheHair(2);
  EXPECT_FLOAT_EQ(bar(), 25);
}

TEST_F(BathTest, TheDrainWaitsForTheShowerAfterSoapOrShampoo) {
  openBath();
  soapTheBaby();
  pourShampoo();
  EXPECT_EQ(bath->drain_tap->opacity(), 255) << "soap lathered while the bottle was out";
  drainTheTub();
  EXPECT_FALSE(bath->drained) << "the soap must be rinsed off first";

  tapShower();
  EXPECT_TRUE(bath->shower_on);
  EXPECT_EQ(bath->dirt_wash_due, Bath_View::DirtWashed);
  seconds(2.1);
  for (int i = 1; i <= Bath_View::DirtCount; ++i) EXPECT_EQ(bath->dirt_patches[i]->opacity(), 0);
  float before = bar();
  drainTheTub();
  EXPECT_TRUE(bath->drained);
  EXPECT_TRUE(heard("sound Let's empty the bath tub now.mp3"));
  EXPECT_TRUE(heard("stop Shower.mp3"));
  seconds(0.5);
  EXPECT_FLOAT_EQ(bar(), before + 25);
  EXPECT_EQ(bath->towel_thumb->position(), at({680, 558}));
  EXPECT_EQ(bath->soap_tool->opacity(), 254);
  EXPECT_EQ(bath->shampoo_bottle->opacity(), 254);
  // The drain ended the running shower: its tap shows off, and stays so.
  EXPECT_FALSE(bath->shower_on);
  EXPECT_EQ(bath->tap_overlay->fileName(), "Bath_tap_Off.png");
  tapShower();
  EXPECT_FALSE(bath->shower_on) << "the tap does nothing once drained";
  EXPECT_EQ(bath->tap_overlay->fileName(), "Bath_tap_Off.png");
  EXPECT_EQ(countOf("loop Shower.mp3"), 1);
}

TEST_F(BathTest, TheTowelDriesADropInTwoStrokesAndTheFifteenthEndsTheBath) {
  openBath();
  playToTheTowel();
  down(on(bath->towel_thumb));
  ASSERT_EQ(bath->tool_in_hand, Bath_View::TowelTool);
  pf::Vec2 p = bath->water_drops[1]->position() + pf::Vec2{370, 120};
  move(p);
  EXPECT_EQ(bath->water_drops[1]->opacity(), 127);
  move(p);
  EXPECT_EQ(bath->water_drops[1]->opacity(), 0);
  for (int k = 1; k <= Bath_View::DropCount && !bath->bath_complete; ++k) strokeDrop(k);
  ASSERT_TRUE(bath->bath_complete);
  EXPECT_EQ(bath->dried_drops, Bath_View::DropCount);
  EXPECT_TRUE(bath->next_button->isVisible());
  EXPECT_TRUE(isViewComplete[1]);
  EXPECT_TRUE(heard("sound Babys really feeling good,done with the shower,Thank you.mp3"));
  EXPECT_TRUE(started("Clap_EB"));
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(0.55);
  EXPECT_TRUE(pf::events().isEnabled());
  seconds(0.5);
  EXPECT_TRUE(heard("sound phase_particle.mp3"));
  EXPECT_FLOAT_EQ(bar(), 100);
}

// The towel's prompt waits 1 s after the pick; a child who dries every drop
// sooner hears the thanks and no prompt to wipe after it.
TEST_F(BathTest, NoPromptToWipeAfterTheBabyIsDry) {
  openBath();
  playToTheTowel();
  down(on(bath->towel_thumb));
  seconds(0.3);
  for (int k = 1; k <= Bath_View::DropCount && !bath->bath_complete; ++k) strokeDrop(k);
  up(on(bath->towel_thumb));
  ASSERT_TRUE(bath->bath_complete);
  ASSERT_FALSE(heard("sound Wipe the baby properly.mp3"));
  seconds(3.0);
  EXPECT_FALSE(heard("sound Wipe the baby properly.mp3"));
  EXPECT_EQ(countOf("sound Baby_Clap & Clap_EB.mp3"), 2) << "the claps still come";
}

// The arrow works 0.55 s after the last drop, the burst is due at 1.0 s.
TEST_F(BathTest, AQuickTapOnTheArrowStillShowsTheEarnedBurst) {
  openBath();
  playToTheTowel();
  down(on(bath->towel_thumb));
  for (int k = 1; k <= Bath_View::DropCount && !bath->bath_complete; ++k) strokeDrop(k);
  up(on(bath->towel_thumb));
  ASSERT_TRUE(bath->bath_complete);
  seconds(0.6);
  leaveBeforeTheBurst(Bath_Particle, on(bath->next_button));
}

// Sad mode lasts through the bath; a touch ends it only once the bath is done.
TEST_F(BathTest, ATouchCheersTheSadBabyUpOnlyOnceTheBathIsDone) {
  openBath();
  bath->Sad_Json_Animation();
  tap({384, 800});
  EXPECT_TRUE(bath->is_sad);
  playToTheTowel();
  down(on(bath->towel_thumb));
  for (int k = 1; k <= Bath_View::DropCount && !bath->bath_complete; ++k) strokeDrop(k);
  up({384, 800});
  ASSERT_TRUE(bath->bath_complete);
  bath->Cry_Animation_Play();
  seconds(0.6);
  tap({384, 800});
  EXPECT_FALSE(bath->is_sad);
  EXPECT_TRUE(heard("stop Baby_Cry 2 time reapet.mp3"));
}

// A drop dried while the drained tub's share is still filling in counts too.
TEST_F(BathTest, ADropDriedWhileTheDrainFillsStillCounts) {
  openBath();
  soapTheBaby();
  pourShampoo();
  rubTheHair(3);
  tapShower();
  float before = bar();
  tap(on(bath->drain_tap));
  seconds(0.2);
  down(on(bath->towel_thumb));
  strokeDrop(1);
  int dried = bath->dried_drops;
  ASSERT_GE(dried, 1);
  seconds(1.0);
  EXPECT_FLOAT_EQ(bar(), before + 25 + float(dried));
}

TEST_F(BathTest, ToysFloatInTurnAndAnEmptySlotAsksForNoSound) {
  openBath();
  for (int toy = 1; toy <= 4; ++toy) tap(on(bath->toy_icons[toy]));
  EXPECT_EQ(bath->floating_toy_numbers[1], 4) << "the fourth toy takes the first slot";
  EXPECT_EQ(bath->floating_toy_numbers[2], 2);
  EXPECT_EQ(bath->floating_toys[1]->fileName(), "BathViewToy_Use4.png");
  EXPECT_EQ(countOf("sound Toy put in Water.mp3"), 4);
  seconds(1.1);
  EXPECT_TRUE(heard("sound Give the baby some toys to play.mp3"));
  seconds(3.0);  // the squeaks wait while the line is said
  tap(on(bath->floating_toys[2]));
  EXPECT_TRUE(heard("sound Bathview_Toy_SFX2.mp3"));

  pf::sceneManager().end();
  sounds.clear();
  openBath();
  tap(on(bath->toy_icons[1]));
  seconds(0.5);
  tap(on(bath->floating_toys[3]));  // never filled
  EXPECT_EQ(missing.count("Bathview_Toy_SFX0.mp3"), 0u);
  EXPECT_EQ(bath->floating_toys[3]->actionByTag(EffectActionTag) != nullptr, true);
}

int logged(const std::string& text, const char* prefix) {
  int n = -1;
  std::sscanf(text.c_str() + std::string(prefix).size(), "%d", &n);
  return n;
}

// Every tenth step and then every ninth draws from 8 to 15.
TEST_F(BathTest, TheBathBabyDrawsWideOnTheTenthStepAndEveryNinthAfter) {
  openBath();
  logs.clear();
  std::set<int> wide;
  for (int step = 1; step <= 400; ++step) {
    bath->Random_Json_Animation();
    if (step >= 10 && (step - 10) % 9 == 0) wide.insert(bath->seq_animation_play);
  }
  EXPECT_EQ(wide, (std::set<int>{8, 9, 10, 11, 12, 13, 14, 15}));
  std::vector<int> counters, indexes;
  for (const auto& line : logs) {
    if (line.text.rfind("left_right_animation => ", 0) == 0)
      counters.push_back(logged(line.text, "left_right_animation => "));
    if (line.text.rfind("seq_animation_play => ", 0) == 0)
      indexes.push_back(logged(line.text, "seq_animation_play => "));
  }
  ASSERT_GE(counters.size(), 20u);
  EXPECT_EQ(indexes.front(), 1);
  EXPECT_EQ(std::vector<int>(counters.begin(), counters.begin() + 20),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

// Whatever a reaction step draws (an extra, or an index with no animation),
// the track ends in three idles, a blink and three idles.
TEST_F(BathTest, EveryReactionEndsInThreeIdlesEachSideOfABlink) {
  openBath();
  const std::vector<std::string> tail{"Idle", "Idle", "Idle", "Idle_EB", "Idle", "Idle", "Idle"};
  for (int step = 1; step <= 30; ++step) {
    bath->Random_Json_Animation();
    std::vector<std::string> queue;
    for (pf::TrackEntry* e = bath->baby_skeleton->getState().current(BodyAnimationTrack); e;
         e = e->next.get())
      queue.push_back(e->animation ? e->animation->name : "");
    ASSERT_GE(queue.size(), tail.size()) << "step " << step;
    EXPECT_EQ(std::vector<std::string>(queue.end() - long(tail.size()), queue.end()), tail)
        << "step " << step;
  }
}

// Whatever keeps the background busy while the child soaps (the toy line,
// the first pour's line, a quick soap), the soap steps end in their last pose
// with the reactions back, and the shower takes the mud off with the foam.
TEST_F(BathTest, LatheringAlwaysEndsTheSoapStepsAndWashesTheDirt) {
  enum Before { ToyTap, FirstPour, Nothing };
  const struct {
    const char* what;
    Before before;
  } cases[] = {
      {"a toy tap just before", ToyTap},
      {"the first pour just before", FirstPour},
      {"nothing before", Nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openBath();
    if (c.before == ToyTap) tapAToy();
    if (c.before == FirstPour) pourShampoo();
    soapTheBaby();
    frames(1);
    EXPECT_TRUE(started("Soap_Step_3"));
    EXPECT_TRUE(bath->isScheduled(&BabyActivityView::Random_Json_Animation)) << "reactions back";
    EXPECT_EQ(bath->dirt_wash_due, Bath_View::DirtWashDue);
    if (c.before != FirstPour) pourShampoo();
    tapShower();
    seconds(2.1);
    for (int i = 1; i <= Bath_View::DirtCount; ++i)
      EXPECT_EQ(bath->dirt_patches[i]->opacity(), 0) << "patch " << i;
    pf::sceneManager().end();
    sounds.clear();
    animations.clear();
  }
}

// The shampoo blob rides on the hair: a touch on its middle where it is drawn
// starts the rub, wherever the baby leans.
TEST_F(BathTest, TheShampooIsRubbedWhereItIsDrawn) {
  openBath();
  pourShampoo();
  bath->baby_skeleton->setPosition(bath->baby_skeleton->position() + pf::Vec2{60, -45});
  frames(1);  // the blob follows its bone
  pf::Rect blob = bath->shampoo_blob->boundingBox();
  pf::Vec2 middle = bath->baby_skeleton->convertToWorldSpace({blob.midX(), blob.midY()});
  down(middle);
  EXPECT_EQ(bath->tool_in_hand, Bath_View::HairRub);
}

// One towel at a time, and the one on the rail always comes to its place.
TEST_F(BathTest, TheTowelIsInTheHandOrOnTheRailNeverBoth) {
  openBath();
  soapTheBaby();
  pourShampoo();
  rubTheHair(3);
  tapShower();
  tap(on(bath->drain_tap));
  seconds(0.2);  // the towel is still sliding in
  down(on(bath->towel_thumb));
  ASSERT_EQ(bath->tool_in_hand, Bath_View::TowelTool);
  EXPECT_EQ(bath->towel_thumb->opacity(), 0) << "the rail is empty";
  EXPECT_EQ(bath->towel_tool->opacity(), 255);
  up({600, 500});
  seconds(0.6);
  EXPECT_EQ(bath->towel_thumb->opacity(), 255);
  EXPECT_EQ(bath->towel_thumb->position(), at({680, 558})) << "not left half off screen";
  EXPECT_EQ(bath->towel_tool->position(), ParkedPosition);
}

// A voice that was still to come when the child left is not heard.
TEST_F(BathTest, HomeLeavesForTheChoiceSceneAndTakesNoVoiceAlong) {
  openBath();
  seconds(1.0);
  down(on(bath->shampoo_bottle));  // "Feel Good.mp3" follows in 3 s
  up(on(bath->shampoo_bottle));
  seconds(0.4);
  tap(on(bath->home_button));
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(3.0);
  EXPECT_FALSE(heard("sound Feel Good.mp3"));
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
}

}  // namespace
