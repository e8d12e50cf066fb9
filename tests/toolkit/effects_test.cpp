#include "toolkit/effects.h"

#include <algorithm>
#include <cmath>

#include "platform/system/random.h"
#include "toolkit_fixture.h"

namespace {

using testing_support::ToolkitTest;

class EffectsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    scene = runningScene();
    node = sprite("button.png");
    scene->addChild(node.get());
    node->setScale(1.0f, 0.8f);  // the fit scale
  }

  // The action's first frame shows its start, so t seconds in is t * 60 + 1
  // frames after the call.
  void runSeconds(double t) { frames(framesIn(t) + 1); }

  void expectScale(float sx, float sy) {
    EXPECT_NEAR(node->scaleX(), sx, 1e-4);
    EXPECT_NEAR(node->scaleY(), sy, 1e-4);
  }

  pf::Handle<pf::Scene> scene;
  pf::Handle<pf::Sprite> node;
};

TEST_F(EffectsTest, EndlessPulseSwingsAroundTheFitScale) {
  node->setScale(0.3f);
  ScaleInOutEffect(node.get());
  EXPECT_NE(node->actionByTag(EffectActionTag), nullptr);
  runSeconds(0.5);
  expectScale(1.1f, 0.88f);
  frames(30);
  expectScale(1.0f, 0.8f);
  frames(60 * 60);  // sixty pulses later it is still on the beat
  expectScale(1.0f, 0.8f);
}

TEST_F(EffectsTest, PopReachesItsTopAndEndsOnTheFitScale) {
  node->setScale(0.5f);
  ScaleInOutEffectOnce(node.get());
  EXPECT_NE(node->actionByTag(EffectActionTag), nullptr);
  runSeconds(0.2);
  expectScale(1.1f, 0.88f);
  frames(12);
  expectScale(1.0f, 0.8f);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(EffectsTest, DelayedPulseGrowsByATenthFromTheScaleAtTheCall) {
  node->setScale(0.6f);
  ScaleInOutEffect(node.get(), 1.0f);
  runSeconds(1.0);
  expectScale(0.6f, 0.6f);
  frames(30);
  expectScale(0.7f, 0.7f);
  frames(30);
  expectScale(0.6f, 0.6f);
}

TEST_F(EffectsTest, DelayedPulseDoesNotStartBesideATaggedEffect) {
  struct Case {
    const char* name;
    void (*first)(pf::Node*);
  };
  const Case cases[] = {
      {"endless pulse", [](pf::Node* n) { ScaleInOutEffect(n); }},
      {"pop", [](pf::Node* n) { ScaleInOutEffectOnce(n); }},
      {"swing", [](pf::Node* n) { RotateEffect(n); }},
      {"delayed pulse", [](pf::Node* n) { ScaleInOutEffect(n, 2.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    node->stopAllActions();
    c.first(node.get());
    frames(5);
    ScaleInOutEffect(node.get(), 0.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
  }
}

TEST_F(EffectsTest, DelayedPulseStartsOnceThePopHasEnded) {
  ScaleInOutEffectOnce(node.get());
  frames(30);
  ScaleInOutEffect(node.get(), 0.0f);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  EXPECT_NE(node->actionByTag(EffectActionTag), nullptr);
}

TEST_F(EffectsTest, TwoEndlessPulsesRunSideBySide) {
  ScaleInOutEffect(node.get());
  ScaleInOutEffect(node.get());
  EXPECT_EQ(node->numberOfRunningActions(), 2);
}

// The two halves come from two draws of the game's source, made at the call.
// Each swing's two halves (to +10 degrees, then to -10) are timed by the
// frames at which the node turns back: each half lasts 0.8 to 1.1 s, and over
// many draws the lengths spread across that range.
TEST_F(EffectsTest, SwingHalvesLastFrom0Point8To1Point1Seconds) {
  double shortest = 10, longest = 0;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    pf::gameRandom().seed_with(seed);
    node->setRotation(0);
    RotateEffect(node.get());
    frames(1);  // the swing's first frame, at 0 degrees
    // The frames after which the turn goes the other way.
    int frame = 0, peak = 0, trough = 0;
    float last = node->rotation();
    while (!trough && frame < 200) {
      frames(1);
      ++frame;
      float now = node->rotation();
      if (!peak && now < last) peak = frame - 1;
      if (peak && !trough && now > last) trough = frame - 1;
      last = now;
    }
    ASSERT_TRUE(peak && trough) << "seed " << seed;
    for (double half : {peak / 60.0, (trough - peak) / 60.0}) {
      EXPECT_GE(half, 0.8 - 1 / 60.0) << "seed " << seed;
      EXPECT_LE(half, 1.1 + 1 / 60.0) << "seed " << seed;
      shortest = std::min(shortest, half);
      longest = std::max(longest, half);
    }
    node->stopAllActions();
  }
  EXPECT_LT(shortest, 0.85);
  EXPECT_GT(longest, 1.05);
}

struct JellyCase {
  const char* name;
  void (*jelly)(pf::Node*);
  float seconds;
  float endX, endY;
};

const JellyCase Jellies[] = {
    {"bouncing", [](pf::Node* n) { MyEffect::BouncingJelly(n, 0.12f, 0); }, 0.6f, 1.0f, 1.0f},
    {"smart", [](pf::Node* n) { MyEffect::SmartJelly(n, 0.18f, 0); }, 0.18f, 1.0f, 0.8f},
    {"shaking", [](pf::Node* n) { MyEffect::ShakingJelly(n, 0.12f, 0.5f); }, 1.1f, 1.0f, 0.8f},
};

TEST_F(EffectsTest, JelliesSettleWhereTheyShouldAndNoLater) {
  for (const JellyCase& c : Jellies) {
    SCOPED_TRACE(c.name);
    node->setScale(1.0f, 0.8f);
    node->setPosition(100, 100);
    c.jelly(node.get());
    runSeconds(c.seconds - 2.0 / 60);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(4);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    expectScale(c.endX, c.endY);
    EXPECT_EQ(node->position(), (pf::Vec2{100, 100}));  // the hop lands where it began
  }
}

TEST_F(EffectsTest, SmartJellyDropsAtOnceAndOvershootsOnTheWayBack) {
  MyEffect::SmartJelly(node.get(), 0.3f, 0);
  frames(1);
  expectScale(1.0f, 0.32f);
  float highest = 0;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    highest = std::max(highest, node->scaleY());
  }
  EXPECT_GT(highest, 0.8f);
  expectScale(1.0f, 0.8f);
}

}  // namespace
