#pragma once
// The dress-up scene opened as the choice scene would, with the touched
// pictures at the sizes they are drawn, so that boxes meet as in play, and
// the child's moves: open a category, turn its pages, tap a thumbnail.
#include <cstdio>
#include <string>
#include <vector>

#include "activities/activity_fixture.h"
#include "activities/dress_sleep_lost/dressup_view.h"
#include "platform/system/log.h"
#include "toolkit/transition_round_fade.h"

namespace testing_support {

class DressupTest : public ActivityTest {
 public:
  static constexpr int Diaper = Dressup_View::DiaperCategory;
  static constexpr int Dress = Dressup_View::DressCategory;
  static constexpr int Socks = Dressup_View::SocksCategory;
  static constexpr int Shoes = Dressup_View::ShoesCategory;
  static constexpr int Pacifier = Dressup_View::PacifierCategory;

 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    for (const std::string& name : touchedPictures()) sizeAsDrawn(name);
  }

  // Through the iris, as from the choice scene, and `after` seconds on:
  // keys are taken from 1.0 s, touches from 1.5 s.
  Dressup_View* openDressup(int baby = 1, double after = 1.6) {
    WhichBaby = baby;
    Which_Level = 3;
    pf::Handle<pf::Scene> scene = Dressup_View::createScene();
    dressup = dynamic_cast<Dressup_View*>(scene->children().front().get());
    enter(TransitionRoundFade::create(1.0f, scene.get()));
    seconds(after - 1.0 / 60);
    return dressup;
  }

  void tapOn(pf::Node* node) { tap(on(node)); }

  // A category or page change takes no input for 0.4 s.
  void openCategory(int category) {
    tapOn(dressup->category_thumbs[category]);
    seconds(0.45);
  }
  void turnPage(pf::Sprite* button) {
    tapOn(button);
    seconds(0.45);
  }
  // Opens the category and turns its pages until item k is shown.
  pf::Sprite* showItem(int category, int k) {
    openCategory(category);
    pf::Sprite* thumb = dressup->thumbsOf(category)[k];
    while (thumb->scaleX() == 0 && dressup->next_page_button->opacity() == 255)
      turnPage(dressup->next_page_button);
    return thumb;
  }
  void wear(int category, int k) { tapOn(showItem(category, k)); }

  // The items of a category that can be seen (and so hit) now.
  std::vector<int> shownItems(int category) {
    std::vector<int> shown;
    for (int k = 1; k <= Dressup_View::itemsOf(category); ++k)
      if (dressup->thumbsOf(category)[k]->scaleX() > 0) shown.push_back(k);
    return shown;
  }

  float alpha(const std::string& slot) { return alphaOf(dressup->baby_skeleton, slot); }

  static bool swings(pf::Node* thumb) { return thumb->numberOfRunningActions() > 0; }

  Dressup_View* dressup = nullptr;

 private:
  static std::vector<std::string> touchedPictures() {
    std::vector<std::string> names = {"common_next.png", "common_previouse.png",
                                      "LF_BabyButton.png", "Common_back.png"};
    const char* numbered[] = {"diaper_thumb_%d.png",  "Dress_Thumb%d.png",
                              "Socks_Thumb%d.png",    "Shoes_Thumb%d.png",
                              "Pacifier_Thumb%d.png", "Dressup_MainThumb_%d.png",
                              "Dressup_Toy%d.png"};
    char name[40];
    for (const char* format : numbered) {
      for (int k = 1; k <= 10; ++k) {
        std::snprintf(name, sizeof name, format, k);
        names.push_back(name);
      }
    }
    return names;
  }
};

}  // namespace testing_support
