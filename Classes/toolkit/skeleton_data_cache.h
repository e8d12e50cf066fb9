#pragma once
// The process-wide cache of parsed skeleton data, keyed by atlas file name.
// Its bookkeeping lives in the settings store, so that the next start-up can
// find and clear it; the data itself lives until the process ends, and its
// atlas's pictures while a node shows them (pf::Atlas::beginShowing).
#include <string>

#include "platform/skeleton/skeleton_data.h"

class SkeletonDataCache {
 public:
  // The skeleton data for an atlas file: parsed on its first load in this
  // run, shared afterwards. A file that cannot be read gives nullptr, is
  // logged with its reason and is not recorded, so the next load tries again.
  static pf::Handle<pf::SkeletonData> load(const std::string& skeletonFile,
                                           const std::string& atlasFile, float scale);

  // Forgets the previous run: every recorded atlas is marked as not cached,
  // and slots and records are numbered afresh (from 1 and from 1000), in one
  // write of the store.
  static void resetRecords();
  // Drops the parsed data, once the platform whose pictures it holds is gone
  // (a host that stops and starts again in one process).
  static void forgetAll();
};
