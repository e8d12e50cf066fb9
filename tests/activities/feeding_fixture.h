#pragma once
// The feeding scene for tests: every picture at the size it is drawn (the
// picks and drops meet as in play), a scene of the chosen meal, and touches
// on what is drawn.
#include <filesystem>
#include <string>

#include "activities/activity_fixture.h"
#include "activities/feeding/eating_view.h"
#include "activities/feeding/fruite_view.h"
#include "menus/choose_the_character.h"

namespace testing_support {

class FeedingTest : public ActivityTest {
 protected:
  enum Meal { Fruit = 1, Milk = 2, Cereal = 3 };

  void SetUp() override {
    ActivityTest::SetUp();
    saved = {which_fruite, back_touch_manage, is_fruitpopup};
    for (const auto& entry : std::filesystem::directory_iterator(GameResources))
      if (entry.path().extension() == ".png") sizeAsDrawn(entry.path().filename().string());
  }

  void TearDown() override {
    ActivityTest::TearDown();
    which_fruite = saved.fruit;
    back_touch_manage = saved.manage;
    is_fruitpopup = saved.popup;
  }

  Eating_Milk_Fruite_View* openFeeding(int meal, int baby = 1) {
    eating_select = meal;
    WhichBaby = baby;
    Which_Level = 4;
    enter(Eating_Milk_Fruite_View::createScene());
    frames(1);
    view = runningLayer<Eating_Milk_Fruite_View>();
    return view;
  }

  // The finger in small steps from where it is to `to`, then held there.
  void walk(pf::Vec2 from, pf::Vec2 to, float step = 8) {
    int n = std::max(1, int(from.distance(to) / step));
    for (int k = 1; k <= n; ++k) {
      move(from + (to - from) * (float(k) / float(n)));
      frames(1);
    }
  }

  // The wipe to its end: the tissue from the box over the face, one move at
  // a time, until the completion takes it back. The moves it took.
  int wipeTheFace() {
    down(on(view->tissue_thumb));
    pf::Vec2 face = at({395, 393});  // the tissue, 50 above the finger, on the face
    int moves = 0;
    while (view->which_tool == Eating_Milk_Fruite_View::TissueTool && moves < 500) {
      move(face + pf::Vec2{float(moves % 2), 0});
      ++moves;
    }
    up(face);
    return moves;
  }

  Fruite_View* board() const {
    return dynamic_cast<Fruite_View*>(view->childByTag(eating_layout::FruitPopupTag));
  }

  float smear() const { return view->baby_skeleton->findSlot("Food_Drt")->colour.a; }

  Eating_Milk_Fruite_View* view = nullptr;

 private:
  struct Saved {
    int fruit, manage, popup;
  } saved{};
};

}  // namespace testing_support
