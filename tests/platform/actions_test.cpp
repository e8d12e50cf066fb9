/*
 * Checks timed actions by starting them on a node, feeding them seconds through advance, and
 * comparing the node's properties, the leftover seconds or the stop counts with worked values.
 * Most tests drive an action by hand; the self-removal test goes through a node's run and the
 * shared scheduler instead, since there the node must die during a frame. The fixture installs the
 * platform around every test and supplies a progress bar with awkward start values. Cases are
 * built as tables of factories, so each gets a new action. Steps of 0.125 or 0.25 are exact in
 * binary and allow equality checks, while steps of a sixtieth bring in rounding on purpose.
 */
#include "platform/scene/actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/platform.h"
#include "platform/scene/sprite.h"

namespace pf {
namespace {

constexpr double Frame = 1.0 / 60;

// Advances an action by n equal steps; returns the seconds it handed back.
double steps(Action& action, int n, double dt = Frame) {
  // The sum covers all n calls, including those made after the action has finished.
  double left = 0;
  for (int i = 0; i < n; ++i) left += action.advance(dt);
  return left;
}

// An interval action that counts how often it is started and stopped.
class Probe final : public IntervalAction {
 public:
  // The update below is empty, so a Probe leaves its target alone and can share a node with real
  // actions.
  explicit Probe(double seconds) : IntervalAction(seconds) {}
  void start(Node* target) override {
    ++starts;
    IntervalAction::start(target);
  }
  // Every call is counted before it is passed on, even one on a probe already stopped, so a
  // composite that stops its part twice shows up as 2.
  void stop() override {
    ++stops;
    IntervalAction::stop();
  }
  void update(float) override {}
  int starts = 0, stops = 0;
};

// A bar, so that progress actions have their target too; it starts at values
// that are not round in binary.
Handle<ProgressBar> oddNode() {
  Handle<ProgressBar> bar = make<ProgressBar>();
  bar->setPosition(0.1f, 0.3f);
  bar->setScale(0.7f, 0.9f);
  bar->setRotation(268.27f);
  bar->setOpacity(13);
  bar->setColor({10, 20, 30});
  bar->setPercentage(12.3f);
  return bar;
}

class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override { installPlatform({}); }
  void TearDown() override {
    // The fixture's handle is let go while the platform is still installed; swapping these two
    // lines would leave the node alive past the shutdown.
    node = nullptr;
    shutdownPlatform();
  }
  // A member initializer runs in the fixture's constructor, so this bar is made before SetUp
  // installs the platform.
  Handle<ProgressBar> node = oddNode();
};

// --- every builder ends exactly on its end value --------------------------------------

struct LandCase {
  std::string name;
  // A factory rather than an action, so that running the table builds the action only when its
  // case is reached.
  std::function<ActionRef()> action;
  std::function<void(const ProgressBar&)> expect;
};

// Expected values are compared with EXPECT_EQ, without tolerance. The relative cases therefore
// compute theirs in float from the same literals that oddNode sets, such as 0.7f * 1.3f for a
// scale; a change to oddNode has to be repeated here.
std::vector<LandCase> landCases() {
  // Has to match the position set in oddNode, as all the cases that move by an offset add to it.
  Vec2 start{0.1f, 0.3f};
  auto at = [](Vec2 p) { return [p](const ProgressBar& n) { EXPECT_EQ(n.position(), p); }; };
  auto scaled = [](float sx, float sy) {
    return [sx, sy](const ProgressBar& n) {
      EXPECT_EQ(n.scaleX(), sx);
      EXPECT_EQ(n.scaleY(), sy);
    };
  };
  auto turned = [](float d) { return [d](const ProgressBar& n) { EXPECT_EQ(n.rotation(), d); }; };
  auto opaque = [](int o) { return [o](const ProgressBar& n) { EXPECT_EQ(n.opacity(), o); }; };
  auto percent = [](float p) {
    return [p](const ProgressBar& n) { EXPECT_EQ(n.percentage(), p); };
  };
  auto visible = [](bool v) { return [v](const ProgressBar& n) { EXPECT_EQ(n.isVisible(), v); }; };
  return {
      {"moveTo",
       [] {
         return moveTo(0.37f, {10.3f, -7.1f});
       },
       at({10.3f, -7.1f})},
      {"moveBy",
       [] {
         return moveBy(0.37f, {0.2f, 0.7f});
       },
       at(start + Vec2{0.2f, 0.7f})},
      {"jumpBy",
       [] {
         return jumpBy(0.37f, {5.1f, 0}, 30, 3);
       },
       at(start + Vec2{5.1f, 0})},
      {"jumpTo",
       [] {
         // The hops have to come back to height zero at the end, or a remainder of the 30 would
         // spoil the exact y.
         return jumpTo(0.37f, {3.3f, 1.7f}, 30, 2);
       },
       at({3.3f, 1.7f})},
      {"scaleTo", [] { return scaleTo(0.37f, 1.3f); }, scaled(1.3f, 1.3f)},
      {"scaleTo xy", [] { return scaleTo(0.37f, 0.1f, 2.3f); }, scaled(0.1f, 2.3f)},
      {"scaleBy", [] { return scaleBy(0.37f, 1.3f); }, scaled(0.7f * 1.3f, 0.9f * 1.3f)},
      {"scaleBy xy", [] { return scaleBy(0.37f, 3, 0.3f); }, scaled(0.7f * 3, 0.9f * 0.3f)},
      {"rotateTo", [] { return rotateTo(0.37f, -10.1f); }, turned(-10.1f)},
      {"rotateBy", [] { return rotateBy(0.37f, 420.3f); }, turned(268.27f + 420.3f)},
      {"fadeIn", [] { return fadeIn(0.37f); }, opaque(255)},
      {"fadeOut", [] { return fadeOut(0.37f); }, opaque(0)},
      {"fadeTo", [] { return fadeTo(0.37f, 254); }, opaque(254)},
      {"tintTo",
       [] {
         return tintTo(0.37f, {130, 131, 0});
       },
       [](const ProgressBar& n) {
         EXPECT_EQ(n.color(), (Color3B{130, 131, 0}));
       }},
      {"progressTo", [] { return progressTo(0.37f, 37.3f); }, percent(37.3f)},
      {"progressFromTo", [] { return progressFromTo(0.37f, 99.1f, 0.3f); }, percent(0.3f)},
      {"place",
       [] {
         return place({7.7f, 8.8f});
       },
       at({7.7f, 8.8f})},
      {"hide", [] { return hide(); }, visible(false)},
      {"blink", [] { return blink(0.37f, 5); }, visible(true)},
      {"delay", [] { return delay(0.37f); }, at(start)},
      {"sequence",
       [] {
         // The first part leaves the node at an offset from its odd start; the second must still
         // land on its own absolute target. Together they last 0.37 s, like the single actions.
         return sequence(moveBy(0.2f, {1, 1}), moveTo(0.17f, {2.3f, 4.1f}));
       },
       at({2.3f, 4.1f})},
      {"spawn",
       [] {
         // The move ends at 0.2 s and the scaling at 0.37 s, so the position must hold while the
         // other part goes on.
         return spawn(moveTo(0.2f, {2.3f, 4.1f}), scaleTo(0.37f, 2.7f));
       },
       [](const ProgressBar& n) {
         EXPECT_EQ(n.position(), (Vec2{2.3f, 4.1f}));
         EXPECT_EQ(n.scale(), 2.7f);
       }},
      {"repeat", [] { return repeat(sequence(scaleTo(0.05f, 5.1f), scaleTo(0.04f, 0.3f)), 4); },
       scaled(0.3f, 0.3f)},
      {"zero length", [] { return scaleTo(0, 1.7f); }, scaled(1.7f, 1.7f)},
      {"easeBackOut", [] { return easeBackOut(scaleTo(0.37f, 1.3f)); }, scaled(1.3f, 1.3f)},
      {"easeBackInOut",
       [] {
         // The long way and the overshoot make the running offset large beside the start of 0.1,
         // where rounding left over from single steps would show in the exact comparison.
         return easeBackInOut(moveBy(0.37f, {1000, 0}));
       },
       at(start + Vec2{1000, 0})},
      {"easeElasticOut", [] { return easeElasticOut(rotateTo(0.37f, 5.3f)); }, turned(5.3f)},
      {"easeBounceOut",
       [] {
         return easeBounceOut(moveTo(0.37f, {1.1f, 2.2f}));
       },
       at({1.1f, 2.2f})},
      {"easeExponentialOut", [] { return easeExponentialOut(fadeTo(0.37f, 77)); }, opaque(77)},
      {"easeSineInOut", [] { return easeSineInOut(progressTo(0.37f, 61.7f)); }, percent(61.7f)},
  };
}

TEST_F(ActionsTest, EveryBuilderLandsExactlyOnItsEndValue) {
  for (const LandCase& c : landCases()) {
    SCOPED_TRACE(c.name);
    // Every case needs the untouched start values, because the previous one has already changed
    // the node.
    node = oddNode();
    ActionRef action = c.action();
    action->start(node);
    // 0.37 s is 22.2 frames, so the 23rd frame overshoots the end and has to be cut to it. The
    // remaining frames check that a finished action leaves its value alone.
    steps(*action, 30);  // 0.5 s of frames that do not divide the durations
    EXPECT_TRUE(action->isDone());
    c.expect(*node);
  }
}

// --- offsets add up --------------------------------------------------------------------

TEST_F(ActionsTest, MovesByAnOffsetAddUpAndKeepOtherChanges) {
  // The move across takes 30 frames and the jump 60, both writing the position at once. The
  // expected x is 100 + 7: an action that wrote its start plus its offset each frame would wipe
  // out the 7 added midway. Advancing the finished move for another 30 frames must add nothing.
  node->setPosition(0, 0);
  ActionRef across = moveBy(0.5f, {100, 0});
  ActionRef up = jumpBy(1.0f, {0, 50}, 20, 2);
  across->start(node);
  up->start(node);
  for (int i = 0; i < 60; ++i) {
    across->advance(Frame);
    up->advance(Frame);
    if (i == 20) node->setPositionX(node->positionX() + 7);  // the scene moves it too
  }
  EXPECT_NEAR(node->positionX(), 107, 1e-3);
  EXPECT_NEAR(node->positionY(), 50, 1e-3);
}

TEST_F(ActionsTest, TurnsByAnAngleGoBackToTheStart) {
  // Each round turns 15 degrees there and back in 0.3 s, so five rounds take 90 frames and add up
  // to nothing. The turn takes 72 frames, and the 100 frames below outlast both; only its 420
  // degrees should remain, unwrapped past 360.
  ActionRef wiggle = repeat(sequence(rotateBy(0.15f, 15), rotateBy(0.15f, -15)), 5);
  ActionRef turn = rotateBy(1.2f, 420);
  wiggle->start(node);
  turn->start(node);
  for (int i = 0; i < 100; ++i) {
    wiggle->advance(Frame);
    turn->advance(Frame);
  }
  EXPECT_TRUE(wiggle->isDone());
  EXPECT_NEAR(node->rotation(), 268.27f + 420, 1e-3);
}

// --- seconds are carried, not fractions ---------------------------------------------------

ActionRef pulse() { return sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1.0f)); }

TEST_F(ActionsTest, AnEndlessPulseIsAsSmoothAfterAnHourAsAfterASecond) {
  node->setScale(1);
  // The count is the largest a 32-bit unsigned holds, so the roughly 3600 rounds run here come
  // nowhere near it. The handle is kept because the finished rounds are read from it at the end.
  ActionRef pulses = repeat(pulse(), 4294967295u);
  ActionRef action = sequence(delay(0.3f), pulses);
  action->start(node);
  // Summed with the same additions as the frames fed to the action, so the expected phase carries
  // the rounding of the frame length too.
  double total = 0;
  for (int i = 0; i < 3600 * 60 + 47; ++i) {
    action->advance(Frame);
    total += Frame;
  }
  // 216047 frames are about 3600.783 s; less the 0.3 s delay that is 3600 whole rounds and a phase
  // near 0.483 s, where the scale is about 1.097. Losing part of a frame at each round would shift
  // this phase visibly after an hour.
  double phase = std::fmod(total - 0.3, 1.0);
  Handle<Node> fresh = Node::create();
  ActionRef reference = pulse();
  reference->start(fresh);
  reference->advance(phase);
  EXPECT_GT(std::fabs(fresh->scale() - 1.0f), 0.01f);  // mid-pulse, not at a turning point
  EXPECT_NEAR(node->scale(), fresh->scale(), 1e-4);
  EXPECT_EQ(static_cast<Repeat*>(pulses.get())->repetitionsDone(), unsigned((total - 0.3) / 1.0));
}

TEST_F(ActionsTest, APartStartsWhenReachedFromWhereTheNodeIsThen) {
  // After 0.25 s the move is half done, from 5 to 15, which gives x = 10. Had it taken its start
  // from the node when the sequence began, at x = 0.1, it would be at 7.55.
  ActionRef action = sequence(place({5, 5}), moveTo(0.5f, {15, 5}));
  action->start(node);
  steps(*action, 2, 0.125);
  EXPECT_EQ(node->position(), (Vec2{10, 5}));
}

TEST_F(ActionsTest, SequenceHandsBackWhatItDidNotUse) {
  ActionRef action = sequence(delay(0.25f), delay(0.125f));
  action->start(node);
  EXPECT_EQ(action->advance(0.25), 0);
  // Only 0.125 s of work is left, so half of the 0.25 s comes back. An enclosing action can spend
  // that on its next part instead of losing it.
  EXPECT_EQ(action->advance(0.25), 0.125);
  EXPECT_TRUE(action->isDone());
}

// --- instants ------------------------------------------------------------------------------

TEST_F(ActionsTest, InstantsAtTheEndOfASequenceFireInTheFrameThatReachesThem) {
  std::vector<std::string> calls;
  node->setVisible(false);
  ActionRef action = sequence(delay(0.5f), call([&] { calls.push_back("a"); }), show(),
                              place({9, 9}), call([&] { calls.push_back("b"); }));
  action->start(node);
  // Three steps make 0.375 s, short of the 0.5 s delay. The fourth reaches it exactly, and all
  // four instants must then fire in that one call, in order, though no time is left over.
  steps(*action, 3, 0.125);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(node->isVisible());
  action->advance(0.125);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->position(), (Vec2{9, 9}));
  EXPECT_TRUE(action->isDone());
}

TEST_F(ActionsTest, ARepeatOfNothingLongRunsOneRoundPerFrame) {
  int calls = 0;
  // Such a round uses up no seconds, so a repeat that looped until its time was spent would never
  // return from advance. One round per call gives 3 + 3 = 6 calls; three more steps find just two
  // rounds left in the finite repeat, hence 8.
  ActionRef five = repeat(call([&] { ++calls; }), 5);
  ActionRef endless = repeatForever(sequence(call([&] { ++calls; }), show()));
  five->start(node);
  endless->start(node);
  steps(*five, 3);
  steps(*endless, 3);
  EXPECT_EQ(calls, 6);
  steps(*five, 3);
  EXPECT_TRUE(five->isDone());
  EXPECT_FALSE(endless->isDone());
  EXPECT_EQ(calls, 8);
}

// The node dies inside the removal; the rest of the sequence ends with it.
TEST_F(ActionsTest, RemoveSelfInsideASequenceEndsTheNodeAndItsActions) {
  struct Watched : Node {
    bool* gone;
    explicit Watched(bool* g) : gone(g) {}
    ~Watched() override { *gone = true; }
  };
  // Declared ahead of the parent, so the flags outlive any node that still writes to them when the
  // test ends.
  bool gone = false, calledAfter = false;
  Handle<Node> parent = Node::create();
  parent->onEnter();
  {
    // The inner block drops the test's own handle, so it cannot keep the child alive when
    // removeSelf runs.
    Handle<Node> child = make<Watched>(&gone);
    parent->addChild(child);
    child->run(sequence(delay(0.25f), removeSelf(), call([&] { calledAfter = true; })));
  }
  scheduler().step(0.125f);  // a new action's first frame shows its start
  // The first step spends no time on the action, so the delay stands at 0.125 s here and runs out
  // in the third step. The call after removeSelf would be due in that same step, which is what
  // makes calledAfter a real check.
  scheduler().step(0.125f);
  EXPECT_FALSE(gone);
  scheduler().step(0.125f);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(calledAfter);
  EXPECT_TRUE(parent->children().empty());
  EXPECT_EQ(scheduler().runningActionCount(), 0u);
}

// --- eases -----------------------------------------------------------------------------------

struct EaseCase {
  std::string name;
  std::function<IntervalRef(IntervalRef)> ease;
  float middle;  // progress at half time
};

TEST_F(ActionsTest, EasesEndOnTheirEndAndBendTheMiddle) {
  std::vector<EaseCase> cases = {
      {"in 2", [](IntervalRef a) { return easeIn(a, 2); }, 0.25f},
      {"out 2", [](IntervalRef a) { return easeOut(a, 2); }, 0.7071f},
      {"in-out 2", [](IntervalRef a) { return easeInOut(a, 2); }, 0.5f},
      {"sine in", easeSineIn, 0.2929f},
      {"sine out", easeSineOut, 0.7071f},
      {"sine in-out", easeSineInOut, 0.5f},
      {"back in", easeBackIn, -0.0877f},
      {"back out", easeBackOut, 1.0877f},
      {"back in-out", easeBackInOut, 0.5f},
      {"elastic out", [](IntervalRef a) { return easeElasticOut(a); }, 1.0156f},
      {"bounce out", easeBounceOut, 0.7656f},
      {"exponential out", easeExponentialOut, 0.9688f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    node->setPosition(0, 0);
    // Moving from 0 to 1 in one second makes x equal to the eased progress, so the middle values
    // can be read directly: easeIn with 2 gives 0.5 squared, 0.25, and easeOut its square root,
    // 0.7071.
    IntervalRef action = c.ease(moveTo(1, {1, 0}));
    action->start(node);
    action->advance(0.5);
    EXPECT_NEAR(node->positionX(), c.middle, 1e-3);
    action->advance(0.5);
    EXPECT_EQ(node->positionX(), 1.0f);
  }
}

TEST_F(ActionsTest, BackOutOvershootsAndSettles) {
  float highest = 0;
  // The peak lies between the ends, so the curve is sampled at 101 points; checking only 0 and 1
  // would miss the overshoot.
  for (int i = 0; i <= 100; ++i) highest = std::fmax(highest, curve::backOut(i / 100.0f));
  EXPECT_GT(highest, 1.09f);
  EXPECT_EQ(curve::backOut(0), 0.0f);
  EXPECT_EQ(curve::backOut(1), 1.0f);
  for (auto f : {curve::backIn, curve::backInOut, curve::sineInOut, curve::bounceOut}) {
    EXPECT_EQ(f(0), 0.0f);
    EXPECT_EQ(f(1), 1.0f);
  }
  // Takes a second argument, so it cannot join the list of one-argument curves above.
  EXPECT_EQ(curve::elasticOut(1, 0.3f), 1.0f);
}

// --- composites: length and stopping -----------------------------------------------------------

TEST_F(ActionsTest, ASpawnLastsAsLongAsItsLongestPart) {
  Handle<Probe> shortPart = make<Probe>(0.25);
  ActionRef action = spawn(shortPart, delay(1.0f), scaleTo(0.5f, 2));
  EXPECT_EQ(action->duration(), 1.0);
  action->start(node);
  steps(*action, 2, 0.125);
  EXPECT_EQ(shortPart->stops, 1);  // ended, and stopped, on its own time
  // Brings the total to 0.875 s, past the end of both shorter parts. Only the delay still runs,
  // and it needs 0.125 of the next 0.25 s.
  steps(*action, 5, 0.125);
  EXPECT_FALSE(action->isDone());
  EXPECT_EQ(action->advance(0.25), 0.125);
  EXPECT_TRUE(action->isDone());
}

TEST_F(ActionsTest, JumpsHopToTheirHeightAndComeDown) {
  node->setPosition(0, 0);
  ActionRef action = jumpBy(1, {0, 0}, 25, 1);
  action->start(node);
  // A single hop peaks at half time, where the full height of 25 shows; the zero offset keeps
  // everything else out of the y.
  action->advance(0.5);
  EXPECT_NEAR(node->positionY(), 25, 1e-4);
  action->advance(0.5);
  EXPECT_EQ(node->position(), (Vec2{0, 0}));
}

TEST_F(ActionsTest, RotateToTurnsStraightNotTheShortWay) {
  ActionRef action = rotateTo(1, 0);
  action->start(node);
  action->advance(0.5);
  // Straight down from 268.27 is 134.135 at half time. Going the short way, up through 360, would
  // give about 314.
  EXPECT_NEAR(node->rotation(), 268.27f / 2, 1e-3);
}

struct StopCase {
  std::string name;
  std::function<ActionRef(Handle<Probe>, Handle<Probe>)> build;
  // Counts expected after stopping halfway through the first probe; a part that was never started
  // must not be stopped either.
  int firstStops, secondStarts, secondStops;
};

TEST_F(ActionsTest, StoppingACompositeStopsTheRunningPartOnce) {
  std::vector<StopCase> cases = {
      {"sequence", [](auto a, auto b) { return sequence(a, b); }, 1, 0, 0},
      {"spawn", [](auto a, auto b) { return spawn(a, b); }, 1, 1, 1},
      {"repeat", [](auto a, auto) { return repeat(a, 3); }, 1, 0, 0},
      {"forever", [](auto a, auto) { return repeatForever(a); }, 1, 0, 0},
      {"ease", [](auto a, auto) { return easeSineOut(a); }, 1, 0, 0},
      {"nested", [](auto a, auto b) { return sequence(spawn(repeat(a, 2)), b); }, 1, 0, 0},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New probes for each case, since their counts only grow. The test keeps its own handles to
    // read them after the composite has stopped.
    Handle<Probe> first = make<Probe>(1.0), second = make<Probe>(1.0);
    ActionRef action = c.build(first, second);
    action->start(node);
    action->advance(0.5);
    action->stop();
    // The second stop must not reach the parts again, or the counts below would be 2.
    action->stop();
    EXPECT_EQ(first->stops, c.firstStops);
    EXPECT_EQ(second->starts, c.secondStarts);
    EXPECT_EQ(second->stops, c.secondStops);
  }
}

}  // namespace
}  // namespace pf
