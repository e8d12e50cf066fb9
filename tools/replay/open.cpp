#include <functional>
#include <map>
#include <sstream>

#include "activities/bath_care/bath_view.h"
#include "activities/bath_care/care_view.h"
#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dress_sleep_lost/lost_found_view.h"
#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/feeding/eating_view.h"
#include "menus/choose_the_character.h"
#include "menus/main_screen.h"
#include "platform/scene/platform.h"
#include "replay.h"
#include "shell/globals.h"
#include "toolkit/transition_round_fade.h"

namespace replay {

namespace {

struct Destination {
  int level;    // Which_Level, as the choice scene sets it
  int feeding;  // eating_select, or 0 to leave it
  std::function<pf::Handle<pf::Scene>()> create;
};

// The scenes that can be opened; more join as they are built.
const std::map<std::string, Destination>& destinations() {
  static const std::map<std::string, Destination> table = {
      {"home", {0, 0, [] { return MainScreen::createScene(); }}},
      {"choice", {0, 0, [] { return ChooseTheCharacter::createScene(); }}},
      {"bath", {1, 0, [] { return Bath_View::createScene(); }}},
      {"fruit", {4, 1, [] { return Eating_Milk_Fruite_View::createScene(); }}},
      {"milk", {4, 2, [] { return Eating_Milk_Fruite_View::createScene(); }}},
      {"cereal", {4, 3, [] { return Eating_Milk_Fruite_View::createScene(); }}},
      {"sleep", {5, 0, [] { return Sleep_View::createScene(); }}},
      {"care", {2, 0, [] { return Care_View::createScene(); }}},
      {"dressup", {3, 0, [] { return Dressup_View::createScene(); }}},
      {"lost", {6, 0, [] { return Lost_Found_View::createScene(); }}},
  };
  return table;
}

}  // namespace

// Sets what the choice scene would set and starts the iris; runs no frame.
bool open(std::istringstream& in, std::string& why) {
  std::string what, babyText, rest;
  in >> what >> babyText >> rest;
  int baby = babyText.empty() ? 1 : babyText.size() == 1 ? babyText[0] - '0' : 0;
  auto it = destinations().find(what);
  if (it == destinations().end()) {
    why = "cannot open " + (what.empty() ? std::string("nothing") : what);
    return false;
  }
  if (baby < 1 || baby > 4 || !rest.empty()) {
    why = "baby must be 1 to 4";
    return false;
  }
  const Destination& d = it->second;
  WhichBaby = baby;
  if (d.level) Which_Level = d.level;
  if (d.feeding) eating_select = d.feeding;
  pf::sceneManager().replaceScene(TransitionRoundFade::create(1.0f, d.create().get()));
  return true;
}

}  // namespace replay
