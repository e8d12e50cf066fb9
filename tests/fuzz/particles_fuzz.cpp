// Particle property lists: any bytes give a description that runs and draws,
// or a refusal with a reason.
#include <cstdlib>

#include "fuzz_platform.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/particles.h"
#include "platform/system/plist.h"

namespace {

// A second and a half of the system's life, drawn at the end.
void run(const pf::ParticleDescription& description) {
  pf::Image image;
  image.width = image.height = 4;
  image.pixels.assign(4 * 4 * 4, 255);
  pf::Handle<pf::Picture> picture = pf::pictures().fromImage("fuzz-particle", image);
  pf::Handle<pf::ParticleSystem> system =
      pf::ParticleSystem::createWithDescription(description, picture.get());
  system->onEnter();
  for (int frame = 0; frame < 90; ++frame) system->update(1.0f / 60);
  pf::DrawList list;
  system->draw(list, pf::Affine{});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::installQuietPlatform();
  pf::PlistValue root;
  std::string error;
  if (!pf::readPlist(fuzzing::bytesOf(data, size), root, &error)) {
    if (error.empty() || !root.isNone()) std::abort();
    return 0;
  }
  pf::ParticleDescription description;
  if (!pf::readParticleDescription(root, description, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  run(description);
  return 0;
}
