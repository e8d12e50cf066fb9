// Shipped sounds cut short or emptied, as a broken download leaves them: the
// mixer plays what is there, or nothing with one line naming the file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/sdl/sdl_audio.h"
#include "platform/system/files.h"
#include "platform/system/log.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Shipped = "Object tap button.mp3";

class DamagedSoundsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The value is copied at once, because the setenv below may invalidate the pointer that getenv
    // returned.
    if (const char* driver = getenv("SDL_AUDIODRIVER")) oldDriver = driver;
    // SDL's dummy driver needs no sound hardware. It has to be chosen before openAudio for the
    // mixer to pick it up.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string pattern = fs::temp_directory_path() / "sounds-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    whole = pf::Files::readFile(fs::path(QUENDREL_SOURCE_DIR) / "Resources" / Shipped).value_or("");
    ASSERT_FALSE(whole.empty());
    pf::setLogSink([this](pf::LogPriority, const std::string&, const std::string& text) {
      lines.push_back(text);
    });
    audio = pf::openAudio();
  }
  void TearDown() override {
    // The mixer goes first, while the sink and the files it may still use are there.
    audio.reset();
    pf::setLogSink(nullptr);
    fs::remove_all(folder);
    if (oldDriver.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
  }

  // substr stops at the end of the data, so 0 bytes gives an empty file and whole.size() a full
  // copy.
  std::string cut(const char* name, size_t bytes) {
    std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << whole.substr(0, bytes);
    return path;
  }
  int linesNaming(const std::string& name) const {
    int n = 0;
    // Each comparison adds 0 or 1, so this counts lines that hold the name, not how often it
    // occurs.
    for (const std::string& line : lines) n += line.find(name) != std::string::npos;
    return n;
  }

  std::string oldDriver, folder, whole;
  std::vector<std::string> lines;
  std::unique_ptr<pf::AudioBackend> audio;
};

TEST_F(DamagedSoundsTest, AnEmptyFilePlaysNothingAndIsNamed) {
  std::string path = cut("empty.mp3", 0);
  EXPECT_EQ(audio->playEffect(path, "empty.mp3", false), -1);
  EXPECT_EQ(linesNaming("empty.mp3"), 1);
  // playMusic returns nothing, so a second log line is the sign that it failed.
  audio->playMusic(path, "empty.mp3", true);
  EXPECT_EQ(linesNaming("empty.mp3"), 2);
}

TEST_F(DamagedSoundsTest, AHalfFilePlaysItsFirstHalf) {
  double full = pf::decodedSeconds(cut("whole.mp3", whole.size()));
  double half = pf::decodedSeconds(cut("half.mp3", whole.size() / 2));
  ASSERT_GT(full, 0);
  // Bytes don't map exactly to playing time, so a tenth of the full length is allowed either way:
  // for a 2 second sound, 0.8 to 1.2 seconds pass.
  EXPECT_NEAR(half, full / 2, full / 10);
  EXPECT_GE(audio->playEffect(folder + "/half.mp3", "half.mp3", false), 0);
}

// An effect is decoded whole when first played: one that lasts too long (a
// shipped sound joined to itself into minutes) or is too large is refused
// with one line naming it, and nothing is decoded.
TEST_F(DamagedSoundsTest, AnEffectTooLongOrTooLargeIsRefused) {
  std::string path = cut("whole.mp3", whole.size());
  double seconds = pf::decodedSeconds(path);
  ASSERT_GT(seconds, 0);
  std::string longer;
  while (pf::soundFileSeconds(longer) < 2.5 * pf::LongestEffectSeconds) longer += whole;
  // Staying under the size limit makes sure that long.mp3 is refused for its length alone.
  ASSERT_LT(longer.size(), pf::LargestEffectBytes);
  std::ofstream(folder + "/long.mp3", std::ios::binary) << longer;
  std::ofstream(folder + "/large.mp3", std::ios::binary)
      << std::string(pf::LargestEffectBytes + 1, '\xff');
  // The file starts with the marker of an Ogg page, but only zeros follow, so its type looks right
  // while no sound can be read.
  std::ofstream(folder + "/neither.ogg", std::ios::binary) << "OggS" << std::string(400, '\0');
  for (const char* name : {"long.mp3", "large.mp3", "neither.ogg"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(audio->playEffect(folder + "/" + name, name, false), -1);
    // The second try is refused as well but adds no line, so a sound tapped repeatedly doesn't
    // fill the log.
    EXPECT_EQ(audio->playEffect(folder + "/" + name, name, false), -1);
    EXPECT_EQ(linesNaming(name), 1);
  }
  // The refusals leave the mixer working: a normal sound still plays and isn't named in the log.
  EXPECT_GE(audio->playEffect(path, "whole.mp3", false), 0);
  EXPECT_EQ(linesNaming("whole.mp3"), 0);
}

}  // namespace
