#pragma once
// The platform for activity tests: the game's Resources on the search path
// (the babies' skeletons and the sounds), pictures of 4 x 4 unless a test
// gives one a size, touches delivered straight to the dispatcher, and a
// record of every animation that starts and of every resource not found.
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "menus/choose_the_character.h"
#include "platform/scene/platform.h"
#include "platform/skeleton/animation_state.h"
#include "shell/globals.h"
#include "toolkit/particle_setup.h"
#include "toolkit/toolkit_fixture.h"

namespace testing_support {

inline const std::string GameResources = std::string(QUENDREL_SOURCE_DIR) + "/Resources";

class ActivityTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    pf::files().addSearchPath(GameResources);
    saved = {WhichBaby, Which_Level, I5_Height, I5_Width};
    I5_Height = 44;
    I5_Width = 0;
    std::fill(std::begin(isViewComplete), std::end(isViewComplete), false);
    pf::AnimationState::setStartObserver(
        [this](const pf::Animation& a) { animations.push_back(a.name); });
    pf::setMissingObserver([this](const std::string& name) { missing.insert(name); });
  }

  void TearDown() override {
    pf::setMissingObserver(nullptr);
    pf::sceneManager().end();
    pf::AnimationState::setStartObserver(nullptr);
    WhichBaby = saved.baby;
    Which_Level = saved.level;
    I5_Height = saved.height;
    I5_Width = saved.width;
    ToolkitTest::TearDown();
  }

  // A picture of the given size under the game's name, used by every sprite
  // made of that file from now on.
  void pictureOfSize(const std::string& name, int width, int height) {
    pf::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width * height * 4), 255);
    pf::pictures().fromImage(name, image);
  }
  // The picture at the width and height in the header of the game's PNG file
  // (so that boxes meet as in play); false, and nothing changes, when there
  // is no such file.
  bool sizeAsDrawn(const std::string& name) {
    std::ifstream file(GameResources + "/" + name, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    auto word = [&](int at) {
      return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
             int(header[at + 3]);
    };
    pictureOfSize(name, word(16), word(20));
    return true;
  }

  // Runs the scene as the game would after its iris, and lets it enter.
  void enter(pf::Handle<pf::Scene> scene) {
    pf::sceneManager().runWithScene(scene.get());
    frames(1);
  }

  void seconds(double s) { frames(framesIn(s)); }

  // The middle of the node's box in its parent; for a node of the scene's
  // layer a touch there lands on it.
  static pf::Vec2 on(pf::Node* node) {
    pf::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
  }

  void down(pf::Vec2 p) { pf::events().touchBegan(p); }
  void move(pf::Vec2 p) { pf::events().touchMoved(p); }
  void up(pf::Vec2 p) { pf::events().touchEnded(p); }
  void tap(pf::Vec2 p) {
    down(p);
    up(p);
  }

  bool heard(const std::string& event) const {
    return std::find(sounds.begin(), sounds.end(), event) != sounds.end();
  }
  int countOf(const std::string& event) const {
    return int(std::count(sounds.begin(), sounds.end(), event));
  }
  bool started(const std::string& animation) const {
    return std::find(animations.begin(), animations.end(), animation) != animations.end();
  }
  int logsOf(const std::string& text) const {
    int n = 0;
    for (const LogLine& line : logs) n += line.text == text;
    return n;
  }
  // The layer of type T in the running scene, or nullptr.
  template <class T>
  T* runningLayer() const {
    pf::Scene* scene = pf::sceneManager().runningScene();
    if (!scene) return nullptr;
    for (const pf::Handle<pf::Node>& child : scene->children())
      if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
    return nullptr;
  }

  // A child who leaves by the button at `button` as soon as it works, before
  // the completion's burst on `praise` is due, sees the burst and hears its
  // sound at the tap, once, and nothing of it follows into the choice scene.
  void leaveBeforeTheBurst(ParticleSetup* praise, pf::Vec2 button) {
    ASSERT_TRUE(pf::events().isEnabled());
    ASSERT_FALSE(heard("sound phase_particle.mp3")) << "the burst is not due yet";
    size_t layerChildren = praise->children().size();
    tap(button);
    EXPECT_FALSE(pf::events().isEnabled()) << "the scene is leaving";
    EXPECT_EQ(countOf("sound phase_particle.mp3"), 1) << "the burst at the tap";
    EXPECT_EQ(praise->children().size(), layerChildren + 1) << "the burst shows";
    seconds(2.1);
    EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
    EXPECT_EQ(countOf("sound phase_particle.mp3"), 1);
  }

  std::vector<std::string> animations;
  std::set<std::string> missing;  // names asked for and not found

 private:
  struct Saved {
    int baby, level, height, width;
  } saved{};
};

}  // namespace testing_support
