// Atlas text: any bytes give an atlas with regions inside their pages, or a
// refusal with a reason.
#include <cmath>
#include <cstdlib>

#include "fuzz_platform.h"
#include "platform/skeleton/atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::installQuietPlatform();
  pf::Handle<pf::Atlas> atlas = pf::make<pf::Atlas>();
  std::string error;
  if (!atlas->read(fuzzing::bytesOf(data, size), "fuzz.atlas", error)) {
    if (error.empty()) std::abort();  // refused without a reason
    return 0;
  }
  for (const pf::AtlasRegion& region : atlas->regions()) {
    if (size_t(region.page) >= atlas->pages().size()) std::abort();
    if (!std::isfinite(region.u) || !std::isfinite(region.v2)) std::abort();
  }
  return 0;
}
