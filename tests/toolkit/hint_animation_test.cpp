/*
 * Drives the hint layer's ring, dragging hand and tapping hand frame by frame and checks where
 * they stand, whether they show and when they change. The fixture puts the two pictures in place
 * before it creates the layer, then adds the layer to a running scene, whose frames advance the
 * actions. An element can be out of sight through opacity, visibility or a position far outside
 * the window, and the calls mix these, so the tests check them one by one.
 */
#include "toolkit/hint_animation.h"

#include <algorithm>

#include "toolkit_fixture.h"

namespace {

using testing_support::ToolkitTest;

class HintAnimationTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    put("Common_Indication_Hand.png");
    put("Common_Indication_Round.png");
    scene = runningScene();
    pf::Handle<HintAnimation> layer = HintAnimation::create();
    hints = layer.get();
    scene->addChild(hints, 100);
  }

  // Actions run from here show their start on the next frame.
  void runSeconds(double t) { frames(framesIn(t) + 1); }

  static void expectAt(pf::Node* node, pf::Vec2 p) {
    EXPECT_NEAR(node->positionX(), p.x, 0.01f);
    EXPECT_NEAR(node->positionY(), p.y, 0.01f);
  }

  pf::Handle<pf::Scene> scene;
  // Not an owner: the scene keeps the layer alive once the local handle in SetUp is gone, so this
  // pointer is good only while the scene holds the layer.
  HintAnimation* hints = nullptr;
};

TEST_F(HintAnimationTest, EverythingStartsHiddenFarAway) {
  EXPECT_EQ(hints->hint_hand->position(), (pf::Vec2{1000000, 1000000}));
  EXPECT_EQ(hints->hint_ring->position(), (pf::Vec2{1000000, 1000000}));
  EXPECT_EQ(hints->hint_hand->opacity(), 0);
  EXPECT_EQ(hints->hint_ring->opacity(), 0);
  EXPECT_FALSE(hints->tap_hand->isVisible());
  EXPECT_EQ(hints->tap_hand->picture(), hints->hint_hand->picture());
  EXPECT_EQ(hints->tap_hand->anchorPoint(), (pf::Vec2{0, 1}));
}

TEST_F(HintAnimationTest, ARingWithADelayPulsesUnseenUntilItHasPassed) {
  hints->RoundHint({109, 211}, 5.0f);
  EXPECT_EQ(hints->hint_ring->position(), (pf::Vec2{109, 211}));
  EXPECT_EQ(hints->hint_ring->localZOrder(), 100000);
  runSeconds(0.5);
  EXPECT_NEAR(hints->hint_ring->scale(), 0.3f, 1e-4);
  // 31 + 265 = 296 frames have run after this, short of the 301 that 5 s take with the start
  // frame; the twelve frames below carry it past.
  runSeconds(4.4);
  EXPECT_EQ(hints->hint_ring->opacity(), 0);
  frames(framesIn(0.2));
  EXPECT_EQ(hints->hint_ring->opacity(), 255);
  float smallest = 1, largest = 0;
  for (int i = 0; i < 70; ++i) {
    frames(1);
    smallest = std::min(smallest, hints->hint_ring->scale());
    largest = std::max(largest, hints->hint_ring->scale());
  }
  EXPECT_NEAR(smallest, 0.3f, 0.01f);
  EXPECT_NEAR(largest, 0.8f, 0.01f);
}

TEST_F(HintAnimationTest, AShowingRingMovesAtOnceWhateverTheDelay) {
  hints->RoundHint({100, 100}, 0);
  frames(3);
  ASSERT_EQ(hints->hint_ring->opacity(), 255);
  hints->RoundHint({400, 500}, 5.0f);
  frames(1);
  EXPECT_EQ(hints->hint_ring->position(), (pf::Vec2{400, 500}));
  EXPECT_EQ(hints->hint_ring->opacity(), 255);
}

TEST_F(HintAnimationTest, AHiddenRingComesBackWithinAHundredthOfASecond) {
  hints->RoundHint({100, 100}, 0);
  frames(3);
  hints->HideRoundHint();
  EXPECT_EQ(hints->hint_ring->position(), (pf::Vec2{10000, 100000}));
  EXPECT_EQ(hints->hint_ring->opacity(), 0);
  EXPECT_EQ(hints->hint_ring->numberOfRunningActions(), 0);
  hints->RoundHint({100, 100}, 0);
  frames(2);
  EXPECT_EQ(hints->hint_ring->opacity(), 255);
}

TEST_F(HintAnimationTest, AOneWayDragShiftsRightRepeatsAndIsParked) {
  hints->OneWayHintAnimation(0.5f, 235, 250, 370, 405, 3, 1);
  // 50 is added to the x passed in, 235 + 50 = 285; the two-way drag adds nothing.
  EXPECT_EQ(hints->hint_hand->position(), (pf::Vec2{285, 250}));
  runSeconds(0.5);
  EXPECT_EQ(hints->hint_hand->opacity(), 255);
  frames(framesIn(1.0));
  EXPECT_EQ(hints->hint_hand->position(), (pf::Vec2{285, 250}));  // back at A, hidden
  EXPECT_FALSE(hints->hint_hand->isVisible());
  // One cycle is 1 s of drag and 0.2 s more, so three of them after the 0.5 s delay end at 4.1 s,
  // on frame 247 with the start frame. 31 + 60 + 155 = 246 frames have run after this line, and
  // the next two cross the end.
  frames(framesIn(0.5 + 3 * 1.2 - 1.5) - 1);  // a frame before the third return ends
  EXPECT_NE(hints->hint_hand->position(), (pf::Vec2{10000, 10000}));
  frames(2);
  EXPECT_EQ(hints->hint_hand->position(), (pf::Vec2{10000, 10000}));
  // Parking leaves the opacity at 255, where HideHint brings it to 0.
  EXPECT_EQ(hints->hint_hand->opacity(), 255);
  EXPECT_EQ(hints->hint_hand->numberOfRunningActions(), 0);
}

TEST_F(HintAnimationTest, ATwoWayDragUsesThePointsAsTheyAre) {
  hints->TwoWayHintAnimation(0.5f, 250, 400, 500, 400, -1, 3);
  EXPECT_EQ(hints->hint_hand->position(), (pf::Vec2{250, 400}));
  runSeconds(0.5 + 3.0);
  expectAt(hints->hint_hand, {500, 400});
  EXPECT_EQ(hints->hint_hand->opacity(), 255);
  // 3 s back to A, then 100 cycles of 6 s, 3 s each way, which must end on A again.
  frames(framesIn(3.0 + 6.0 * 100));  // a hundred more cycles: it never ends by itself
  expectAt(hints->hint_hand, {250, 400});
  EXPECT_EQ(hints->hint_hand->numberOfRunningActions(), 1);
}

// The one-way drag never shows the hand at its start; the two-way one does.
TEST_F(HintAnimationTest, AHandHiddenMidDragStaysHiddenUntilADemonstrationShowsIt) {
  hints->OneWayHintAnimation(0, 100, 100, 200, 100, -1, 1);
  runSeconds(1.05);  // just after the hide at B
  ASSERT_FALSE(hints->hint_hand->isVisible());
  hints->HideHint();
  EXPECT_EQ(hints->hint_hand->position(), (pf::Vec2{10000, 100000}));
  // HideHint leaves visibility off, so the whole first drag runs unseen. The hand shows again once
  // the next cycle begins after 1.2 s, which lies between the checks at 67 and 76 frames.
  hints->OneWayHintAnimation(0, 100, 100, 200, 100, -1, 1);
  runSeconds(1.1);
  EXPECT_FALSE(hints->hint_hand->isVisible());
  frames(framesIn(0.15));
  EXPECT_TRUE(hints->hint_hand->isVisible());

  hints->OneWayHintAnimation(0, 100, 100, 200, 100, -1, 1);
  runSeconds(1.05);
  hints->TwoWayHintAnimation(0, 100, 100, 200, 100, -1, 1);
  frames(1);
  EXPECT_TRUE(hints->hint_hand->isVisible());
}

TEST_F(HintAnimationTest, TheTapHandPulsesFromItsTopLeftCorner) {
  hints->ShowTapHintHand({680, 90}, 0, 1.0f);
  runSeconds(0.9);
  EXPECT_FALSE(hints->tap_hand->isVisible());
  frames(framesIn(0.2));
  EXPECT_TRUE(hints->tap_hand->isVisible());
  EXPECT_EQ(hints->tap_hand->position(), (pf::Vec2{680, 90}));
  float smallest = 1;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    smallest = std::min(smallest, hints->tap_hand->scale());
    pf::Rect box = hints->tap_hand->boundingBox();
    // With the anchor at the top left, scaling must leave the box's left and top edges on the
    // given point in every frame of the pulse.
    EXPECT_NEAR(box.minX(), 680, 1e-3);
    EXPECT_NEAR(box.maxY(), 90, 1e-3);
  }
  EXPECT_NEAR(smallest, 0.8f, 1e-3);

  hints->HideHint();
  // The tap hand is put away by position alone and stays visible, so the next call has to hide it
  // itself until its delay is over.
  EXPECT_TRUE(hints->tap_hand->isVisible());
  EXPECT_EQ(hints->tap_hand->position(), (pf::Vec2{10000, 10000}));
  hints->ShowTapHintHand({680, 90}, 0, 1.0f);
  EXPECT_FALSE(hints->tap_hand->isVisible());
}

TEST_F(HintAnimationTest, HideHintStopsAllThree) {
  hints->RoundHint({100, 100}, 0);
  hints->TwoWayHintAnimation(0, 250, 400, 500, 400, -1, 3);
  hints->ShowTapHintHand({680, 90}, 0, 0);
  frames(5);
  hints->HideHint();
  for (pf::Sprite* s : {hints->hint_hand, hints->hint_ring, hints->tap_hand})
    EXPECT_EQ(s->numberOfRunningActions(), 0);
  EXPECT_EQ(hints->hint_hand->opacity(), 0);
  EXPECT_EQ(hints->hint_ring->opacity(), 0);
}

}  // namespace
