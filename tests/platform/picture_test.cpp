// Pictures are drawn over the parts that show, and nowhere else: the parts
// hold every pixel that is not wholly transparent with a pixel to spare, and a
// trimmed sprite puts each pixel of its picture where the whole quad did.
#include "platform/scene/picture.h"

#include <gtest/gtest.h>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/pictures_ahead.h"
#include "platform/scene/platform.h"
#include "platform/scene/sprite.h"
#include "support/platform_fixture.h"

namespace {

using pf::Image;
using pf::PicturePart;

Image pictureOf(int w, int h, const std::function<bool(int, int)>& shows) {
  Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (shows(x, y)) image.pixels[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = 200;
  return image;
}

// Every pixel within one of a pixel that shows lies in a band.
bool bandsHoldWhatShows(const Image& image, const pf::OpaqueParts& parts) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3] == 0) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          float cx = (float(x + dx) + 0.5f) / float(image.width);
          float cy = (float(y + dy) + 0.5f) / float(image.height);
          if (cx < 0 || cy < 0 || cx > 1 || cy > 1) continue;
          bool held = false;
          for (const PicturePart& p : parts.bands)
            held = held || (cx >= p.u0 && cx <= p.u1 && cy >= p.v0 && cy <= p.v1);
          if (!held) return false;
        }
      }
    }
  }
  return true;
}

float bandArea(const pf::OpaqueParts& parts) {
  float sum = 0;
  for (const PicturePart& p : parts.bands) sum += (p.u1 - p.u0) * (p.v1 - p.v0);
  return sum;
}

TEST(OpaqueParts, HoldWhatShowsAndLittleElse) {
  struct Case {
    const char* name;
    Image image;
    PicturePart bounds;
    size_t bands;
    float mostArea;
  };
  std::vector<Case> cases = {
      {"opaque", pictureOf(10, 10, [](int, int) { return true; }), {0, 0, 1, 1}, 1, 1},
      {"a block with a clear margin",
       pictureOf(100, 100, [](int x, int y) { return x >= 20 && x < 40 && y >= 30 && y < 50; }),
       {0.19f, 0.29f, 0.41f, 0.51f},
       1,
       0.22f * 0.22f},
      // Like a bed's frame: a bar on top and below, a post on the left.
      {"mostly hole",
       pictureOf(100, 100, [](int x, int y) { return y < 10 || y >= 90 || x < 10; }),
       {0, 0, 1, 1},
       3,
       0.33f},  // bars of 11 rows, a post of 11 columns, cut a row or two wide
      {"too small for bands",
       pictureOf(20, 20, [](int x, int y) { return y < 2 || y >= 18 || x < 2; }),
       {0, 0, 1, 1},
       1,
       1},
  };
  for (const Case& c : cases) {
    pf::OpaqueParts parts = pf::opaqueParts(c.image);
    EXPECT_NEAR(parts.bounds.u0, c.bounds.u0, 1e-6) << c.name;
    EXPECT_NEAR(parts.bounds.v0, c.bounds.v0, 1e-6) << c.name;
    EXPECT_NEAR(parts.bounds.u1, c.bounds.u1, 1e-6) << c.name;
    EXPECT_NEAR(parts.bounds.v1, c.bounds.v1, 1e-6) << c.name;
    EXPECT_EQ(parts.bands.size(), c.bands) << c.name;
    EXPECT_LE(bandArea(parts), c.mostArea + 1e-4f) << c.name;
    EXPECT_TRUE(bandsHoldWhatShows(c.image, parts)) << c.name;
    // Measured as a picture is decoded, a few rows at a time: the same parts.
    pf::OpaqueMeasure measure(c.image.width, c.image.height);
    for (int y = 0; y < c.image.height; y += 7)
      measure.addRows(c.image.pixels.data() + size_t(y * c.image.width * 4),
                      std::min(7, c.image.height - y));
    EXPECT_EQ(measure.parts().bounds, parts.bounds) << c.name;
    EXPECT_EQ(measure.parts().bands, parts.bands) << c.name;
  }
  EXPECT_TRUE(pf::opaqueParts(pictureOf(8, 8, [](int, int) { return false; })).empty());
}

class TrimmedSpriteTest : public testing_support::PlatformTest {};

// Each vertex drawn sits where the whole quad would put that point of the
// picture: x / width is u (1 - u flipped), y / height is 1 - v, in the
// sprite's drawn space.
TEST_F(TrimmedSpriteTest, PutsEachPixelWhereTheWholeQuadDid) {
  auto scene = runningScene();
  Image c = pictureOf(100, 100, [](int x, int y) { return y < 10 || y >= 90 || x < 10; });
  Image block =
      pictureOf(100, 50, [](int x, int y) { return x >= 60 && x < 70 && y >= 5 && y < 20; });
  struct Case {
    const char* name;
    const Image& image;
    bool flipX;
    float rotation;
    size_t vertices;
  };
  std::vector<Case> cases = {{"bands, upright", c, false, 0, 12},
                             {"bands, flipped", c, true, 0, 12},
                             {"turned: the bounds alone", c, false, 30, 4},
                             {"a block", block, false, 0, 4},
                             {"a block, flipped", block, true, 0, 4}};
  int n = 0;
  for (const Case& k : cases) {
    auto sprite = pf::Sprite::createWithPicture(
        pf::pictures().fromImage("picture" + std::to_string(n++), k.image).get());
    sprite->setAnchorPoint({0, 0});
    sprite->setFlippedX(k.flipX);
    sprite->setRotation(k.rotation);
    scene->removeAllChildren();
    scene->addChild(sprite.get());
    pf::sceneManager().draw();
    ASSERT_EQ(draws.size(), 1u) << k.name;
    const auto& vs = draws[0].vertices;
    EXPECT_EQ(vs.size(), k.vertices) << k.name;
    EXPECT_EQ(sprite->contentSize(), (pf::Size{float(k.image.width), float(k.image.height)}))
        << k.name;
    // Where drawing puts the sprite (a turn is made in the screen's proportions).
    pf::Affine drawn = sprite->drawToParentTransform();
    for (const pf::Node* p = sprite->parent(); p; p = p->parent())
      drawn = p->drawToParentTransform() * drawn;
    pf::Affine toSprite;
    ASSERT_TRUE(drawn.invert(toSprite));
    for (const pf::Vertex& v : vs) {
      pf::Vec2 p = toSprite.apply({v.x, v.y});
      float u = p.x / float(k.image.width), vv = 1 - p.y / float(k.image.height);
      EXPECT_NEAR(k.flipX ? 1 - u : u, v.u, 1e-4) << k.name;
      EXPECT_NEAR(vv, v.v, 1e-4) << k.name;
    }
  }
}

// The frame of "mostly hole" above, 100 x 100, as a file decoded a band of
// rows at a time: "cut" is damaged at its row 70.
class FrameRows final : public pf::RowDecoder {
 public:
  FrameRows(Image frame, int damagedAt)
      : RowDecoder(frame.width, frame.height), frame_(std::move(frame)), damagedAt_(damagedAt) {}
  bool read(uint8_t* out, int rows, std::string* error) override {
    if (next_ + rows > damagedAt_) {
      *error = "damaged at row 70";
      return false;
    }
    size_t row = size_t(width()) * 4;
    std::copy_n(frame_.pixels.data() + row * size_t(next_), row * size_t(rows), out);
    next_ += rows;
    return true;
  }

 private:
  Image frame_;
  int damagedAt_, next_ = 0;
};

Image frame() {
  return pictureOf(100, 100, [](int x, int y) { return y < 10 || y >= 90 || x < 10; });
}

class FrameCodec final : public pf::ImageCodec {
 public:
  bool decode(const std::string&, Image&, std::string*) override { return false; }
  std::unique_ptr<pf::RowDecoder> decodeRows(std::string bytes, std::string*) override {
    return std::make_unique<FrameRows>(frame(), bytes == "cut" ? 70 : 100);
  }
  bool writePng(const Image&, const std::string&, std::string*) override { return false; }
};

class PictureRowsTest : public testing_support::PlatformTest {
 protected:
  void SetUp() override {
    codec = std::make_unique<FrameCodec>();
    PlatformTest::SetUp();
  }
};

// A picture read from a file goes up from its rows, measured as they pass; a
// damaged one is reported missing once, with its reason, and keeps nothing.
TEST_F(PictureRowsTest, AFileGoesUpFromItsRowsAndADamagedOneLeavesNothing) {
  put("frame.png", "frame");
  put("cut.png", "cut");
  std::vector<std::string> missing;
  pf::setMissingObserver([&](const std::string& name) { missing.push_back(name); });
  auto picture = pf::pictures().get("frame.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 100);
  pf::OpaqueParts whole = pf::opaqueParts(frame());
  EXPECT_EQ(picture->opaque().bounds, whole.bounds);
  EXPECT_EQ(picture->opaque().bands, whole.bands);
  EXPECT_EQ(picture->opaque().bands.size(), 3u);

  EXPECT_FALSE(pf::pictures().get("cut.png"));
  EXPECT_EQ(missing, std::vector<std::string>{"cut.png"});
  bool reason = false;
  for (const std::string& text : logTexts())
    reason = reason || (text.find("cut.png") != std::string::npos &&
                        text.find("damaged at row 70") != std::string::npos);
  EXPECT_TRUE(reason);
  EXPECT_EQ(pf::pictures().count(), 1u);
  Image dot{1, 1, {1, 2, 3, 4}};
  EXPECT_EQ(pf::pictures().fromImage("dot", dot)->id(), picture->id() + 1)
      << "the damaged picture's texture was not made";
  pf::setMissingObserver(nullptr);
}

// "Decodes" a file to a picture one pixel high and as wide as the file's
// bytes, unless they say "bad": which decoder made a picture shows in it.
class LengthCodec final : public pf::ImageCodec {
 public:
  bool decode(const std::string& bytes, Image& out, std::string*) override {
    if (bytes == "bad") return false;
    out = Image{int(bytes.size()), 1, std::vector<uint8_t>(bytes.size() * 4, 255)};
    return true;
  }
  bool writePng(const Image&, const std::string&, std::string*) override { return false; }
};

class PicturesAheadTest : public testing_support::PlatformTest {};

// The platform's own codec gives 4 x 4 pictures: a picture 7 wide was decoded
// ahead, and the cache did not read its file again.
TEST_F(PicturesAheadTest, TheCacheUploadsWhatWasDecodedAheadAndReadsTheRestItself) {
  put("first.png", "1234567");
  put("bad.png", "bad");
  put("later.png", "12345");
  pf::PicturesAhead ahead(folder, {"first.png", "bad.png", "missing.png", "later.png"},
                          std::make_unique<LengthCodec>());
  ahead.handTo(pf::pictures());
  auto first = pf::pictures().get("first.png");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 7);
  EXPECT_EQ(pf::pictures().get("first.png"), first) << "one picture, cached as any other";
  auto bad = pf::pictures().get("bad.png");
  ASSERT_TRUE(bad) << "what could not be decoded ahead is read as usual";
  EXPECT_EQ(bad->width(), 4);
  EXPECT_FALSE(pf::pictures().get("missing.png"));
  EXPECT_FALSE(logs.empty()) << "and reported once missing, as usual";
  // Pixels that no scene asked for before it changed are not held for good.
  pf::pictures().removeUnused();
  auto later = pf::pictures().get("later.png");
  ASSERT_TRUE(later);
  EXPECT_EQ(later->width(), 4);
}

}  // namespace

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// glibc's own heap (a sanitizer brings its own allocator). A scene's pictures, once freed, go back
// to the system whole: a picture freed after a larger one does not stay behind in the heap, where
// the next scene's pictures would land beside it.
TEST(PictureMemory, LargeBlocksTakeMappingsAfterALargerOneIsFreed) {
  pf::installPlatform({});
  auto keep = [](void* p) { asm volatile("" : : "r"(p) : "memory"); };
  void* larger = std::malloc(24 << 20);
  keep(larger);
  std::free(larger);
  size_t mapped = mallinfo2().hblks;
  void* picture = std::malloc(3 << 20);
  keep(picture);
  EXPECT_EQ(mallinfo2().hblks, mapped + 1);
  std::free(picture);
  pf::shutdownPlatform();
}

namespace {

// "Decodes" any bytes to a picture of 1024 x 1024, 4 MiB of pixels.
class LargeCodec final : public pf::ImageCodec {
 public:
  bool decode(const std::string&, Image& out, std::string*) override {
    out = Image{1024, 1024, std::vector<uint8_t>(size_t(1024) * 1024 * 4, 255)};
    return true;
  }
  bool writePng(const Image&, const std::string&, std::string*) override { return false; }
};

// The heap's own pages that are resident, KiB.
long residentHeapKiB() {
  std::ifstream maps("/proc/self/smaps");
  bool heap = false;
  for (std::string line; std::getline(maps, line);) {
    if (line.find(" [heap]") != std::string::npos) heap = true;
    if (heap && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
  }
  return -1;
}

class LargePictureTest : public testing_support::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    pf::Backends backends;
    backends.renderer = std::make_unique<testing_support::RecordingRenderer>(draws);
    backends.images = std::make_unique<LargeCodec>();
    pf::installPlatform(std::move(backends));
    pf::files().setBase(folder);
    pf::files().addSearchPath("");
  }
};

}  // namespace

// A long game leaves free room inside the heap, where a picture's decoded
// pixels land; once the picture is uploaded they are freed there, and go back
// to the system rather than stay resident beside the next scene's pictures.
TEST_F(LargePictureTest, DecodedPixelsFreedInsideTheHeapGoBack) {
  put("large.png", std::string(300 << 10, 'x'));
  // Room inside the heap: blocks below the mapping threshold freed together,
  // with one more above them that keeps them off the heap's top.
  constexpr size_t Block = 48 << 10;
  std::vector<void*> room;
  for (int i = 0; i < 256; ++i) room.push_back(std::malloc(Block));
  void* above = std::malloc(Block);
  ASSERT_GT(static_cast<char*>(above), static_cast<char*>(room.back()));
  for (void* p : room) std::free(p);
  malloc_trim(0);
  long before = residentHeapKiB();
  ASSERT_GT(before, 0) << "no heap found";
  auto picture = pf::pictures().get("large.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 1024);
  long grown = residentHeapKiB() - before;
  EXPECT_LT(grown, 1024) << "the file's bytes and the pixels stayed resident: " << grown << " KiB";
  std::free(above);
}
#endif
