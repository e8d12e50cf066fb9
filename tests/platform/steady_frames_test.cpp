// What keeps a long game's frames cheap: nothing drawn for what cannot be
// seen, and nothing kept of a scene that has gone.
#include <gtest/gtest.h>

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "support/platform_fixture.h"

namespace {

using testing_support::PlatformTest;
using testing_support::RunningSceneTest;

using SteadyFramesTest = RunningSceneTest;

// Thumbnails put away at scale 0 between two of one picture would split
// their batch in two.
TEST_F(SteadyFramesTest, NodeAtScaleZeroDrawsNothingAndSplitsNoBatch) {
  pf::Handle<pf::Sprite> first = sprite("thumb.png");
  pf::Handle<pf::Sprite> second = pf::Sprite::createWithPicture(first->picture());
  pf::Handle<pf::Sprite> away = sprite("other.png");
  pf::Handle<pf::Sprite> inside = sprite("inside.png");
  away->addChild(inside.get());
  away->setScale(0);
  scene->addChild(first.get());
  scene->addChild(away.get());
  scene->addChild(second.get());
  pf::sceneManager().draw();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].vertices.size(), 8u);
  away->setScale(1);
  pf::sceneManager().draw();
  EXPECT_EQ(draws.size(), 4u);  // thumb, other, inside, thumb
}

// Counts the audio backend's releases; plays nothing.
class ReleaseCountingAudio final : public pf::AudioBackend {
 public:
  explicit ReleaseCountingAudio(int& releases) : releases_(releases) {}
  pf::SoundId playEffect(const std::string&, const std::string&, bool) override { return 1; }
  void stopEffect(pf::SoundId) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  bool isPlaying(pf::SoundId) const override { return false; }
  void playMusic(const std::string&, const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void setEffectsVolume(float) override {}
  void setMusicVolume(float) override {}
  float effectsVolume() const override { return 1; }
  float musicVolume() const override { return 1; }
  void releaseUnused() override { ++releases_; }

 private:
  int& releases_;
};

class SceneChangeTest : public PlatformTest {
 protected:
  // The test platform, with an audio backend that counts its releases.
  void SetUp() override {
    PlatformTest::SetUp();
    pf::Backends backends;
    backends.renderer = std::make_unique<testing_support::RecordingRenderer>(draws);
    backends.audio = std::make_unique<ReleaseCountingAudio>(releases);
    backends.images = std::make_unique<testing_support::FourByFourCodec>();
    backends.java = std::make_unique<pf::NoJava>();
    pf::installPlatform(std::move(backends));
    pf::files().setBase(folder);
    pf::files().addSearchPath("");
  }

  int releases = 0;
};

// Pictures read from files load again when next asked for; those made from
// pixels could not, and stay. The renderer's backdrop, a picture of the old
// scene, goes as soon as the next scene is made, before its pictures load.
TEST_F(SceneChangeTest, PicturesAndSoundsOfTheOldSceneGoWithIt) {
  put("room.png");
  put("bath.png");
  pf::Handle<pf::Scene> room = runningScene();
  room->addChild(pf::Sprite::create("room.png").get());
  auto& renderer = static_cast<testing_support::RecordingRenderer&>(pf::renderer());
  int backdropsBefore = renderer.backdropReleases;
  pf::Handle<pf::Scene> bath = pf::Scene::create();
  EXPECT_EQ(renderer.backdropReleases, backdropsBefore + 1) << "before the bath's pictures load";
  bath->addChild(pf::Sprite::create("bath.png").get());
  pf::pictures().fromImage("made.png", pf::Image{1, 1, {0, 0, 0, 0}});
  ASSERT_EQ(pf::pictures().count(), 3u);
  pf::sceneManager().replaceScene(bath.get());
  room = nullptr;
  frames(1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(renderer.backdropReleases, backdropsBefore + 2);
  EXPECT_EQ(pf::pictures().count(), 2u);  // the bath's, and the one made from pixels
  EXPECT_EQ(pf::pictures().get("made.png")->width(), 1);
}

}  // namespace
