#include "platform/scene/scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/actions.h"
#include "platform/scene/node.h"
#include "platform/scene/platform.h"
#include "support/platform_fixture.h"

namespace {

using pf::Handle;
using pf::Node;

// A part of a longer action that tells when it is stopped, as a sound part
// stops its sound.
class StopProbe final : public pf::IntervalAction {
 public:
  explicit StopProbe(int& stops) : IntervalAction(10), stops_(stops) {}
  void update(float) override {}
  void stop() override {
    if (target()) ++stops_;
    IntervalAction::stop();
  }

 private:
  int& stops_;
};

class SchedulerTest : public testing_support::RunningSceneTest {
 protected:
  int now() const { return frameNumber; }

  std::vector<std::string> fired;
};

TEST_F(SchedulerTest, TimersDueInOneFrameFireInTheOrderTheyWereSet) {
  Handle<Node> first = child(), second = child(), third = child();
  auto say = [&](const char* word) { return [this, word](float) { fired.push_back(word); }; };
  third->scheduleOnce("c", say("third"), 0.5f);
  first->schedule("r", say("first"), 0.25f);  // and at 0.25 s
  second->scheduleOnce("a", say("second"), 0.5f);
  third->scheduleOnce("b", say("third again"), 0.5f);
  frames(29);
  fired.clear();
  frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"third", "first", "second", "third again"}));
}

TEST_F(SchedulerTest, SchedulingAgainKeepsThePendingDelay) {
  Handle<Node> node = child();
  std::vector<int> at;
  int start = now();
  node->scheduleOnce(
      "once", [&](float) { at.push_back(now() - start); }, 1.0f);
  frames(30);
  node->scheduleOnce(
      "once", [&](float) { at.push_back(-1); }, 1.0f);
  frames(60);
  EXPECT_EQ(at, (std::vector<int>{60}));

  // A repeating timer still waiting for its first firing: only the interval
  // changes, the delay keeps running.
  at.clear();
  start = now();
  node->schedule(
      "pulse", [&](float) { at.push_back(now() - start); }, 0.1f, pf::RepeatForever, 0.5f);
  frames(15);
  node->schedule(
      "pulse", [&](float) { at.push_back(-1); }, 0.25f, pf::RepeatForever, 2.0f);
  frames(60);
  EXPECT_EQ(at, (std::vector<int>{30, 45, 60, 75}));
}

TEST_F(SchedulerTest, ReschedulingChangesOnlyTheInterval) {
  Handle<Node> node = child();
  std::vector<int> at;
  int start = now();
  node->schedule(
      "tick", [&](float) { at.push_back(now() - start); }, 0.5f);
  frames(40);  // fired at 30
  node->schedule(
      "tick", [&](float) { at.push_back(-1); }, 0.25f, 0);
  frames(60);
  // 10 frames of the new interval had passed already.
  EXPECT_EQ(at, (std::vector<int>{30, 45, 60, 75, 90}));
}

// The outgoing scene's timers, updates, actions and listeners end with it,
// and so do those of a waiting scene that is dropped for another.
TEST_F(SchedulerTest, ReplacingASceneEndsEverythingItRuns) {
  struct Updating : Node {
    int updates = 0;
    void update(float) override { ++updates; }
  };
  Handle<pf::Scene> dropped = pf::Scene::create(), next = pf::Scene::create();
  int calls = 0;
  Handle<Updating> node = pf::make<Updating>();
  scene->addChild(node.get());
  Handle<Node> waiting = Node::create();
  dropped->addChild(waiting.get());
  for (Node* n : {static_cast<Node*>(node.get()), waiting.get()}) {
    n->schedule("tick", [&](float) { ++calls; });
    n->run(pf::repeatForever(pf::call([&] { ++calls; })));
    pf::events().add(pf::make<pf::TouchListener>().get(), n);
  }
  node->scheduleUpdate();
  frames(2);
  ASSERT_GT(calls, 0);
  pf::sceneManager().replaceScene(dropped.get());
  pf::sceneManager().replaceScene(next.get());
  frames(1);
  ASSERT_EQ(pf::sceneManager().runningScene(), next.get());
  calls = 0;
  int updates = node->updates;
  pf::sceneManager().replaceScene(dropped.get());  // back, with nothing left running
  frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(node->updates, updates);
  for (Node* n : {static_cast<Node*>(node.get()), waiting.get()}) {
    EXPECT_FALSE(n->isScheduled("tick"));
    EXPECT_EQ(n->numberOfRunningActions(), 0);
  }
  EXPECT_EQ(pf::events().listenerCount(), 0u);
}

// Whatever is set while a scene is built waits for the scene, and counts from
// its first frame.
TEST_F(SchedulerTest, TimersAndActionsWaitForTheirScene) {
  Handle<pf::Scene> next = pf::Scene::create();
  Handle<Node> node = Node::create();
  next->addChild(node.get());
  int firedAt = -1, updates = 0;
  node->scheduleOnce(
      "t", [&](float) { firedAt = now(); }, 0.5f);
  node->run(pf::delay(0.5f));
  Handle<Node> orphan = Node::create();
  orphan->scheduleOnce(
      "t", [&](float) { firedAt = -100; }, 0);
  orphan->run(pf::call([&] { firedAt = -100; }));
  struct Counter : Node {
    int* count;
    void update(float) override { ++*count; }
  };
  Handle<Counter> counter = pf::make<Counter>();
  counter->count = &updates;
  counter->scheduleUpdate();
  next->addChild(counter.get());

  for (int i = 0; i < 120; ++i) pf::scheduler().step(float(pf::SceneManager::FrameSeconds));
  frames(120);  // the old scene still runs
  EXPECT_EQ(firedAt, -1);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  EXPECT_EQ(updates, 0);

  pf::sceneManager().replaceScene(next.get());
  frames(1);  // the new scene enters at the end of this frame
  ASSERT_TRUE(node->isRunning());
  int entered = now();
  frames(29);
  EXPECT_EQ(firedAt, -1);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  frames(1);
  EXPECT_EQ(firedAt, entered + 30);
  // An action's first frame shows it at its start, so a 0.5 s one ends a
  // frame after a 0.5 s timer set with it.
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  frames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
  EXPECT_EQ(updates, 31);
}

// A delay of 0.5 s set at any point of a frame ends the same number of frames
// later, whether set by a timer, by an action or by a per-frame update: 30
// for a timer, 31 for a delay action (whose first frame shows its start).
TEST_F(SchedulerTest, DelaysSetDuringAFrameCountFromTheNextFrame) {
  struct Setter : Node {
    std::function<void()> onUpdate;
    void update(float) override {
      if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
  };
  struct Result {
    int timer = -1, action = -1;
  };
  Handle<Node> host = child();
  auto setBoth = [&](Node* node, Result& result) {
    int set = now();
    node->scheduleOnce(
        "t", [&result, set, this](float) { result.timer = now() - set; }, 0.5f);
    node->run(pf::sequence(pf::delay(0.5f),
                           pf::call([&result, set, this] { result.action = now() - set; })));
  };
  Result byTimer, byAction, byUpdate;
  Handle<Node> a = child(), b = child();
  Handle<Setter> c = pf::make<Setter>();
  scene->addChild(c.get());
  c->scheduleUpdate();
  host->scheduleOnce(
      "x", [&](float) { setBoth(a.get(), byTimer); }, 0);
  host->run(pf::call([&] { setBoth(b.get(), byAction); }));
  c->onUpdate = [&] { setBoth(c.get(), byUpdate); };
  frames(40);
  EXPECT_EQ(byTimer.timer, 30);
  EXPECT_EQ(byTimer.action, 31);
  EXPECT_EQ(byAction.timer, 30);
  EXPECT_EQ(byAction.action, 31);
  EXPECT_EQ(byUpdate.timer, 30);
  EXPECT_EQ(byUpdate.action, 31);
}

TEST_F(SchedulerTest, CallbacksMayChangeTimersWhileTheyAreWalked) {
  Handle<Node> node = child(), other = child();
  node->scheduleOnce(
      "cancel",
      [&](float) {
        fired.push_back("cancel");
        other->unschedule("late");
        node->scheduleOnce(
            "added", [&](float) { fired.push_back("added"); }, 0);
      },
      0.5f);
  other->scheduleOnce(
      "late", [&](float) { fired.push_back("late"); }, 0.5f);
  // A once-timer that sets itself again fires again.
  int again = 0;
  std::function<void(float)> repeatSelf = [&](float) {
    if (++again < 3) other->scheduleOnce("self", repeatSelf, 0.25f);
  };
  other->scheduleOnce("self", repeatSelf, 0.25f);
  frames(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"cancel"}));
  frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"cancel", "added"}));
  frames(30);
  EXPECT_EQ(again, 3);
  EXPECT_FALSE(other->isScheduled("self"));
}

// A callback removes its own node (the scene held it only): the node's
// other timers, updates and actions end with it, the rest go on.
TEST_F(SchedulerTest, CallbackMayRemoveItsOwnNode) {
  struct Updating : Node {
    std::vector<std::string>* log;
    void update(float) override { log->push_back("update"); }
  };
  int moves = 0;
  Node* doomed;
  {
    Handle<Updating> node = pf::make<Updating>();
    node->log = &fired;
    node->scheduleUpdate();
    scene->addChild(node.get());
    doomed = node.get();
  }
  Handle<Node> witness = child();
  doomed->scheduleOnce(
      "remove",
      [&](float) {
        fired.push_back("remove");
        doomed->removeFromParent();
      },
      0.5f);
  doomed->scheduleOnce(
      "after", [&](float) { fired.push_back("after"); }, 0.5f);
  doomed->run(pf::repeatForever(pf::call([&] { fired.push_back("call"); })));
  witness->scheduleOnce(
      "after", [&](float) { fired.push_back("witness"); }, 0.5f);
  witness->run(pf::repeatForever(pf::call([&] { ++moves; })));
  frames(29);
  fired.clear();
  frames(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"call", "update", "remove", "witness"}));
  EXPECT_EQ(moves, 32);
}

TEST_F(SchedulerTest, ActionMayRemoveItsOwnNodeOrStopActions) {
  Handle<Node> keeper = child();
  Handle<pf::Sprite> moved = sprite("moved");
  Node* doomed;
  {
    Handle<Node> node = Node::create();
    scene->addChild(node.get());
    doomed = node.get();
  }
  // The parts after the removal never run.
  doomed->run(pf::sequence(pf::delay(0.1f), pf::call([&] { doomed->removeFromParent(); }),
                           pf::call([&] { fired.push_back("after removal"); })));
  doomed->run(pf::sequence(pf::delay(0.2f), pf::call([&] { fired.push_back("second"); })));
  scene->addChild(moved.get());
  moved->run(pf::moveBy(1.0f, {60, 0}));
  int partsStopped = 0;
  moved->run(pf::sequence(pf::delay(0.1f), pf::make<StopProbe>(partsStopped)));
  moved->run(pf::spawn(pf::delay(0.1f), pf::make<StopProbe>(partsStopped)));
  moved->run(pf::repeatForever(pf::make<StopProbe>(partsStopped)));
  keeper->run(pf::sequence(pf::delay(0.5f), pf::call([&] { moved->stopAllActions(); }),
                           pf::call([&] { fired.push_back("stopper goes on"); })));
  frames(40);
  EXPECT_EQ(fired, (std::vector<std::string>{"stopper goes on"}));
  EXPECT_EQ(moved->numberOfRunningActions(), 0);
  EXPECT_EQ(partsStopped, 3);
  EXPECT_NEAR(moved->positionX(), 30, 1e-3);  // half way, and no further
}

// A cool-down is a delay action: one run is one action, however nested, and
// it is gone in the frame in which it ends.
TEST_F(SchedulerTest, ActionIsGoneInTheFrameItEnds) {
  Handle<Node> node = child();
  int calledAt = -1, goneAt = -1;
  node->run(pf::sequence(pf::spawn(pf::delay(0.25f), pf::repeat(pf::delay(0.1f), 2)),
                         pf::delay(0.25f), pf::call([&] { calledAt = now(); })));
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  node->run(pf::delay(0.5f));  // as long: ends in the same frame
  EXPECT_EQ(node->numberOfRunningActions(), 2);
  while (goneAt < 0 && now() < 100) {
    frames(1);
    int running = node->numberOfRunningActions();
    if (running != 2) goneAt = now();
    EXPECT_EQ(running, calledAt < 0 ? 2 : 0);
  }
  EXPECT_EQ(goneAt, calledAt);

  // A last part that starts another action leaves just that one.
  calledAt = -1;
  node->run(pf::sequence(pf::delay(0.1f), pf::call([&] {
                           node->run(pf::delay(0.1f));
                           calledAt = now();
                         })));
  while (calledAt < 0 && now() < 200) frames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 1);

  pf::Action* stopped = node->run(pf::delay(1));
  node->stopAction(stopped);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  node->run(pf::delay(1));
  node->removeFromParent();
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

// A node that only a finished action keeps alive dies when the action is
// dropped; its own entries go with it without upsetting the walk.
TEST_F(SchedulerTest, NodeKeptByAnEndedActionDiesCleanly) {
  Handle<Node> node = child();
  {
    Handle<Node> kept = Node::create();  // never in a scene
    kept->scheduleOnce(
        "t", [](float) {}, 10);
    kept->run(pf::delay(10));
    kept->scheduleUpdate();
    node->run(pf::call([kept] {}));
  }
  Handle<Node> witness = child();
  int calls = 0;
  witness->run(pf::repeatForever(pf::call([&] { ++calls; })));
  frames(3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(pf::scheduler().runningActionCount(), 1u);
}

}  // namespace
