// The PNG codec: straight RGBA in, RGB out, rows top first, whole or a band
// of rows at a time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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

// Small pictures of each kind a PNG can store, 5 x 70: every row differs,
// and the alphas run through 0, 1, 128, 254 and 255.
const fs::path Pngs = fs::path(QUENDREL_SOURCE_DIR) / "tests" / "sdl" / "pngs";
const char* const PngKinds[] = {
    "rgba8.png",       "rgb8.png",         "rgba16.png",          "rgb16.png",
    "grey1.png",       "grey4.png",        "grey8.png",           "grey16.png",
    "grey_alpha8.png", "grey_alpha16.png", "palette8_alphas.png", "palette4_keyed.png",
    "palette2.png",    "grey8_keyed.png",  "rgb8_keyed.png",      "rgba8_interlaced.png",
};

// The rows of a decoder read in uneven bands, or false with the reason.
bool readInBands(pf::RowDecoder& rows, pf::Image& out, std::string* error) {
  out = pf::Image{rows.width(), rows.height(), {}};
  out.pixels.resize(size_t(rows.width()) * size_t(rows.height()) * 4);
  size_t row = size_t(rows.width()) * 4;
  for (int y = 0, band = 1; y < rows.height(); y += band, band = band * 3 + 1) {
    band = std::min(band, rows.height() - y);
    if (!rows.read(out.pixels.data() + row * size_t(y), band, error)) return false;
  }
  return true;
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

// Each kind gives the same pixels read a band at a time as decoded whole.
TEST_F(ImageCodecTest, RowsAreThePixelsOfTheWholeDecode) {
  for (const char* kind : PngKinds) {
    SCOPED_TRACE(kind);
    std::string bytes = readAll(Pngs / kind), error;
    ASSERT_FALSE(bytes.empty());
    pf::Image whole, banded;
    ASSERT_TRUE(codec_.decode(bytes, whole, &error)) << error;
    std::unique_ptr<pf::RowDecoder> rows = codec_.decodeRows(bytes, &error);
    ASSERT_TRUE(rows) << error;
    ASSERT_TRUE(readInBands(*rows, banded, &error)) << error;
    EXPECT_EQ(banded.width, 5);
    EXPECT_EQ(banded.height, 70);
    EXPECT_TRUE(banded.pixels == whole.pixels);
    EXPECT_FALSE(rows->read(banded.pixels.data(), 1, &error)) << "no row past the last";
  }
}

// A file cut short or damaged anywhere is refused by both ways of decoding
// it, with a reason: the rows either from the start or at the band where
// the fault is met, and none after it.
TEST_F(ImageCodecTest, DamagedFilesAreRefusedWhicheverWayTheyAreDecoded) {
  std::string intact = readAll(Pngs / "palette8_alphas.png");
  size_t pixels = intact.find("IDAT");
  ASSERT_NE(pixels, std::string::npos);
  auto flipped = [&](size_t at) {
    std::string bytes = intact;
    bytes[at] = char(bytes[at] ^ 0x5a);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"cut in the palette", intact.substr(0, 40)},
      {"cut before the pixels", intact.substr(0, pixels)},
      {"cut in the pixels", intact.substr(0, pixels + 200)},
      {"cut before the end chunk", intact.substr(0, intact.size() - 12)},
      {"a byte of the pixels damaged", flipped(pixels + 100)},
      {"a byte of the palette damaged", flipped(50)},
      {"the interlaced one cut short", readAll(Pngs / "rgba8_interlaced.png").substr(0, 600)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Image whole, banded;
    std::string error;
    EXPECT_FALSE(codec_.decode(c.bytes, whole, &error));
    error.clear();
    std::unique_ptr<pf::RowDecoder> rows = codec_.decodeRows(c.bytes, &error);
    if (rows) {
      EXPECT_FALSE(readInBands(*rows, banded, &error));
      std::string again;
      EXPECT_FALSE(rows->read(banded.pixels.data(), 1, &again));
      EXPECT_FALSE(again.empty());
    }
    EXPECT_FALSE(error.empty());
  }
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

// The size comes from the header before anything is decoded: a few bytes that
// claim 30000 x 30000 reserve nothing, and whole pictures over 4096 a side or
// 32 MiB are refused as well.
TEST_F(ImageCodecTest, PicturesTooLargeAreRefusedByTheirHeader) {
  auto header = [](uint32_t width, uint32_t height) {
    std::string bytes = TwoByTwoRgba;
    for (int i = 0; i < 4; ++i) {
      bytes[size_t(16 + i)] = char(width >> (24 - 8 * i));
      bytes[size_t(20 + i)] = char(height >> (24 - 8 * i));
    }
    return bytes;
  };
  auto written = [this](int width, int height) {
    pf::Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 200)};
    std::string path = (folder_ / "large.png").string();
    EXPECT_TRUE(codec_.writePng(image, path, nullptr));
    return readAll(path);
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"header of 30000 x 30000", header(30000, 30000)},
      {"header of 23200 x 23200", header(23200, 23200)},
      {"header of 4294967295 x 1", header(0xffffffff, 1)},
      {"header of 0 x 2", header(0, 2)},
      {"4097 x 1", written(4097, 1)},
      {"3000 x 3000", written(3000, 3000)},
      {"no PNG", "GIF89a" + std::string(40, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Image image;
    std::string error;
    EXPECT_FALSE(codec_.decode(c.bytes, image, &error));
    EXPECT_TRUE(image.empty());
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(codec_.decodeRows(c.bytes, &error));
    EXPECT_FALSE(error.empty());
  }
  pf::Image image;
  EXPECT_TRUE(codec_.decode(written(4096, 2048), image, nullptr));
  EXPECT_EQ(image.width, 4096);
  auto rows = codec_.decodeRows(written(4096, 2048), nullptr);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->height(), 2048);
}

// The picture replaces only a plain file: a link (and what it names), a
// device, a FIFO or a folder at the path is left as it was.
TEST_F(ImageCodecTest, WritingOverWhatIsNoPlainFileIsRefused) {
  std::string target = (folder_ / "target.txt").string();
  std::ofstream(target) << "kept";
  fs::create_symlink(target, folder_ / "link.png");
  fs::create_symlink("/dev/null", folder_ / "null.png");
  ASSERT_EQ(mkfifo((folder_ / "fifo.png").c_str(), 0600), 0);
  fs::create_directory(folder_ / "folder.png");
  pf::Image red{1, 1, {255, 0, 0, 255}};
  for (const char* name : {"link.png", "null.png", "fifo.png", "folder.png"}) {
    SCOPED_TRACE(name);
    fs::file_status before = fs::symlink_status(folder_ / name);
    std::string error;
    EXPECT_FALSE(codec_.writePng(red, (folder_ / name).string(), &error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_EQ(fs::symlink_status(folder_ / name).type(), before.type());
  }
  EXPECT_EQ(readAll(target), "kept");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 5);
}

}  // namespace
