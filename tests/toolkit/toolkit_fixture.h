#pragma once
// The platform for tests with the start-up's screen corrections, a record of
// every sound event, the toolkit's sound files present, and small skeletons
// made in code.
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/sound.h"
#include "platform/skeleton/skeleton_node.h"
#include "shell/globals.h"
#include "support/platform_fixture.h"

namespace testing_support {

class ToolkitTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    saved = {I5_scale_y, music, which_view, eating_select};
    I5_scale_y = 0.8f;  // as after start-up
    music = 1;
    which_view = 0;
    eating_select = 0;
    for (const char* name :
         {"Other button.mp3", "tap button.mp3", "level screen.mp3", "Sparkle 1.mp3",
          "Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3", "phase_particle.mp3", "loop.mp3"})
      put(name, "mp3");
    pf::sound().setObserver([this](pf::SoundPlayer::Event e, const std::string& name) {
      static const char* kinds[] = {"sound ", "loop ", "music ", "stop "};
      sounds.push_back(kinds[int(e)] + name);
      soundFrames.push_back(frameNumber);
    });
  }

  void TearDown() override {
    I5_scale_y = saved.scale;
    music = saved.music;
    which_view = saved.view;
    eating_select = saved.eating;
    pf::Scene::setDefaultAnchor({0.5f, 0.5f});
    PlatformTest::TearDown();
  }

  // A skeleton node with one bone, the given slots (alpha 1) and animations
  // of the given names and lengths.
  static pf::Handle<pf::SkeletonNode> skeletonWith(
      const std::vector<std::string>& slots,
      const std::vector<std::pair<std::string, float>>& animations = {}) {
    pf::Handle<pf::SkeletonData> data = pf::make<pf::SkeletonData>();
    data->bones.push_back({});
    data->bones[0].name = "root";
    for (const std::string& name : slots) {
      pf::SlotData slot;
      slot.name = name;
      data->slots.push_back(slot);
    }
    for (const auto& [name, seconds] : animations) {
      pf::Animation animation;
      animation.name = name;
      animation.duration = seconds;
      data->animations.push_back(animation);
    }
    return pf::make<pf::SkeletonNode>(data.get());
  }

  static float alphaOf(pf::SkeletonNode* node, const std::string& slot) {
    return node->skeleton()->findSlot(slot)->colour.a;
  }

  // Frames of 1/60 s in a number of seconds.
  static int framesIn(double seconds) { return int(seconds * 60 + 0.5); }

  std::vector<std::string> sounds;
  std::vector<int> soundFrames;  // the frame of each sound event

 private:
  struct Saved {
    float scale;
    int music, view, eating;
  } saved{};
};

}  // namespace testing_support
