// The PNG codec on SDL_image: straight RGBA in, RGB out, rows top first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_image.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A 2 x 2 RGBA PNG: red, green at alpha 128 / blue at alpha 0, white at alpha 64.
const std::string TwoByTwoRgba(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
    "\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x15\x49\x44\x41\x54\x78\xda\x63"
    "\xf8\xcf\xc0\xf0\x1f\x08\x1b\x18\xc0\xf4\xff\xff\x0e\x00\x3f\x18\x07\xba\x92\xa4\x5f\x25"
    "\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    78);

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ImageCodecTest : public ::testing::Test {
 protected:
  pf::SdlImageCodec codec_;
  testing_support::TempFolder temp_{"codec"};
  fs::path folder_{temp_.path()};
};

TEST_F(ImageCodecTest, DecodesStraightAlphaTopRowFirst) {
  pf::Image image;
  std::string error;
  ASSERT_TRUE(codec_.decode(TwoByTwoRgba, image, &error)) << error;
  ASSERT_EQ(image.width, 2);
  ASSERT_EQ(image.height, 2);
  std::vector<uint8_t> want = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 64};
  EXPECT_EQ(image.pixels, want);
}

TEST_F(ImageCodecTest, WritesRgbThatReadsBackUpright) {
  // 3 x 2: distinct colours, the alpha varied so that dropping it shows.
  pf::Image image{3, 2, {10,  20,  30,  255, 40,  50,  60,  0,   70,  80,  90,  128,
                         100, 110, 120, 1,   130, 140, 150, 255, 160, 170, 180, 200}};
  std::string path = (folder_ / "shot.png").string(), error;
  ASSERT_TRUE(codec_.writePng(image, path, &error)) << error;

  pf::Image back;
  ASSERT_TRUE(codec_.decode(readAll(path), back, &error)) << error;
  ASSERT_EQ(back.width, 3);
  ASSERT_EQ(back.height, 2);
  for (size_t i = 0; i < back.pixels.size(); i += 4) {
    EXPECT_EQ(back.pixels[i], image.pixels[i]) << "pixel " << i / 4;
    EXPECT_EQ(back.pixels[i + 1], image.pixels[i + 1]) << "pixel " << i / 4;
    EXPECT_EQ(back.pixels[i + 2], image.pixels[i + 2]) << "pixel " << i / 4;
    EXPECT_EQ(back.pixels[i + 3], 255) << "pixel " << i / 4;
  }
  // The file holds colour type 2 (RGB), byte 25 of the header.
  EXPECT_EQ(readAll(path).at(25), 2);
}

// Also what a write killed before its rename left behind goes.
TEST_F(ImageCodecTest, ReplacingAFileLeavesOnlyTheNewOne) {
  std::string path = (folder_ / "shot.png").string();
  std::ofstream(path + ".tmp-2147483646") << "half a picture";  // no such process
  pf::Image red{1, 1, {255, 0, 0, 255}}, blue{1, 1, {0, 0, 255, 255}};
  ASSERT_TRUE(codec_.writePng(red, path, nullptr));
  ASSERT_TRUE(codec_.writePng(blue, path, nullptr));
  pf::Image back;
  ASSERT_TRUE(codec_.decode(readAll(path), back, nullptr));
  EXPECT_EQ(back.pixels, (std::vector<uint8_t>{0, 0, 255, 255}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(ImageCodecTest, FailuresSayWhy) {
  pf::Image image;
  std::string error;
  EXPECT_FALSE(codec_.decode("not a picture at all", image, &error));
  EXPECT_FALSE(error.empty());

  error.clear();
  std::string nowhere = (folder_ / "missing" / "shot.png").string();
  EXPECT_FALSE(codec_.writePng(pf::Image{1, 1, {1, 2, 3, 4}}, nowhere, &error));
  EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(folder_ / "missing"));

  error.clear();
  EXPECT_FALSE(
      codec_.writePng(pf::Image{2, 2, {1, 2, 3}}, (folder_ / "short.png").string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
