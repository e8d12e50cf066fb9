/*
 * Reads a whole resource file as text and hands it to the atlas or skeleton parser. Both functions
 * give nullptr with a reason in error when the file cannot be read or the parser refuses it.
 */
#include "platform/skeleton/loader.h"

#include "platform/scene/platform.h"
#include "platform/system/log.h"

namespace pf {

Handle<Atlas> loadAtlas(const std::string& atlasFile, std::string& error) {
  auto text = files().read(atlasFile);
  if (!text) {
    reportMissing(atlasFile);
    error = "cannot be read";
    return nullptr;
  }
  Handle<Atlas> atlas = make<Atlas>();
  if (!atlas->read(*text, atlasFile, error)) return nullptr;
  return atlas;
}

Handle<SkeletonData> loadSkeleton(const std::string& jsonFile, Atlas* atlas, float scale,
                                  std::string& error) {
  auto text = files().read(jsonFile);
  if (!text) {
    reportMissing(jsonFile);
    error = "cannot be read";
    return nullptr;
  }
  return readSkeletonJson(*text, atlas, scale, error);
}

}  // namespace pf
