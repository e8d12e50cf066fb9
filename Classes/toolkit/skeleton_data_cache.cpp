#include "toolkit/skeleton_data_cache.h"

#include <string>

#include "platform/scene/platform.h"
#include "platform/skeleton/loader.h"
#include "shell/game_assert.h"

namespace {

constexpr int FirstRecord = 1000;
constexpr int Entries = 200;  // entry 0 is never filled
// A run records at most one atlas for each entry, numbered from FirstRecord:
// the next record number lies in FirstRecord to EndOfRecords.
constexpr int EndOfRecords = FirstRecord + Entries - 1;

struct Entry {
  pf::Handle<pf::SkeletonData> data;
  pf::Handle<pf::Atlas> atlas;
};
Entry mydata[Entries];

std::string flagKey(const std::string& atlas) { return "SpineDataFlag_" + atlas; }
std::string indexKey(const std::string& atlas) { return "SpineDataIndexNumber_" + atlas; }

pf::SkeletonData* cached(const std::string& atlasFile) {
  pf::Settings& store = pf::settings();
  if (!store.getBool(flagKey(atlasFile))) return nullptr;
  int n = store.getInt(indexKey(atlasFile));
  if (n < 1 || n >= Entries || !mydata[n].data) return nullptr;
  pf::log("%s Created From Cache Animations ", atlasFile.c_str());
  return mydata[n].data.get();
}

// The store is written once, when the record is complete: each write goes to
// the disk, and a scene of four babies would wait on twenty of them.
void record(const std::string& atlasFile, Entry entry) {
  pf::Settings& store = pf::settings();
  store.setBool(flagKey(atlasFile), true);
  int n = store.getInt("SpineIndex");
  if (n < 1 || n >= Entries) {
    pf::log("skeleton cache is full: %s is not kept", atlasFile.c_str());
    store.flush();
    return;
  }
  mydata[n] = std::move(entry);
  store.setInt(indexKey(atlasFile), n);
  store.setInt("SpineIndex", n + 1);
  int r = store.getInt("SpineResetData");
  if (r >= FirstRecord && r < EndOfRecords) {  // else kept, but not recorded for the reset
    store.setString(std::to_string(r), atlasFile);
    store.setInt("SpineResetData", r + 1);
  }
  store.flush();
}

}  // namespace

pf::Handle<pf::SkeletonData> SkeletonDataCache::load(const std::string& skeletonFile,
                                                     const std::string& atlasFile, float scale) {
  if (pf::SkeletonData* hit = cached(atlasFile)) return hit;
  std::string why;
  Entry entry;
  entry.atlas = pf::loadAtlas(atlasFile, why);
  if (!entry.atlas) {
    GAME_ASSERT(false, "Error reading atlas file.");
    pf::log("%s: %s", atlasFile.c_str(), why.c_str());
    return nullptr;
  }
  entry.data = pf::loadSkeleton(skeletonFile, entry.atlas.get(), scale, why);
  if (!entry.data) {
    GAME_ASSERT(false, why.empty() ? "Error reading skeleton data file." : why.c_str());
    pf::log("%s: %s", skeletonFile.c_str(), why.c_str());
    return nullptr;
  }
  pf::Handle<pf::SkeletonData> data = entry.data;
  record(atlasFile, std::move(entry));
  return data;
}

// The records of the previous run are cleared in one write. A next record
// number that no run can have written is logged and reset, clearing every
// record a run could have made.
void SkeletonDataCache::resetRecords() {
  pf::Settings& store = pf::settings();
  int end = store.getInt("SpineResetData", FirstRecord);
  if (end < FirstRecord || end > EndOfRecords) {
    pf::logTagged(pf::LogPriority::Error, "skeleton",
                  "the stored SpineResetData %d lies outside %d to %d: reset", end, FirstRecord,
                  EndOfRecords);
    end = EndOfRecords;
  }
  for (int n = FirstRecord; n < end; ++n) {
    std::string atlas = store.getString(std::to_string(n));
    store.setBool(flagKey(atlas), false);
  }
  store.setInt("SpineIndex", 1);
  store.setBool("IsAppOpenFirsTime_Spine", false);
  store.setInt("SpineResetData", FirstRecord);
  store.flush();
}

void SkeletonDataCache::forgetAll() {
  for (Entry& entry : mydata) entry = {};
}
