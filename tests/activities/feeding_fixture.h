#pragma once
// The feeding scene for tests: every picture at the size it is drawn (the
// picks and drops meet as in play), a scene of the chosen meal, and touches
// on what is drawn.
#include <filesystem>
#include <fstream>
#include <set>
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
    pf::setMissingObserver([this](const std::string& name) { missing.insert(name); });
  }

  void TearDown() override {
    pf::setMissingObserver(nullptr);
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

  // The middle of the node's box in its parent, which stands at the scene's
  // origin: a touch there lands on it.
  static pf::Vec2 on(pf::Node* node) {
    pf::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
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
    pf::Vec2 face = design(395, 393);  // the tissue, 50 above the finger, on the face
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
  std::set<std::string> missing;  // names asked for and not found

 private:
  // The width and height in the file's PNG header.
  void sizeAsDrawn(const std::string& name) {
    std::ifstream file(GameResources + "/" + name, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return;
    auto word = [&](int at) {
      return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
             int(header[at + 3]);
    };
    pictureOfSize(name, word(16), word(20));
  }

  struct Saved {
    int fruit, manage, popup;
  } saved{};
};

}  // namespace testing_support
