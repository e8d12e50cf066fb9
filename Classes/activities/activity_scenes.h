#pragma once
// The six activities by the number of the need that starts them, so that the
// choice scene can start one without knowing its class.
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

// A new scene of the activity, built at once: its build step reads WhichBaby,
// Which_Level and, for feeding, eating_select as they are now. An id that has
// no scene is logged with its number and gives nullptr.
pf::Handle<pf::Scene> createActivityScene(int activityId);
