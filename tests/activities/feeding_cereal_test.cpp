// The cereal bowl, played by touches: the three pours in their turn, the
// stirring in the bowl and the eight spoonfuls.
#include <algorithm>
#include <vector>

#include "activities/feeding_fixture.h"

namespace {

using testing_support::FeedingTest;

class CerealTest : public FeedingTest {
 protected:
  void SetUp() override {
    FeedingTest::SetUp();
    openFeeding(Cereal);
    c = &view->cereal;
  }

  // A pack rides 65 above the finger, the cherries 40: these fingers put
  // each over the bowl's drop point (380, 310).
  void pour(pf::Sprite* container, float lift) {
    down(on(container));
    move(at({380, 310 - lift}));
    up(at({380, 310 - lift}));
  }
  void pourAll() {
    seconds(2.4);
    pour(c->baby_food_pack, 65);
    seconds(4.6);
    pour(c->flakes_pack, 65);
    seconds(4.0);
    pour(c->cherry_bowl, 40);
    seconds(4.6);
  }

  // The stirring spoon hangs 40 below the finger: a finger at (480, 440)
  // holds it in the bowl.
  void stir(int moves, pf::Vec2 finger = at({480, 440})) {
    for (int i = 0; i < moves; ++i) move(finger + pf::Vec2{float(i % 2), 0});
  }

  // The feeding spoon's scoop lies 75 left of and 20 above the finger.
  static pf::Vec2 fingerFor(pf::Vec2 scoop) { return scoop + pf::Vec2{75, -20}; }
  void scoop(int k) { move(fingerFor(c->Food_Trim_Parts[k]->position())); }
  void toTheMouth() { move(fingerFor(at({387, 342}))); }

  Eating_Milk_Fruite_View::CerealBowl* c = nullptr;
};

TEST_F(CerealTest, ContainersComeAndPourOneAfterAnother) {
  seconds(2.2);
  tap(on(c->baby_food_pack));
  EXPECT_EQ(view->which_tool, 0) << "still coming in";
  tap(on(c->flakes_pack));
  seconds(0.2);
  // A pack let go away from the bowl goes home, with its sound 0.3 s on.
  down(on(c->baby_food_pack));
  ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::BabyFoodPack);
  EXPECT_EQ(c->baby_food_pack->scaleY(), 1.0f);
  move(at({600, 700}));
  up(at({600, 700}));
  seconds(0.25);
  EXPECT_FALSE(heard("sound Put Sound.mp3"));
  seconds(0.1);
  EXPECT_TRUE(heard("sound Put Sound.mp3"));
  EXPECT_EQ(c->baby_food_pack->position(), at({656, 285}));
  tap(on(c->baby_food_pack));
  EXPECT_EQ(view->which_tool, 0) << "busy for 0.5 s after its return";
  seconds(0.2);
  pour(c->baby_food_pack, 65);
  EXPECT_EQ(countOf("sound Pore some baby food in the bawl.mp3"), 1);
  EXPECT_EQ(c->baby_food_pack->opacity(), 253);
  EXPECT_EQ(view->which_tool, 0);
  EXPECT_TRUE(heard("sound Baby_Laugh.mp3"));
  seconds(3.1);
  EXPECT_FLOAT_EQ(c->bowl_milk->scaleY(), fitScale().y);
  seconds(1.2);
  tap(on(c->flakes_pack));
  EXPECT_EQ(view->which_tool, 0) << "the flakes are ready 4.5 s after the pour";
  seconds(0.3);
  pour(c->flakes_pack, 65);
  EXPECT_EQ(c->flakes_pack->opacity(), 253);
  seconds(3.8);
  tap(on(c->cherry_bowl));
  EXPECT_EQ(view->which_tool, 0) << "the cherries are ready 3.9 s after the pour";
  seconds(0.2);
  pour(c->cherry_bowl, 40);
  EXPECT_EQ(c->cherry_bowl->opacity(), 253);
  EXPECT_TRUE(heard("sound Baby_Clap & Clap_EB.mp3"));
  seconds(3.9);
  EXPECT_EQ(c->spoon->opacity(), 254);
  seconds(0.7);
  EXPECT_EQ(c->spoon->opacity(), 255);
  EXPECT_EQ(view->progress_back->position(), at({384, 960}));
  for (pf::Sprite* layer : {c->bowl_milk, c->bowl_flakes, c->bowl_cherries})
    EXPECT_EQ(layer->opacity(), 255);
}

TEST_F(CerealTest, FiftyOneStirsInTheBowlBlendItAndFillTheBar) {
  pourAll();
  down(on(c->spoon));
  ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::StirSpoon);
  EXPECT_TRUE(heard("sound Stear it well with the spoon.mp3"));
  stir(10, at({300, 440}));
  EXPECT_EQ(c->bowl_flakes->opacity(), 255) << "the spoon out of the bowl stirs nothing";
  stir(50);
  EXPECT_EQ(c->Food_Trim_Parts[1]->opacity(), 250);
  EXPECT_EQ(countOf("sound stir in.mp3"), 1) << "one stir sound per 2.02 s";
  stir(1);
  for (pf::Sprite* layer : {c->bowl_milk, c->bowl_flakes, c->bowl_cherries})
    EXPECT_EQ(layer->opacity(), 0);
  for (int k = 1; k <= Eating_Milk_Fruite_View::FlakeCount; ++k)
    EXPECT_EQ(c->Food_Trim_Parts[k]->opacity(), 255);
  EXPECT_NEAR(view->progress_bar->percentage(), 99.45f, 0.01f);
  EXPECT_TRUE(heard("sound Time to feed.mp3"));
  EXPECT_EQ(view->which_tool, Eating_Milk_Fruite_View::FeedSpoon) << "the same drag feeds on";
  stir(1);
  EXPECT_EQ(c->spoon->rotation(), 0) << "lying to feed at once";
  EXPECT_NEAR(c->spoon->drawnTurn(), eating_layout::StirTurn - 360, 0.01)
      << "and drawn lying down as the finger goes on";
}

// The stirring spoon stands upright in the bowl, turned at once for the
// stir; drawn, it turns there from how it lay in the hand as the finger
// travels, and its first step to below the finger catches up the same way.
// Let go, it is drawn lying down again on its way home.
TEST_F(CerealTest, TheSpoonTurnsUprightAsTheFingerTravelsNotAtItsFirstStir) {
  pourAll();
  auto corners = [this] {
    pf::Size size = c->spoon->contentSize();
    pf::Affine t = c->spoon->drawToParentTransform();
    return std::vector<pf::Vec2>{t.apply({0, 0}), t.apply({size.width, 0}),
                                 t.apply({0, size.height}), t.apply({size.width, size.height})};
  };
  auto moved = [](const std::vector<pf::Vec2>& a, const std::vector<pf::Vec2>& b) {
    float most = 0;
    for (size_t i = 0; i < a.size(); ++i) most = std::max(most, a[i].distance(b[i]));
    return most;
  };
  pf::Vec2 pick = on(c->spoon);
  down(pick);
  ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::StirSpoon);
  std::vector<pf::Vec2> last = corners();
  pf::Vec2 bowl = at({480, 440});
  int steps = int(pick.distance(bowl) / 8) + 1;  // a drag's moves, 8 points apart
  for (int step = 1; step <= steps; ++step) {
    move(pick + (bowl - pick) * (float(step) / float(steps)));
    EXPECT_FLOAT_EQ(c->spoon->rotation(), eating_layout::StirTurn) << "turned at once";
    std::vector<pf::Vec2> now = corners();
    EXPECT_LT(moved(last, now), 30) << step;
    last = now;
  }
  ASSERT_GT(pick.distance(bowl), eating_layout::SpoonTurnTravel);
  EXPECT_EQ(c->spoon->drawnTurn(), 0) << "upright in the bowl";
  EXPECT_EQ(c->spoon->drawnShift(), pf::Vec2{});
  up(bowl);
  EXPECT_LT(moved(last, corners()), 1) << "no snap when let go";
  seconds(0.35);
  EXPECT_EQ(c->spoon->drawnTurn(), 0);
}

// The four dollops on top go first; the eighth bite ends the meal.
TEST_F(CerealTest, EightSpoonfulsTopDollopsFirstEndTheMeal) {
  pourAll();
  down(on(c->spoon));
  stir(51);
  move(fingerFor(at({475, 240})));  // over dollop 4 alone
  EXPECT_FALSE(c->spoon_food->isVisible()) << "dollops 1 to 4 wait under the others";
  std::vector<int> taken;
  for (int spoonful = 1; spoonful <= 8; ++spoonful) {
    for (int k = 1; k <= 8 && !c->spoon_food->isVisible(); ++k)
      if (c->Food_Trim_Parts[k]->position() != ParkedPosition) scoop(k);
    ASSERT_TRUE(c->spoon_food->isVisible()) << spoonful;
    for (int k = 1; k <= 8; ++k)
      if (c->Food_Trim_Parts[k]->position() == ParkedPosition &&
          std::find(taken.begin(), taken.end(), k) == taken.end())
        taken.push_back(k);
    ASSERT_EQ(taken.size(), size_t(spoonful)) << "one dollop a spoonful";
    if (spoonful == 2) {
      // A full spoon let go goes back full.
      up(fingerFor(at({600, 600})));
      seconds(0.6);
      EXPECT_TRUE(c->spoon_food->isVisible());
      down(on(c->spoon));
      ASSERT_EQ(view->which_tool, Eating_Milk_Fruite_View::FeedSpoon);
    }
    toTheMouth();
    EXPECT_FALSE(c->spoon_food->isVisible());
    EXPECT_FLOAT_EQ(smear(), 0.125f * float(spoonful));
  }
  std::sort(taken.begin(), taken.begin() + 4);
  std::sort(taken.begin() + 4, taken.end());
  EXPECT_EQ(taken, (std::vector<int>{5, 6, 7, 8, 1, 2, 3, 4}));
  EXPECT_EQ(c->meal_over, 1);
  EXPECT_FLOAT_EQ(smear(), 1.0f);
  EXPECT_EQ(c->spoon->opacity(), 253);
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(1.15);
  EXPECT_TRUE(pf::events().isEnabled());
  seconds(0.6);
  EXPECT_TRUE(heard("sound Wipe the baby.mp3"));
  // The spoon stays at its place from now on.
  tap(on(c->spoon));
  move(at({500, 500}));
  EXPECT_EQ(c->spoon->position(), at({270, 156}));
}

}  // namespace
