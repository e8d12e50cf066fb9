// The replay tool's interpreter of touch scripts: where its touches land on
// what is drawn, and how far its carries and repeats go.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/application.h"
#include "script.h"
#include "support/platform_fixture.h"

namespace {

using replay::Point;
using replay::Thing;

Thing sprite(const std::string& name, double x0, double y0, double x1, double y1) {
  return {true, x0, y0, x1, y1, 255, name};
}

struct OwnCase {
  const char* what;
  std::vector<Thing> seen;  // the own thing is "Own.png"
  bool found;
  double x0, y0, x1, y1;  // the points with the most room, where it must lie
};

// A point with the most room from the edges of the box and of every other
// sprite, so in the largest free part; a background over the whole screen
// and skeletons do not count. Room upwards counts 1.25 times, as in a shot.
TEST(TouchScript, TapOwnTakesThePointWithTheMostRoomInTheLargestFreePart) {
  const OwnCase cases[] = {
      {"alone", {sprite("Own.png", 100, 100, 300, 200)}, true, 162, 150, 238, 150},
      {"its left part covered",
       {sprite("Own.png", 100, 100, 300, 200), sprite("Lid.png", 80, 80, 220, 220)},
       true,
       260,
       132,
       260,
       168},
      {"a narrow gap on the left, a wide one on the right",
       {sprite("Own.png", 100, 100, 400, 200), sprite("Post.png", 130, 0, 200, 300)},
       true,
       262,
       150,
       338,
       150},
      {"over a background and beside a baby",
       {sprite("Room.png", 0, 0, 768, 1024),
        sprite("Own.png", 100, 100, 300, 200),
        {false, 100, 100, 200, 200, 255, "Baby.json"}},
       true,
       162,
       150,
       238,
       150},
      {"clipped by the screen's edge",
       {sprite("Own.png", -200, 100, 100, 200)},
       true,
       50,
       140,
       50,
       160},
      {"covered but for a sliver",
       {sprite("Own.png", 100, 100, 300, 200), sprite("Lid.png", 90, 90, 290, 210)},
       false,
       0,
       0,
       0,
       0},
  };
  for (const OwnCase& c : cases) {
    Point p;
    std::string why;
    ASSERT_EQ(replay::ownMiddle(c.seen, "Own.png", p, why), c.found) << c.what << ": " << why;
    if (!c.found) continue;
    EXPECT_TRUE(p.x >= c.x0 && p.x <= c.x1 && p.y >= c.y0 && p.y <= c.y1)
        << c.what << ": " << p.x << " " << p.y;
  }
}

// $PICK: the number of the k-th such picture from the left, however they
// are drawn in order.
TEST(TouchScript, PickCountsFromTheLeft) {
  std::vector<Thing> seen = {sprite("Toy_12.png", 300, 0, 350, 50),
                             sprite("Toy_3.png", 100, 0, 150, 50),
                             sprite("Toy_7.png", 200, 0, 250, 50), sprite("Toy.png", 0, 0, 50, 50),
                             sprite("Toy_5.jpg", 50, 0, 90, 50)};
  std::string number, why;
  const std::pair<int, const char*> picks[] = {{1, "3"}, {2, "7"}, {3, "12"}};
  for (auto [k, expected] : picks) {
    ASSERT_TRUE(replay::pickNumber(seen, "Toy_*.png", k, number, why)) << why;
    EXPECT_EQ(number, expected) << k;
  }
  EXPECT_FALSE(replay::pickNumber(seen, "Toy_*.png", 4, number, why));
}

// A scene with a picture that rides on the finger, shifted from it, as the
// game's tools do, a target and a button that logs its taps.
class TouchScriptScene : public testing_support::RunningSceneTest {
 protected:
  static constexpr pf::Vec2 Grip{30, -40};  // from the finger to the held thing's middle

  void SetUp() override {
    RunningSceneTest::SetUp();
    replay::out().setPrinting(false);
    pf::events().setEnabled(true);
    held = add("Held.png", 60, 40, {100, 100});
    target = add("Target.png", 80, 80, {500, 700});
    add("Button.png", 40, 40, {300, 200});  // drawn first: under the other
    button = add("Button.png", 40, 40, {600, 200});
    listener = pf::make<pf::TouchListener>();
    listener->began = [this](const pf::Touch& t) {
      if (box(button.get()).containsPoint(t.location))
        replay::out().line("log", "taps " + std::to_string(++taps));
      touches.push_back(t.location);
      return true;
    };
    listener->moved = [this](const pf::Touch& t) { held->setPosition(t.location + Grip); };
    pf::events().add(listener.get(), scene.get());
  }
  void TearDown() override {
    pf::events().remove(listener.get());
    replay::out().setPrinting(true);
    RunningSceneTest::TearDown();
  }

  pf::Handle<pf::Sprite> add(const std::string& name, float w, float h, pf::Vec2 at) {
    pf::Handle<pf::Sprite> s = sprite(name, w, h);
    s->setPosition(at);
    scene->addChild(s.get());
    return s;
  }
  static pf::Rect box(pf::Node* n) {
    pf::Size s = n->contentSize();
    return {n->position().x - s.width / 2, n->position().y - s.height / 2, s.width, s.height};
  }

  // Plays the lines; the why of the first that fails, or "".
  std::string play(const std::vector<std::string>& lines) {
    replay::Script script({}, [](bool) { pf::runFrame(); });
    std::string why;
    int number = 0;
    for (const std::string& line : lines)
      if (script.take(line, ++number, why) == replay::Script::Taken::Failed) return why;
    return "";
  }

  pf::Handle<pf::Sprite> held, target, button;
  pf::Handle<pf::TouchListener> listener;
  std::vector<pf::Vec2> touches;
  int taps = 0;
};

TEST_F(TouchScriptScene, CarryBringsThePointOfTheHeldThingToTheTarget) {
  struct Carry {
    std::string line;
    pf::Vec2 heldPoint;  // the fraction of the held box that must arrive
    pf::Vec2 there;      // at this point of the screen
  };
  const Carry carries[] = {
      {"carry Held.png to Target.png", {0.5f, 0.5f}, {500, 700}},
      {"carry Held.png to Target.png 0 1", {0.5f, 0.5f}, {460, 740}},
      {"carry Held.png 0 0 to Target.png", {0, 0}, {500, 700}},
  };
  for (const Carry& c : carries) {
    held->setPosition(100, 100);
    ASSERT_EQ(play({"press Held.png", c.line, "release"}), "") << c.line;
    pf::Rect b = box(held.get());
    float x = b.minX() + c.heldPoint.x * b.size.width, y = b.minY() + c.heldPoint.y * b.size.height;
    EXPECT_NEAR(x, c.there.x, 1.5f) << c.line;
    EXPECT_NEAR(y, c.there.y, 1.5f) << c.line;
  }
}

// A tap lands on the one drawn on top, at the fractions of its box given.
TEST_F(TouchScriptScene, TapLandsOnTheThingOnTop) {
  ASSERT_EQ(play({"tap Button.png 0.25 0.75", "tap Held.png|Target.png"}), "");
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_NEAR(touches[0].x, 590, 0.05f);
  EXPECT_NEAR(touches[0].y, 210, 0.05f);
  EXPECT_NEAR(touches[1].x, 500, 0.05f);  // the target is drawn after the held thing
  EXPECT_EQ(play({"tap Nothing.png"}), "Nothing.png is not drawn");
}

// repeat N until TEXT AT_LEAST stops as soon as the number is reached, and
// fails when N tries do not reach it.
TEST_F(TouchScriptScene, RepeatUntilStopsWhenTheNumberIsReached) {
  EXPECT_EQ(play({"repeat 5 until taps 3", "tap Button.png", "end", "expect-times taps 3"}), "");
  EXPECT_EQ(taps, 3);
  std::string why = play({"repeat 2 until taps 9", "tap Button.png", "end"});
  EXPECT_EQ(taps, 5);
  EXPECT_NE(why.find("came to 5 after 2 tries"), std::string::npos) << why;
}

}  // namespace
