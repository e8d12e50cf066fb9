#include "toolkit/skeleton_data_cache.h"

#include <string>

#include "platform/scene/platform.h"

namespace {
constexpr int FirstRecord = 1000;
}

void SkeletonDataCache::resetRecords() {
  pf::Settings& store = pf::settings();
  for (int n = FirstRecord; n < store.getInt("SpineResetData"); ++n) {
    std::string atlas = store.getString(std::to_string(n));
    store.setBool("SpineDataFlag_" + atlas, false);
    store.flush();
  }
  store.setInt("SpineIndex", 1);
  store.flush();
  store.setBool("IsAppOpenFirsTime_Spine", false);
  store.flush();
  store.setInt("SpineResetData", FirstRecord);
  store.flush();
}
