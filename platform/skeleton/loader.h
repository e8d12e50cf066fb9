#pragma once
// Reading skeleton files by resource name.
#include <string>

#include "platform/skeleton/skeleton_data.h"

namespace pf {

// nullptr with the reason when the file is missing or damaged.
Handle<Atlas> loadAtlas(const std::string& atlasFile, std::string& error);
Handle<SkeletonData> loadSkeleton(const std::string& jsonFile, Atlas* atlas, float scale,
                                  std::string& error);

}  // namespace pf
