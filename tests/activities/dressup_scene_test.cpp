// The dress-up scene around its wardrobe: what every baby must carry, when
// input is taken, the toys and the spider, the eyes, sad mode and the way
// out.
#include <string>

#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dressup_fixture.h"
#include "menus/choose_the_character.h"
#include "platform/scene/platform.h"
#include "toolkit/builders.h"
#include "toolkit/particle_setup.h"

namespace {

using testing_support::DressupTest;

// Besides every reaction and every item's slots.
const char* const DressupSlots[] = {"diaper", "Nose_Bubble", "L_Eye_Ball", "R_Eye_ball"};
// The first test asks the rig for the length of each of these, and a length above 0 stands for an
// animation that is there and can play.
const char* const DressupAnimations[] = {"Idle_EB", "Idle", "Dress_Up", "Sad", "Sad_EB", "Cry"};

// Each of the four babies has its own rig, while the slot names come from one set of tables. A
// slot lacking in a single rig would leave an item unseen on that baby alone, so every table is
// checked against every rig.
TEST_F(DressupTest, EveryBabyCarriesEveryItemAndAnimation) {
  for (int baby = 1; baby <= 4; ++baby) {
    SCOPED_TRACE(baby);
    openDressup(baby);
    SkeletonAnimation* skeleton = dressup->baby_skeleton;
    const ParticleSetup& names = *Dressup_Particle;
    // The tables are read from 1 up to and including ItemCount, as the items are numbered
    // everywhere in these tests.
    for (int k = 1; k <= Dressup_View::ItemCount; ++k) {
      for (const std::string& slot :
           {names.DiaperSlotNames[k], names.DressSlotNames[k], names.LeftSleeveSlotNames[k],
            names.RightSleeveSlotNames[k], names.SockSlotNames[k], names.ShoeSlotNames[k]})
        EXPECT_NE(skeleton->findSlot(slot), nullptr) << slot;
    }
    for (int k = 1; k <= Dressup_View::PacifierCount; ++k)
      EXPECT_NE(skeleton->findSlot(names.PacifierSlotNames[k]), nullptr) << k;
    for (const char* slot : DressupSlots) EXPECT_NE(skeleton->findSlot(slot), nullptr) << slot;
    for (int i = 1; i <= 10; ++i)
      EXPECT_GT(GetAnimationDuration(skeleton, dressup->reaction_animations[i]), 0) << i;
    for (const char* animation : DressupAnimations)
      EXPECT_GT(GetAnimationDuration(skeleton, animation), 0) << animation;
    // A slot can exist and still be drawn, so finding it above is not enough: its alpha must be 0
    // too.
    EXPECT_EQ(alpha(names.DressSlotNames[1]), 0) << "every item is off on arrival";
    EXPECT_EQ(alpha(names.SockSlotNames[1]), 0);
    pf::sceneManager().end();
  }
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// Keys from 1.0 s, touches from 1.5 s; after a page change neither for 0.4 s.
TEST_F(DressupTest, InputWaitsForTheSceneAndForEachPageChange) {
  // 1.2 s lies between the two starts: keys are already taken, touches not yet. The same tap
  // counts at 1.2 + 0.35 = 1.55 s.
  openDressup(1, 1.2);
  tapOn(dressup->category_thumbs[Socks]);
  EXPECT_FALSE(heard("sound Pick a pair of socks.mp3"));
  seconds(0.35);
  tapOn(dressup->category_thumbs[Socks]);
  EXPECT_TRUE(heard("sound Pick a pair of socks.mp3"));
  // 0.3 s into the 0.4 s rest both the tap and the key must be lost; 0.15 s later, at 0.45 s, the
  // same tap works.
  seconds(0.3);
  tapOn(dressup->category_thumbs[Shoes]);
  pf::events().keyReleased(pf::KeyBack);
  EXPECT_FALSE(heard("sound Pick your favorite choose.mp3"));
  EXPECT_EQ(runningLayer<Dressup_View>(), dressup) << "no key either";
  seconds(0.15);
  tapOn(dressup->category_thumbs[Shoes]);
  EXPECT_TRUE(heard("sound Pick your favorite choose.mp3"));

  pf::sceneManager().end();
  // At 0.9 s the key comes too early and at 0.9 + 0.15 = 1.05 s it is taken, so the early one must
  // be dropped, not kept for later.
  openDressup(1, 0.9);
  pf::events().keyReleased(pf::KeyBack);
  seconds(0.15);
  EXPECT_NE(runningLayer<Dressup_View>(), nullptr) << "the key waits for the iris";
  pf::events().keyReleased(pf::KeyBack);
  seconds(1.1);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
}

TEST_F(DressupTest, TheMusicBoxAndTheTurtlePlayWhenStillAndTheOtherToysAreOnlyToLookAt) {
  openDressup();
  tapOn(dressup->toys[4]);
  tapOn(dressup->toys[4]);
  EXPECT_EQ(countOf("sound girl toy tap.mp3"), 1) << "not while it jumps";
  seconds(0.35);
  tapOn(dressup->toys[4]);
  EXPECT_EQ(countOf("sound girl toy tap.mp3"), 2);

  tapOn(dressup->toys[5]);
  // The turtle is busy longer than the music box: 0.4 s after its tap it still takes none, at 0.4
  // + 0.15 = 0.55 s it does.
  seconds(0.4);
  tapOn(dressup->toys[5]);
  EXPECT_EQ(countOf("sound green toy.mp3"), 1);
  seconds(0.15);
  tapOn(dressup->toys[5]);
  EXPECT_EQ(countOf("sound green toy.mp3"), 2);

  // The turtle's last move runs out before the sounds are cleared, so whatever is heard below
  // comes from the taps in the loop.
  seconds(0.6);
  sounds.clear();
  pf::Rect balloon = dressup->toys[6]->boundingBox();
  for (pf::Vec2 p :
       {on(dressup->toys[1]), on(dressup->toys[2]), on(dressup->toys[3]),
        pf::Vec2{balloon.midX(), balloon.maxY() - 40}, on(dressup->camera), on(dressup->toy_box)})
    tap(p);
  EXPECT_TRUE(sounds.empty());
  // A toy could answer without a sound, so standing still is checked as well.
  for (int n : {1, 2, 3, 6}) EXPECT_EQ(dressup->toys[n]->numberOfRunningActions(), 0) << n;
}

// The scene's age at the checks is 10.5 s (in the air), 12.05 s (home), 21.45 s (still home) and
// 22.45 s (off again). The two sightings away from home lie 11.95 s apart, which fits one bounce
// in twelve seconds.
TEST_F(DressupTest, TheSpiderBouncesOnItsThreadEveryTwelveSeconds) {
  openDressup(1, 10.5);
  pf::Vec2 home = at({50, 944});
  EXPECT_EQ(dressup->spider->positionX(), home.x) << "no jump sideways";
  EXPECT_GT(dressup->spider->positionY(), home.y) << "in the air";
  seconds(1.55);
  EXPECT_EQ(dressup->spider->position(), home);
  seconds(9.4);
  EXPECT_EQ(dressup->spider->position(), home);
  seconds(1.0);
  EXPECT_NE(dressup->spider->position(), home) << "and again";
}

// The panel lies below the line: touches there leave the eyes alone.
TEST_F(DressupTest, OnlyTouchesAboveThePanelTurnTheEyes) {
  // Both touches have the same x, so height alone decides. The low one must come first: once the
  // high one has set the eye's own value, a null check would tell nothing.
  openDressup();
  pf::Slot* eye = dressup->baby_skeleton->findSlot("L_Eye_Ball");
  tap(at({384, 240}));
  EXPECT_EQ(eye->own, nullptr);
  tap(at({384, 800}));
  EXPECT_NE(eye->own, nullptr);
}

// A pacifier tap calls a coming sad mode off for the rest of the visit.
TEST_F(DressupTest, AnyTouchCheersTheSadBabyUpAndAPacifierKeepsItHappy) {
  // The sad mode is due between 104.9 and 105.05 s after the start, as no touch comes before it.
  openDressup(1, 104.9);
  EXPECT_FALSE(dressup->is_sad);
  seconds(0.15);
  EXPECT_TRUE(dressup->is_sad);
  // The cry is started by hand instead of waiting for it, so that the touch has a loop to stop.
  dressup->Cry_Animation_Play();
  tap(at({384, 800}));
  EXPECT_FALSE(dressup->is_sad);
  EXPECT_TRUE(heard("stop Baby_Cry 2 time reapet.mp3"));
  // Cheering up leaves both timers running: the baby may grow sad again and goes on with its
  // reactions.
  EXPECT_TRUE(dressup->isScheduled(&BabyActivityView::Sad_Json_Animation));
  EXPECT_TRUE(dressup->isScheduled(&BabyActivityView::Random_Json_Animation));

  wear(Pacifier, 1);
  EXPECT_FALSE(dressup->isScheduled(&BabyActivityView::Sad_Json_Animation));
  tapOn(dressup->pacifier_thumbs[1]);  // out again
  sounds.clear();
  // 130 s is longer than the 105 s the first sad mode took, so a timer started again when the
  // pacifier came out would show here.
  seconds(130);
  EXPECT_FALSE(dressup->is_sad);
  EXPECT_FALSE(heard("sound Baby_Sad.mp3"));
}

// The iris closes on a quiet scene.
TEST_F(DressupTest, HomeLeavesForTheChoiceScene) {
  openDressup();
  // No time passes between the diaper's tap and the home button, so the sparkle the diaper earns
  // must not sound while the iris closes.
  wear(Diaper, 1);
  tapOn(dressup->home_button);
  EXPECT_FALSE(pf::events().isEnabled());
  EXPECT_TRUE(heard("sound Other button.mp3"));
  sounds.clear();
  seconds(2.1);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
  EXPECT_FALSE(heard("sound Sparkle 1.mp3") || heard("sound Sparkle 2.mp3") ||
               heard("sound Sparkle 3.mp3") || heard("sound Sparkle 4.mp3"));
}

}  // namespace
