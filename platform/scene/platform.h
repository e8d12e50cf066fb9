#pragma once
// The services of the platform, made once by the host before the game starts.
#include <cstddef>
#include <memory>

#include "platform/scene/events.h"
#include "platform/scene/picture.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scheduler.h"
#include "platform/system/audio.h"
#include "platform/system/files.h"
#include "platform/system/image.h"
#include "platform/system/java.h"
#include "platform/system/renderer.h"
#include "platform/system/settings.h"

namespace pf {

class SoundPlayer;

struct Backends {
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<ImageCodec> images;
  std::unique_ptr<JavaBridge> java;
  // Shows a message box; the default logs it.
  std::function<void(const std::string& message, const std::string& title)> messageBox;
};

// Installs the services. Calling it again replaces them (tests do).
void installPlatform(Backends backends);
void shutdownPlatform();
bool platformInstalled();

// Blocks of this size and over are mapped on their own where the heap has no
// free room for them (a decoded picture, a texture's pixels in a software
// driver, a sound's samples).
constexpr size_t LargeBlockBytes = 256 << 10;
// Gives the heap's freed pages back to the system. The heap puts a large
// block in any free room it has before it maps one, and such a block, once
// freed, stays resident until this is called.
void giveBackFreedMemory();

SceneManager& sceneManager();
Scheduler& scheduler();
EventDispatcher& events();
TouchInput& touchInput();
PictureCache& pictures();
Files& files();
Settings& settings();
Renderer& renderer();
ImageCodec& imageCodec();
JavaBridge& java();
SoundPlayer& sound();
void messageBox(const std::string& message, const std::string& title);

}  // namespace pf
