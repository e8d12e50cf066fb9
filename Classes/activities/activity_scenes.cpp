#include "activities/activity_scenes.h"

#include <iterator>

#include "activities/bath_care/bath_view.h"
#include "activities/bath_care/care_view.h"
#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dress_sleep_lost/lost_found_view.h"
#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/feeding/eating_view.h"
#include "platform/system/log.h"

namespace {

using SceneMaker = pf::Handle<pf::Scene> (*)();

// Entry n makes the scene of ActivityId n; each activity puts its own
// createScene on its line.
constexpr SceneMaker ActivityScenes[] = {
    /* 0: no activity */ nullptr,
    /* 1 bath */ Bath_View::createScene,
    /* 2 care */ Care_View::createScene,
    /* 3 dress-up */ Dressup_View::createScene,
    /* 4 feeding */ Eating_Milk_Fruite_View::createScene,
    /* 5 sleep */ Sleep_View::createScene,
    /* 6 lost-and-found */ Lost_Found_View::createScene,
};
constexpr int LastActivity = int(std::size(ActivityScenes)) - 1;

}  // namespace

pf::Handle<pf::Scene> createActivityScene(int activityId) {
  SceneMaker make =
      activityId >= 1 && activityId <= LastActivity ? ActivityScenes[activityId] : nullptr;
  if (!make) {
    pf::log("no scene for activity %d", activityId);
    return nullptr;
  }
  return make();
}
