#pragma once
// The six activities by the number of the need that starts them, so that the
// choice scene can start one without knowing its class, and the one table of
// the ways into them that the choice scene, the replay tool, the bench and the
// monkey all read.
#include <span>

#include "platform/scene/sprite.h"

// The need of a thought cloud, the value of Which_Level and the index of
// isViewComplete.
namespace ActivityId {
constexpr int Bath = 1;
constexpr int Care = 2;
constexpr int Dressup = 3;
constexpr int Feeding = 4;
constexpr int Sleep = 5;
constexpr int LostFound = 6;
}  // namespace ActivityId

// One way into an activity. Feeding has one for each meal, in eating_select's
// order; every other activity has one. A new activity adds its line here.
struct ActivityEntry {
  const char* name;  // the name a touch script opens it by: "bath", "milk", ...
  int id;            // its ActivityId
  int meal;          // eating_select for a feeding meal, else 0
  pf::Handle<pf::Scene> (*create)();
};

// Every way into an activity, by ActivityId and then by meal.
std::span<const ActivityEntry> activities();

// A new scene of the activity, built at once: its build step reads WhichBaby,
// Which_Level and, for feeding, eating_select as they are now. An id that has
// no scene is logged with its number and gives nullptr.
pf::Handle<pf::Scene> createActivityScene(int activityId);
