#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "activities/activity_scenes.h"
#include "menus/choose_the_character.h"
#include "menus/main_screen.h"
#include "platform/scene/platform.h"
#include "replay.h"
#include "shell/globals.h"
#include "toolkit/transition_round_fade.h"

namespace replay {

namespace {

struct Place {
  std::string name;
  int level;  // Which_Level, as the choice scene sets it, or 0 to leave it
  int meal;   // eating_select, or 0 to leave it
  std::function<pf::Handle<pf::Scene>()> create;
};

// The two menus, then every way into an activity from the activities' table.
const std::vector<Place>& places() {
  static const std::vector<Place> table = [] {
    std::vector<Place> all = {
        {"home", 0, 0, [] { return MainScreen::createScene(); }},
        {"choice", 0, 0, [] { return ChooseTheCharacter::createScene(); }},
    };
    for (const ActivityEntry& a : activities()) all.push_back({a.name, a.id, a.meal, a.create});
    return all;
  }();
  return table;
}

}  // namespace

std::vector<std::string> openable() {
  std::vector<std::string> names;
  for (const Place& p : places()) names.push_back(p.name);
  return names;
}

// Sets what the choice scene would set and starts the iris; runs no frame.
bool open(std::istringstream& in, std::string& why) {
  std::string what, babyText, rest;
  in >> what >> babyText >> rest;
  int baby = babyText.empty() ? 1 : babyText.size() == 1 ? babyText[0] - '0' : 0;
  auto it = std::find_if(places().begin(), places().end(),
                         [&](const Place& p) { return p.name == what; });
  if (it == places().end()) {
    why = "cannot open " + (what.empty() ? std::string("nothing") : what);
    return false;
  }
  if (baby < 1 || baby > 4 || !rest.empty()) {
    why = "baby must be 1 to 4";
    return false;
  }
  const Place& d = *it;
  WhichBaby = baby;
  if (d.level) Which_Level = d.level;
  if (d.meal) eating_select = d.meal;
  pf::sceneManager().replaceScene(TransitionRoundFade::create(1.0f, d.create().get()));
  return true;
}

}  // namespace replay
