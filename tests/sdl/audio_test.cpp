// Sound on SDL_mixer through SDL's dummy device, and the silent fallback when
// no device opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdl/sdl_audio.h"
#include "platform/system/log.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

void put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit 44.1 kHz tone of the given length.
void writeWav(const fs::path& path, double seconds) {
  constexpr uint32_t Rate = 44100;
  uint32_t samples = uint32_t(seconds * Rate), bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  put(out, 36 + bytes, 4);
  out << "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, Rate, 4);
  put(out, Rate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out << "data";
  put(out, bytes, 4);
  for (uint32_t i = 0; i < samples; ++i) put(out, uint16_t(int16_t(3000 * std::sin(i * 0.06))), 2);
}

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::string old_;
};

// Counts the lines that the audio backend logs.
class AudioLines {
 public:
  AudioLines() {
    pf::setLogSink([this](pf::LogPriority, const std::string& tag, const std::string&) {
      if (tag == "audio") ++count;
    });
  }
  ~AudioLines() { pf::setLogSink(nullptr); }
  int count = 0;
};

template <class Condition>
bool within(double seconds, Condition condition) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeWav(folder_ / "long.wav", 2.0);
    writeWav(folder_ / "short.wav", 0.05);
    writeWav(folder_ / "quarter.wav", 0.25);
    audio_ = pf::openAudio();
  }
  void TearDown() override { audio_.reset(); }
  std::string file(const char* name) const { return (folder_ / name).string(); }

  ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  testing_support::TempFolder temp_{"mixer"};
  fs::path folder_{temp_.path()};
  std::unique_ptr<pf::AudioBackend> audio_;
};

TEST_F(MixerTest, AnIdStopsOnlyTheEffectItStarted) {
  pf::SoundId first = audio_->playEffect(file("long.wav"), "long.wav", false);
  ASSERT_GE(first, 0);
  ASSERT_TRUE(audio_->isPlaying(first));
  audio_->stopEffect(first);
  EXPECT_FALSE(audio_->isPlaying(first));

  // The freed channel goes to the next effect; the old id must not stop it.
  pf::SoundId second = audio_->playEffect(file("long.wav"), "long.wav", false);
  EXPECT_NE(second, first);
  audio_->stopEffect(first);
  EXPECT_TRUE(audio_->isPlaying(second));
  audio_->stopAllEffects();
  EXPECT_FALSE(audio_->isPlaying(second));
}

TEST_F(MixerTest, AShortEffectEndsWhileALoopGoesOn) {
  pf::SoundId once = audio_->playEffect(file("short.wav"), "short.wav", false);
  pf::SoundId loop = audio_->playEffect(file("short.wav"), "short.wav", true);
  EXPECT_TRUE(within(2.0, [&] { return !audio_->isPlaying(once); }));
  EXPECT_TRUE(audio_->isPlaying(loop));
  audio_->stopEffect(loop);
  EXPECT_FALSE(audio_->isPlaying(loop));
}

TEST_F(MixerTest, PausedEffectsStayUntilResumed) {
  pf::SoundId id = audio_->playEffect(file("quarter.wav"), "quarter.wav", false);
  // SDL_mixer marks a pause with SDL's millisecond clock, and a mark of 0
  // means "not paused": in the device's first millisecond a pause is lost.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  audio_->pauseAllEffects();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_TRUE(audio_->isPlaying(id));
  audio_->resumeAllEffects();
  EXPECT_TRUE(within(2.0, [&] { return !audio_->isPlaying(id); }));
}

TEST_F(MixerTest, AFileThatCannotBeReadPlaysNothingAndIsToldOnce) {
  AudioLines lines;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(audio_->playEffect(file("absent.wav"), "absent.wav", false), -1);
  }
  EXPECT_EQ(lines.count, 1);
  EXPECT_FALSE(audio_->isPlaying(-1));
  audio_->playMusic(file("absent.mp3"), "absent.mp3", true);  // logs, plays nothing
  EXPECT_EQ(lines.count, 2);
}

// An effect is decoded off the frame that plays it: until it starts its id
// counts as playing, stopping it calls the start off, and an effect played
// while its first play waits starts (and ends) when the decoder is done.
TEST_F(MixerTest, AnEffectWaitingForItsDecoderCountsAsPlaying) {
  pf::SoundId called = audio_->playEffect(file("short.wav"), "short.wav", false);
  pf::SoundId ends = audio_->playEffect(file("short.wav"), "short.wav", false);
  ASSERT_GE(called, 0);
  EXPECT_TRUE(audio_->isPlaying(called));
  audio_->stopEffect(called);
  EXPECT_FALSE(audio_->isPlaying(called));
  EXPECT_TRUE(audio_->isPlaying(ends));
  EXPECT_TRUE(within(2.0, [&] {
    audio_->update();
    return !audio_->isPlaying(ends);
  })) << "it never started";
  EXPECT_FALSE(audio_->isPlaying(called));
  EXPECT_EQ(audio_->effectsLoaded(), 1);
}

TEST_F(MixerTest, VolumesStayWithinZeroAndOne) {
  audio_->setEffectsVolume(2);
  audio_->setMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(audio_->effectsVolume(), 1);
  EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.25f);
  audio_->setMusicVolume(-1);
  EXPECT_FLOAT_EQ(audio_->musicVolume(), 0);
}

// At each change of scene what the last two scenes played stays loaded; the
// rest is freed unless it is still heard, and loads again when played.
TEST_F(MixerTest, AChangeOfSceneKeepsWhatTheLastTwoScenesPlayed) {
  audio_->playEffect(file("short.wav"), "short.wav", false);  // the first scene
  audio_->playEffect(file("quarter.wav"), "quarter.wav", false);
  audio_->stopAllEffects();
  audio_->releaseUnused();
  audio_->playEffect(file("long.wav"), "long.wav", false);  // the second, still heard
  audio_->playEffect(file("short.wav"), "short.wav", false);
  audio_->stopEffect(audio_->playEffect(file("short.wav"), "short.wav", false));
  audio_->releaseUnused();
  EXPECT_EQ(audio_->effectsLoaded(), 3);
  audio_->releaseUnused();  // the third played nothing: quarter.wav goes
  EXPECT_EQ(audio_->effectsLoaded(), 2);
  audio_->stopAllEffects();
  audio_->releaseUnused();  // short.wav, last played two scenes ago, goes; long.wav is over
  EXPECT_EQ(audio_->effectsLoaded(), 0);
  EXPECT_GT(audio_->playEffect(file("quarter.wav"), "quarter.wav", false), 0);
  EXPECT_EQ(audio_->effectsLoaded(), 1);
}

TEST(SilentFallback, NoDeviceLogsOneLineAndStillAnswers) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-device");
  AudioLines lines;
  auto audio = pf::openAudio();
  EXPECT_EQ(lines.count, 1);
  pf::SoundId id = audio->playEffect("anything.wav", "anything.wav", false);
  EXPECT_GE(id, 0);
  EXPECT_FALSE(audio->isPlaying(id));
  audio->playMusic("music.mp3", "music.mp3", true);
  audio->setEffectsVolume(0.5f);
  EXPECT_FLOAT_EQ(audio->effectsVolume(), 0.5f);
  EXPECT_EQ(lines.count, 1);
}

}  // namespace
