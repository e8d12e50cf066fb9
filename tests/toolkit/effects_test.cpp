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
TEST_F(EffectsTest, SwingHalvesLastWhatTheirDrawsSay) {
  pf::gameRandom().seed_with(7);
  double d1 = 0.8 + 0.3 * pf::gameRandom().next() / 4294967295.0;
  double d2 = 0.8 + 0.3 * pf::gameRandom().next() / 4294967295.0;
  ASSERT_GE(std::min(d1, d2), 0.8);
  ASSERT_LE(std::max(d1, d2), 1.1);
  pf::gameRandom().seed_with(7);
  RotateEffect(node.get());
  frames(1);                  // the swing's first frame, at 0 degrees
  int k1 = int(d1 * 60) - 1;  // a frame well inside the first half
  frames(k1);
  EXPECT_NEAR(node->rotation(), 10 * (k1 / 60.0) / d1, 1e-3);
  int k2 = int((d1 + d2) * 60) - 1;  // and inside the second
  frames(k2 - k1);
  EXPECT_NEAR(node->rotation(), 10 - 20 * (k2 / 60.0 - d1) / d2, 1e-3);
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
