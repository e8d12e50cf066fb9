// The milk bottle, played by touches: each tool's turn and gate, the drops
// on the bottle's mouth, the shake count and the feed.
#include "activities/feeding_fixture.h"

namespace {

using testing_support::FeedingTest;
namespace L = eating_layout;

class MilkTest : public FeedingTest {
 protected:
  void SetUp() override {
    FeedingTest::SetUp();
    grab = grabPoint();
    openFeeding(Milk);
  }

  pf::Sprite* layer(int i) const { return view->milk.milk_layers[i]; }
  pf::Sprite* cap() const { return layer(L::Cap); }
  pf::Sprite* grip() const { return layer(L::BottleShadow); }

  // The box rides 60 above the finger, the jug 60 left of and 20 below it:
  // these fingers put each over the bottle's mouth at (240, 360).
  void pourPowder() {
    down(on(view->milk.milk_box));
    move(at({240, 300}));
    up(at({240, 300}));
  }
  void pourWater() {
    down(on(view->milk.water_jug));
    move(at({300, 380}));
    up(at({300, 380}));
  }
  // The cap is taken above its shadow and rides 50 above the finger.
  void putTheCapOn() {
    down(at({406, 210}));
    move(at({252, 235}));
    up(at({252, 235}));
  }
  void readyToShake() {
    seconds(2.0);
    pourPowder();
    seconds(6.0);
    pourWater();
    seconds(4.1);
    putTheCapOn();
    seconds(1.4);
  }

  // The bottle taken by its grip; each move 200 to the right of it counts.
  void shake(int moves) {
    for (int i = 0; i < moves; ++i) move(grab + pf::Vec2{200, float(i % 2)});
  }

  // On the bottle's grip.
  static pf::Vec2 grabPoint() { return at({252, 300}); }
  pf::Vec2 grab;
};

TEST_F(MilkTest, ThePowderBoxWaitsForItsEntryAndPoursOnlyOverTheMouth) {
  seconds(1.5);
  tap(on(view->milk.milk_box));
  EXPECT_EQ(view->which_tool, 0) << "still coming in";
  seconds(0.5);
  down(on(view->milk.milk_box));
  ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::PowderBox);
  frames(1);
  EXPECT_EQ(view->milk.milk_box->fileName(), "MilkBox_Use.png");
  move(at({600, 700}));
  up(at({600, 700}));
  EXPECT_EQ(view->which_tool, 0);
  seconds(0.5);
  EXPECT_EQ(view->milk.milk_box->position(), at({656, 275}));
  EXPECT_EQ(view->milk.milk_box->fileName(), "MilkBox_thumb.png");
  EXPECT_FALSE(heard("sound Put Sound.mp3")) << "the milk tools return in silence";

  pourPowder();
  EXPECT_EQ(view->milk.milk_box->opacity(), 254);
  EXPECT_TRUE(heard("sound Baby_Laugh.mp3"));
  seconds(3.0);
  EXPECT_GT(layer(L::Powder)->opacity(), 0);
  EXPECT_TRUE(heard("loop Powder Pour in Bottle.mp3"));
  seconds(2.4);
  tap(on(view->milk.water_jug));
  EXPECT_EQ(view->which_tool, 0) << "the jug says its line first";
  seconds(0.6);
  pourWater();
  EXPECT_EQ(view->milk.water_jug->opacity(), 254);
  seconds(3.8);
  EXPECT_FLOAT_EQ(view->milk.water_level->percentage(), 100);
  EXPECT_TRUE(view->milk.water_level->isVertical());
}

TEST_F(MilkTest, TheCapAndTheBottleWaitTheirTurn) {
  seconds(2.0);
  pourPowder();
  seconds(6.0);
  pourWater();
  seconds(3.9);
  down(at({406, 210}));
  EXPECT_EQ(view->which_tool, 0) << "the cap is ready 4 s after the water";
  up(at({406, 210}));
  seconds(0.2);
  // A cap let go away from the bottle glides back and its shadow returns.
  down(at({406, 210}));
  ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::CapTool);
  EXPECT_TRUE(heard("sound Close with a cap.mp3"));
  EXPECT_EQ(view->milk.cap_shadow->opacity(), 0);
  move(at({320, 235}));
  up(at({320, 235}));
  seconds(0.35);
  EXPECT_EQ(cap()->position(), at({406, 126}));
  EXPECT_EQ(view->milk.cap_shadow->opacity(), 255);
  seconds(0.2);
  putTheCapOn();
  EXPECT_TRUE(heard("sound lid close.mp3"));
  EXPECT_EQ(countOf("sound Close with a cap.mp3"), 1);
  seconds(0.2);
  EXPECT_EQ(cap()->position(), (grip()->position() - pf::Vec2{0, 5}));
  seconds(1.0);
  down(grab);
  EXPECT_EQ(view->which_tool, 0) << "the bottle is ready 1.3 s after the cap";
  up(grab);
  seconds(0.2);
  down(grab);
  EXPECT_EQ(view->which_tool, Eating_Milk_Fruite_View::BottleTool);
  EXPECT_EQ(view->progress_back->position(), at({384, 960}));
}

// The bottle on screen: its box in the window's points.
pf::Rect onScreen(pf::Sprite* sprite) {
  pf::Rect box = sprite->boundingBox();
  pf::Vec2 low = sprite->parent()->convertToWorldSpace(box.origin);
  pf::Vec2 high = sprite->parent()->convertToWorldSpace({box.maxX(), box.maxY()});
  return {low, {high.x - low.x, high.y - low.y}};
}

// Taken up, at rest or in the middle of its idle jump, the bottle keeps its
// size and its place under the finger, and then follows the finger point
// for point.
TEST_F(MilkTest, TheBottleKeepsItsSizeAndPlaceThroughThePick) {
  for (double jumping : {0.0, 7.2}) {  // the jump comes again 8.1 s after the cap's
    SCOPED_TRACE(jumping);
    openFeeding(Milk);
    readyToShake();
    seconds(jumping);
    if (jumping > 0) {
      ASSERT_GT(view->milk.Milk_Layer->positionY(), 10) << "in the air";
    }
    pf::Rect before = onScreen(layer(L::Bottle));
    pf::Vec2 finger{before.midX(), before.minY() + 30};
    down(finger);
    ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::BottleTool);
    move(finger);
    pf::Rect held = onScreen(layer(L::Bottle));
    EXPECT_NEAR(held.size.width, before.size.width, 0.5f);
    EXPECT_NEAR(held.size.height, before.size.height, 0.5f);
    EXPECT_NEAR(held.midX(), before.midX(), 0.5f);
    EXPECT_NEAR(held.midY(), before.midY(), 0.5f);
    move(finger + pf::Vec2{60, 40});
    pf::Rect moved = onScreen(layer(L::Bottle));
    EXPECT_NEAR(moved.midX() - held.midX(), 60, 0.5f);
    EXPECT_NEAR(moved.midY() - held.midY(), 40, 0.5f);
    up(finger + pf::Vec2{60, 40});
    pf::sceneManager().end();
  }
}

TEST_F(MilkTest, OnlyMovesFarFromItsPlaceMixTheMilk) {
  readyToShake();
  down(grab);
  ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::BottleTool);
  for (int i = 0; i < 20; ++i) move(grab + pf::Vec2{140, float(i % 2)});
  EXPECT_EQ(layer(L::Milk)->opacity(), 0);
  EXPECT_EQ(view->progress_bar->percentage(), 0);
  shake(179);
  EXPECT_FALSE(heard("sound Baby_Clap & Clap_EB.mp3"));
  shake(1);
  EXPECT_EQ(countOf("sound Baby_Clap & Clap_EB.mp3"), 1);
  EXPECT_EQ(countOf("sound bottle shake.mp3"), 1) << "one shake sound per 0.6 s";
  shake(74);
  EXPECT_NEAR(view->progress_bar->percentage(), 99.82f, 0.01f);
  EXPECT_TRUE(pf::events().isEnabled());
  shake(1);
  EXPECT_EQ(layer(L::Milk)->opacity(), 255);
  EXPECT_EQ(layer(L::Powder)->opacity(), 0);
  EXPECT_FLOAT_EQ(view->progress_bar->percentage(), 100);
  EXPECT_TRUE(heard("sound Time to feed the baby.mp3"));
  EXPECT_FALSE(pf::events().isEnabled());
  EXPECT_EQ(view->which_tool, Eating_Milk_Fruite_View::BottleTool);
  seconds(0.55);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_EQ(countOf("sound Baby_Clap & Clap_EB.mp3"), 1);
}

// The milk's opacity is the count, but the milk is drawn stronger: from the
// first shakes the bottle holds milk, and it still thickens to the end.
TEST_F(MilkTest, TheMilkShowsFromTheFirstShakesWhileItsOpacityKeepsTheCount) {
  readyToShake();
  down(grab);
  struct Step {
    int moves, count, drawnAtLeast, drawnBelow;
  };
  const Step steps[] = {
      {1, 1, 1, 40}, {39, 40, 176, 230}, {88, 128, 200, 255}, {126, 254, 230, 255}};
  int last = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.count);
    shake(step.moves);
    pf::Sprite* milk = layer(L::Milk);
    ASSERT_EQ(milk->opacity(), step.count);
    int drawn = milk->quad(pf::Affine{}).v[0].a;
    EXPECT_GE(drawn, step.drawnAtLeast);
    EXPECT_LT(drawn, step.drawnBelow);
    EXPECT_GT(drawn, last) << "each stretch of the shake shows";
    last = drawn;
  }
  shake(1);
  EXPECT_EQ(layer(L::Milk)->quad(pf::Affine{}).v[0].a, 255);
  EXPECT_TRUE(heard("sound Time to feed the baby.mp3"));
}

// 95 % comes at the 242nd counted move; the mouth window lies 110 to 140
// to the right of the bottle's place.
TEST_F(MilkTest, TheBottleIsDrunkFromNinetyFivePercentInTheMouthWindow) {
  for (int steps : {241, 242}) {
    SCOPED_TRACE(steps);
    openFeeding(Milk);
    sounds.clear();
    readyToShake();
    down(grab);
    shake(steps);
    move(grab + pf::Vec2{125, -5});
    EXPECT_EQ(view->milk.milk_drinking, steps == 242);
    if (steps == 241) continue;
    EXPECT_FLOAT_EQ(view->drt_opacity, 1.0f);
    EXPECT_TRUE(heard("sound Baby_Drink_Milk.mp3"));
    EXPECT_FALSE(pf::events().isEnabled());
    seconds(1.3);
    EXPECT_NEAR(smear(), 1.0f, 0.01f);
    seconds(0.75);
    EXPECT_TRUE(pf::events().isEnabled());
    down(grab);
    EXPECT_EQ(view->which_tool, 0) << "nothing of the bottle after the drink";
    up(grab);
    seconds(0.6);
    EXPECT_TRUE(heard("sound Wipe the face.mp3"));
  }
}

}  // namespace
