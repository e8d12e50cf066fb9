/*
 * Drives touch and key input through a running scene and checks which listeners hear what. Finger
 * events are queued on the touch input with a time of their own and reach listeners only when a
 * test calls deliver, so one deliver stands for one frame. Times are plain numbers passed in by
 * the tests, which makes half-second rests and frame steps exact without waiting. Most checks
 * compare a list of short texts, written by the listeners' callbacks, with the expected sequence,
 * so a missing, extra or reordered event fails alike.
 */
#include "platform/scene/events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/platform.h"
#include "support/platform_fixture.h"

namespace {

using pf::Handle;
using pf::Node;
using pf::TouchListener;
using pf::Vec2;
using Heard = std::vector<std::string>;

// Coordinates are rounded to whole numbers, so the expected texts can be written by hand: {230,
// 200} after "moved" gives "moved 230,200".
std::string said(const char* what, Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %.0f,%.0f", what, p.x, p.y);
  return text;
}

class EventsTest : public testing_support::RunningSceneTest {
 protected:
  // A listener that claims every touch and writes down what it hears.
  Handle<TouchListener> listen(Node* node, Heard& heard) {
    // The callbacks keep a reference to the caller's list, so that list has to live as long as
    // touches can still be delivered to the listener. The handle is returned so that a test can
    // replace a callback or disable the listener later.
    Handle<TouchListener> l = pf::make<TouchListener>();
    l->began = [&heard](const pf::Touch& t) {
      heard.push_back(said("began", t.location));
      return true;
    };
    l->moved = [&heard](const pf::Touch& t) { heard.push_back(said("moved", t.location)); };
    l->ended = [&heard](const pf::Touch& t) { heard.push_back(said("ended", t.location)); };
    l->cancelled = [&heard](const pf::Touch& t) { heard.push_back(said("cancelled", t.location)); };
    pf::events().add(l.get(), node);
    return l;
  }

  void deliver(double now) { pf::touchInput().deliver(pf::events(), now); }

  // One finger's whole tap, a frame for each step.
  void tap(Vec2 p, double now) {
    // Each step is delivered before the next is queued, because moves within one frame are merged.
    // A tap at {10, 10} is heard as began 10,10, moved 40,10 and ended 40,10.
    input().fingerDown(9, p, now);
    deliver(now);
    input().fingerMove(9, p + Vec2{30, 0}, now + 0.1);
    deliver(now + 0.1);
    input().fingerUp(9, p + Vec2{30, 0}, now + 0.2);
    deliver(now + 0.2);
  }

  pf::TouchInput& input() { return pf::touchInput(); }
};

TEST_F(EventsTest, SecondFingerIsIgnoredWhileTheFirstMoves) {
  Heard heard;
  Handle<Node> node = child();
  auto l = listen(node.get(), heard);
  input().fingerDown(1, {100, 100}, 0);
  deliver(0);
  input().fingerDown(2, {500, 500}, 0.1);
  deliver(0.1);
  Heard expected = {"began 100,100"};
  // The first finger swings between x 120 on odd frames and 100 on even ones, so it never rests
  // long enough to lose the touch, although the second finger is down for the whole two seconds.
  for (int k = 1; k <= 120; ++k) {
    double t = 0.1 + k / 60.0;
    float x = 100 + float(k % 2) * 20;  // rubbing to and fro
    input().fingerMove(1, {x, 100}, t);
    input().fingerMove(2, {500, 500 + float(k)}, t);
    deliver(t);
    expected.push_back(said("moved", {x, 100}));
  }
  input().fingerUp(1, {100, 100}, 2.2);
  deliver(2.2);
  expected.push_back("ended 100,100");
  // The second finger is still down when the first lifts, yet it does not inherit the touch: its
  // later move and its up stay unheard, even with a deliver more than half a second on.
  input().fingerMove(2, {400, 400}, 2.3);
  deliver(2.3);
  input().fingerUp(2, {400, 400}, 2.4);
  deliver(3.0);
  EXPECT_EQ(heard, expected);
}

TEST_F(EventsTest, SecondFingerTakesOverWhenTheFirstHasRestedHalfASecond) {
  Heard heard;
  Handle<Node> node = child();
  auto l = listen(node.get(), heard);
  input().fingerDown(1, {100, 100}, 0);
  deliver(0);
  input().fingerMove(1, {300, 100}, 0.25);
  deliver(0.25);
  input().fingerDown(2, {500, 500}, 0.375);
  // A shift of 2 points across and 1 up is still delivered as a move, but it does not restart the
  // rest, which goes on counting from 0.25.
  input().fingerMove(1, {302, 101}, 0.5);  // a resting thumb trembles
  deliver(0.5);
  deliver(0.625);
  // Just short of the limit: 0.74 - 0.25 = 0.49 seconds of rest, so nothing new is heard yet.
  deliver(0.74);
  EXPECT_EQ(heard, (Heard{"began 100,100", "moved 300,100", "moved 302,101"}));

  // One deliver gives both the end of the first finger's touch and the beginning of the second's,
  // in that order, so a listener never holds two touches at once. The rest is exactly 0.5, and
  // these times have no rounding in binary.
  deliver(0.75);  // resting since 0.25
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[3].substr(0, 5), "ended");
  EXPECT_EQ(heard[4], "began 500,500");

  heard.clear();
  // A finger that lost the touch cannot win it back by moving again; its move and its up are both
  // swallowed.
  input().fingerMove(1, {700, 100}, 0.8);  // the first finger is out of the game
  input().fingerMove(2, {520, 500}, 0.8);
  deliver(0.8);
  input().fingerUp(1, {700, 100}, 0.9);
  deliver(0.9);
  input().fingerUp(2, {520, 500}, 1.0);
  deliver(1.0);
  EXPECT_EQ(heard, (Heard{"moved 520,500", "ended 520,500"}));
}

TEST_F(EventsTest, AtMostOneMoveAFrame) {
  Handle<Node> node = child();
  std::vector<pf::Touch> moves;
  Handle<TouchListener> l = pf::make<TouchListener>();
  l->began = [](const pf::Touch&) { return true; };
  l->moved = [&](const pf::Touch& t) { moves.push_back(t); };
  pf::events().add(l.get(), node.get());

  input().fingerDown(1, {10, 10}, 0);
  // Eight moves in the same frame as the down, x from 20 to 90, come out as a single move to 90
  // whose previous location is where the finger went down.
  for (int i = 1; i <= 8; ++i) input().fingerMove(1, {10 + 10.0f * i, 10}, 0);
  deliver(0);
  for (int i = 1; i <= 3; ++i) input().fingerMove(1, {90, 10 + 10.0f * i}, 0.01 * i);
  deliver(1 / 60.0);
  deliver(2 / 60.0);  // nothing new
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].location, Vec2(90, 10));
  // The previous location is that of the last event the listener heard, not of the last one
  // queued. The second move therefore starts from {90, 10}, skipping 20 and 30, while the start
  // location stays at the down.
  EXPECT_EQ(moves[0].previousLocation, Vec2(10, 10));
  EXPECT_EQ(moves[1].location, Vec2(90, 40));
  EXPECT_EQ(moves[1].previousLocation, Vec2(90, 10));
  EXPECT_EQ(moves[1].startLocation, Vec2(10, 10));
}

// A host that never sends an up, or sends a whole frame's flood: the game
// holds a few fingers and a few events a frame, and a move still costs
// nothing.
TEST_F(EventsTest, FingersAndEventsAreBoundedWhateverTheHostSends) {
  Heard heard;
  Handle<Node> node = child();
  auto l = listen(node.get(), heard);
  // Two million fingers go down and none comes up. Only finger 0 is heard, as the first one down.
  for (long finger = 0; finger < 2000000; ++finger) input().fingerDown(finger, {10, 10}, 0);
  auto begun = std::chrono::steady_clock::now();
  // The move is timed for the last finger of the flood, where a search through every finger ever
  // seen would be slowest.
  for (int i = 0; i < 1000; ++i) input().fingerMove(1999999, {20, 20}, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(50));
  deliver(0);
  EXPECT_EQ(heard, (Heard{"began 10,10"}));

  heard.clear();
  for (int i = 0; i < 100000; ++i) {
    input().fingerDown(0, {float(i % 100), 10}, 0.1);  // its up is lost each time
    input().fingerMove(0, {float(i % 100), 20}, 0.1);
  }
  deliver(0.1);
  // The flood of 200000 events is cut to the queue's limit, but not to almost nothing: at least
  // half of the limit must still reach the listener.
  EXPECT_LE(heard.size(), pf::TouchInput::MostQueued);
  EXPECT_GE(heard.size(), pf::TouchInput::MostQueued / 2);
  heard.clear();
  // After the flood the finger still works as usual, so dropping events has not left the touch
  // stuck.
  input().fingerMove(0, {300, 300}, 0.2);
  deliver(0.2);
  input().fingerUp(0, {300, 300}, 0.3);
  deliver(0.3);
  EXPECT_EQ(heard, (Heard{"moved 300,300", "ended 300,300"}));
}

TEST_F(EventsTest, ListenerAddedDuringATouchGetsNoneOfIt) {
  Heard first, late, later;
  Handle<Node> a = child(), b = child(), c = child();
  Handle<TouchListener> lateListener, laterListener;
  Handle<TouchListener> l = listen(a.get(), first);
  // Copied first, because the replacement below overwrites the callback and still has to call the
  // old one. The check for an empty handle keeps the second tap from adding another listener.
  auto began = l->began;
  l->began = [&](const pf::Touch& t) {
    if (!lateListener) lateListener = listen(b.get(), late);
    return began(t);
  };
  input().fingerDown(1, {10, 10}, 0);
  deliver(0);
  // This one joins between the began and the move, outside any callback, and is kept out of the
  // running touch just as the one added inside began is.
  laterListener = listen(c.get(), later);
  input().fingerMove(1, {50, 10}, 0.1);
  deliver(0.1);
  input().fingerUp(1, {50, 10}, 0.2);
  deliver(0.2);
  EXPECT_EQ(first.size(), 3u);
  EXPECT_TRUE(late.empty());
  EXPECT_TRUE(later.empty());

  // From the next touch on both newcomers hear everything, though the first listener claims it
  // too: a claim does not keep a touch from the others.
  tap({200, 200}, 1);
  Heard whole = {"began 200,200", "moved 230,200", "ended 230,200"};
  EXPECT_EQ(late, whole);
  EXPECT_EQ(later, whole);
}

// Touches and keys go off and on together. An end that arrives while input
// is off is dropped, and the next touch starts clean; a touch that began
// while input was off stays unheard.
TEST_F(EventsTest, EndWhileInputIsOffIsDroppedAndTheNextTouchStartsClean) {
  Heard heard;
  int keys = 0;
  Handle<Node> node = child();
  auto l = listen(node.get(), heard);
  Handle<pf::KeyListener> k = pf::make<pf::KeyListener>();
  k->released = [&](int) { ++keys; };
  pf::events().add(k.get(), node.get());

  input().fingerDown(1, {10, 10}, 0);
  deliver(0);
  pf::events().setEnabled(false);
  input().fingerMove(1, {40, 10}, 0.1);
  deliver(0.1);
  input().fingerUp(1, {40, 10}, 0.2);
  deliver(0.2);
  pf::events().keyReleased(pf::KeyBack);
  input().fingerDown(1, {60, 60}, 0.3);  // begins while off
  deliver(0.3);
  pf::events().setEnabled(true);
  input().fingerMove(1, {90, 60}, 0.4);
  deliver(0.4);
  input().fingerUp(1, {90, 60}, 0.5);
  deliver(0.5);
  EXPECT_EQ(heard, (Heard{"began 10,10"}));
  EXPECT_EQ(keys, 0);
  EXPECT_FALSE(pf::events().touchActive());

  // The listener claimed the dropped touch; it must claim the next one anew.
  heard.clear();
  std::vector<Vec2> starts;
  // From here an end is recorded by its start location instead of in the heard list. That is why
  // the last tap shows two texts, and why a start of {100, 100} would betray an end from the touch
  // begun while the listener was disabled.
  l->ended = [&](const pf::Touch& t) { starts.push_back(t.startLocation); };
  l->setEnabled(false);
  input().fingerDown(1, {100, 100}, 1);
  deliver(1);
  l->setEnabled(true);
  input().fingerMove(1, {130, 100}, 1.1);
  deliver(1.1);
  input().fingerUp(1, {130, 100}, 1.2);
  deliver(1.2);
  EXPECT_TRUE(heard.empty());
  tap({200, 200}, 2);
  EXPECT_EQ(heard, (Heard{"began 200,200", "moved 230,200"}));
  EXPECT_EQ(starts, (std::vector<Vec2>{{200, 200}}));
}

TEST_F(EventsTest, DisabledListenersAndNodesNotRunningHearNothing) {
  Heard hearing, disabled, orphan, waiting, removed, offMidway;
  Handle<Node> node = child();
  auto l1 = listen(node.get(), hearing);
  auto l2 = listen(child().get(), disabled);  // the scene keeps the node
  l2->setEnabled(false);
  Handle<Node> alone = Node::create();
  auto l3 = listen(alone.get(), orphan);
  Handle<pf::Scene> next = pf::Scene::create();
  Handle<Node> notYet = Node::create();
  next->addChild(notYet.get());
  // Nothing in this test steps the scene manager, so the new scene is still waiting when the tap
  // arrives and its node is not running.
  pf::sceneManager().replaceScene(next.get());  // waits for the next frame
  auto l4 = listen(notYet.get(), waiting);
  Handle<Node> gone = child();
  auto l5 = listen(gone.get(), removed);
  gone->removeFromParent(false);  // out of the scene, listener kept
  Handle<Node> switched = child();
  auto l6 = listen(switched.get(), offMidway);
  // Disabling itself inside began takes effect at once: although it claims the touch, it hears
  // neither the move nor the end.
  l6->began = [&](const pf::Touch&) {
    offMidway.push_back("began");
    l6->setEnabled(false);
    return true;
  };

  tap({10, 10}, 0);
  EXPECT_EQ(hearing.size(), 3u);
  EXPECT_EQ(offMidway, (Heard{"began"}));
  for (const Heard* h : {&disabled, &orphan, &waiting, &removed}) EXPECT_TRUE(h->empty());
}

TEST_F(EventsTest, BackKeyReachesOnlyKeyListenersThatHear) {
  Heard touches;
  std::vector<int> keys, disabledKeys, orphanKeys;
  Handle<Node> node = child();
  auto t = listen(node.get(), touches);
  auto key = [](std::vector<int>& into) {
    Handle<pf::KeyListener> k = pf::make<pf::KeyListener>();
    k->released = [&into](int code) { into.push_back(code); };
    return k;
  };
  auto k1 = key(keys), k2 = key(disabledKeys), k3 = key(orphanKeys);
  pf::events().add(k1.get(), node.get());
  pf::events().add(k2.get(), node.get());
  k2->setEnabled(false);
  Handle<Node> alone = Node::create();
  pf::events().add(k3.get(), alone.get());

  pf::events().keyReleased(pf::KeyBack);
  // The listener receives the key's own code, and KeyBack is 6.
  EXPECT_EQ(keys, (std::vector<int>{6}));
  EXPECT_TRUE(disabledKeys.empty());
  EXPECT_TRUE(orphanKeys.empty());
  EXPECT_TRUE(touches.empty());
  EXPECT_FALSE(pf::events().touchActive());
}

// A listener may remove nodes, its own included, while listeners are walked:
// a node that is gone hears nothing more.
TEST_F(EventsTest, ListenerMayRemoveNodesWhileListenersAreWalked) {
  Heard first, second;
  Node* older;
  Node* newer;
  {
    // With these handles gone at the end of the block, removing a node from the scene also
    // destroys it, so the walk over the listeners is tested against nodes that really disappear.
    Handle<Node> a = child(), b = child();  // the scene alone keeps them
    older = a.get();
    newer = b.get();
  }
  auto lOlder = listen(older, first);
  auto lNewer = listen(newer, second);  // newest: hears first
  auto began = lNewer->began;
  // The older node is removed before the walk reaches its listener, which must then be skipped.
  lNewer->began = [&, began](const pf::Touch& t) {
    older->removeFromParent();
    return began(t);
  };
  // Removes the listener's own node from inside its callback. The handle above still holds the
  // listener, so the running function is not destroyed under itself.
  lNewer->ended = [&](const pf::Touch& t) {
    second.push_back(said("ended", t.location));
    newer->removeFromParent();
  };
  tap({10, 10}, 0);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (Heard{"began 10,10", "moved 40,10", "ended 40,10"}));
  tap({10, 10}, 1);
  EXPECT_EQ(second.size(), 3u);
  EXPECT_EQ(pf::events().listenerCount(), 0u);
}

}  // namespace
