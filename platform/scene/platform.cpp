#include "platform/scene/platform.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/scene/particles.h"
#include "platform/scene/sound.h"
#include "platform/system/log.h"
#include "platform/system/silent_audio.h"

namespace pf {

namespace {

// Declared in the order of their dependencies, so that they are torn down
// in reverse: the scene graph before the pictures it shows.
struct Services {
  Backends backends;
  Files files;
  Settings settings;
  PictureCache pictures;
  ParticleFiles particleFiles;
  Scheduler scheduler;
  EventDispatcher events;
  TouchInput touchInput;
  std::unique_ptr<SoundPlayer> sound;
  SceneManager sceneManager;
};

Services* services = nullptr;

// A decoded picture, a texture's pixels in a software driver and a sound's
// samples take a mapping of their own, given back whole when freed, unless
// the heap has free room for them. By default the heap raises this threshold
// to the largest block freed so far, after which pictures land in the heap,
// and what one scene freed there stays resident while the next scene's
// pictures load beside it.
void mapLargeBlocks() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, int(LargeBlockBytes));
#endif
}

Services& get() {
  if (!services) {
    // A call before any host set up the platform: fail loudly in one place.
    logTagged(LogPriority::Error, "platform", "platform used before installPlatform()");
    std::abort();
  }
  return *services;
}

}  // namespace

void installPlatform(Backends backends) {
  shutdownPlatform();
  mapLargeBlocks();
  services = new Services{};
  services->backends = std::move(backends);
  if (!services->backends.java) services->backends.java = std::make_unique<NoJava>();
  if (!services->backends.renderer) services->backends.renderer = std::make_unique<NullRenderer>();
  if (!services->backends.audio) services->backends.audio = std::make_unique<SilentAudio>();
  services->sound = std::make_unique<SoundPlayer>(*services->backends.audio);
}

void shutdownPlatform() {
  if (!services) return;
  // The scenes and pictures go while the services they reach still stand.
  services->sceneManager.end();
  services->pictures.removeAll();
  Services* old = services;
  services = nullptr;
  delete old;
}

bool platformInstalled() { return services != nullptr; }

void giveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

SceneManager& sceneManager() { return get().sceneManager; }
Scheduler& scheduler() { return get().scheduler; }
EventDispatcher& events() { return get().events; }
TouchInput& touchInput() { return get().touchInput; }
PictureCache& pictures() { return get().pictures; }
ParticleFiles& particleFiles() { return get().particleFiles; }
Files& files() { return get().files; }
Settings& settings() { return get().settings; }
Renderer& renderer() { return *get().backends.renderer; }
ImageCodec& imageCodec() { return *get().backends.images; }
JavaBridge& java() { return *get().backends.java; }
SoundPlayer& sound() { return *get().sound; }

void messageBox(const std::string& message, const std::string& title) {
  auto& box = get().backends.messageBox;
  if (box) {
    box(message, title);
  } else {
    logTagged(LogPriority::Info, "messagebox", "%s: %s", title.c_str(), message.c_str());
  }
}

}  // namespace pf
