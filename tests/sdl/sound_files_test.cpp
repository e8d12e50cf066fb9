// Every sound the game ships decodes through the game's own audio code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/scene/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/system/files.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundFiles, EveryShippedSoundDecodes) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device needed
  pf::installPlatform({});                // the mixer needs the log, nothing else
  auto audio = pf::openAudio();
  fs::path resources = fs::path(QUENDREL_SOURCE_DIR) / "Resources";
  int sounds = 0;
  for (const auto& entry : fs::directory_iterator(resources)) {
    std::string ext = entry.path().extension().string();
    if (ext != ".mp3" && ext != ".wav") continue;
    ++sounds;
    double seconds = pf::decodedSeconds(entry.path().string());
    EXPECT_GT(seconds, 0.05) << entry.path().filename();
    // Its length as read before decoding, by which long effects are refused:
    // never short, and long by at most the encoder's padding (the decoder
    // drops about a tenth of a second).
    double read = pf::soundFileSeconds(pf::Files::readFile(entry.path().string()).value_or(""));
    EXPECT_GE(read, seconds - 0.01) << entry.path().filename();
    EXPECT_LE(read, seconds * 1.02 + 0.2) << entry.path().filename();
  }
  if (sounds == 0) GTEST_SKIP() << "no sound files yet";
  audio.reset();
  pf::shutdownPlatform();
}

}  // namespace
