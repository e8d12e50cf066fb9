/*
 * Pairs each activity number with the function that builds its scene, in one constant table that
 * callers walk through activities() or search by number through createActivityScene().
 */
#include "activities/activity_scenes.h"

#include "activities/bath_care/bath_view.h"
#include "activities/bath_care/care_view.h"
#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dress_sleep_lost/lost_found_view.h"
#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/feeding/eating_view.h"
#include "platform/system/log.h"

namespace {

constexpr ActivityEntry Activities[] = {
    {"bath", ActivityId::Bath, 0, Bath_View::createScene},
    {"care", ActivityId::Care, 0, Care_View::createScene},
    {"dressup", ActivityId::Dressup, 0, Dressup_View::createScene},
    {"fruit", ActivityId::Feeding, 1, Eating_Milk_Fruite_View::createScene},
    {"milk", ActivityId::Feeding, 2, Eating_Milk_Fruite_View::createScene},
    {"cereal", ActivityId::Feeding, 3, Eating_Milk_Fruite_View::createScene},
    {"sleep", ActivityId::Sleep, 0, Sleep_View::createScene},
    {"lost", ActivityId::LostFound, 0, Lost_Found_View::createScene},
};

}  // namespace

std::span<const ActivityEntry> activities() { return Activities; }

// The first row with the number wins and meal is not looked at: 4 stops at the fruit row, whose
// factory the milk and cereal rows share, so eating_select must be set before the call.
pf::Handle<pf::Scene> createActivityScene(int activityId) {
  for (const ActivityEntry& a : Activities)
    if (a.id == activityId) return a.create();
  pf::log("no scene for activity %d", activityId);
  return nullptr;
}
