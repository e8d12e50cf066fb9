// Skeleton JSON over the first baby's atlas: any bytes give skeleton data
// that can be posed and animated, or a refusal with a reason.
#include <cstdlib>

#include "fuzz_platform.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/loader.h"

namespace {

pf::Atlas* babyAtlas() {
  static pf::Handle<pf::Atlas> atlas = [] {
    std::string error;
    pf::Handle<pf::Atlas> loaded = pf::loadAtlas("Baby.atlas", error);
    if (!loaded) std::abort();
    return loaded;
  }();
  return atlas.get();
}

// Every animation, played for a little over its length in a few steps.
void playEach(pf::SkeletonData* data) {
  pf::Skeleton skeleton(data);
  for (const pf::Animation& animation : data->animations) {
    pf::AnimationState state;
    state.setAnimation(0, &animation, true);
    for (int step = 0; step < 4; ++step) {
      state.update(animation.duration / 3 + 0.01);
      state.apply(skeleton);
      skeleton.updateWorldTransform();
    }
  }
  for (pf::Slot& slot : skeleton.slots())
    if (slot.attachment) slot.attachment->update();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::installQuietPlatform();
  std::string error;
  pf::Handle<pf::SkeletonData> skeleton =
      pf::readSkeletonJson(fuzzing::bytesOf(data, size), babyAtlas(), 0.5f, error);
  if (!skeleton) {
    if (error.empty()) std::abort();  // refused without a reason
    return 0;
  }
  playEach(skeleton.get());
  return 0;
}
