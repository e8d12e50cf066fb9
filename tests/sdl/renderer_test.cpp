// The SDL renderer drawing with no display, both ways it can: OpenGL through
// the offscreen driver, and SDL's software renderer on a surface.
#include <gtest/gtest.h>

#include <array>

#include "platform/scene/draw_list.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

using pf::Blend;
using pf::HeadlessKind;
using Rgba = std::array<int, 4>;

// Captures are 30 x 40 pixels, so one pixel is 25.6 design points each way.
constexpr int CaptureWidth = 30, CaptureHeight = 40;
constexpr float Points = 768.0f / CaptureWidth;

// A rectangle in capture pixels (top-left origin, as the image reads).
struct Pixels {
  int x0, y0, x1, y1;
};

pf::Quad quadOver(Pixels p, Rgba colour) {
  float left = p.x0 * Points, right = p.x1 * Points;
  float bottom = (CaptureHeight - p.y1) * Points, top = (CaptureHeight - p.y0) * Points;
  pf::Quad q;
  pf::Vec2 corners[4] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    q.v[i] = {
        corners[i].x,       corners[i].y,      us[i], vs[i], uint8_t(colour[0]), uint8_t(colour[1]),
        uint8_t(colour[2]), uint8_t(colour[3])};
  }
  return q;
}

Rgba at(const pf::Image& image, int x, int y) {
  const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void expectNear(Rgba got, Rgba want, const char* where) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], 3) << where << ", channel " << c;
}

class RendererTest : public ::testing::TestWithParam<HeadlessKind> {
 protected:
  void SetUp() override {
    std::string why;
    renderer_ = pf::createHeadlessRenderer(60, 100, GetParam(), &why);
    if (!renderer_) GTEST_SKIP() << "no renderer of this kind here: " << why;
  }

  pf::TextureId solid(Rgba straight) {
    return renderer_->createTexture(pf::Image{
        1,
        1,
        {uint8_t(straight[0]), uint8_t(straight[1]), uint8_t(straight[2]), uint8_t(straight[3])}});
  }

  void draw(pf::TextureId texture, Pixels where, Rgba premultipliedColour) {
    static constexpr int corners[6] = {0, 1, 2, 2, 1, 3};
    pf::Quad q = quadOver(where, premultipliedColour);
    renderer_->drawTriangles(texture, Blend::Normal, q.v, 4, corners, 6);
  }

  pf::Image capture(const std::function<void()>& drawing) {
    pf::Image image;
    EXPECT_TRUE(renderer_->beginCapture(CaptureWidth, CaptureHeight));
    drawing();
    EXPECT_TRUE(renderer_->endCapture(image));
    EXPECT_EQ(image.width, CaptureWidth);
    EXPECT_EQ(image.height, CaptureHeight);
    return image;
  }

  std::unique_ptr<pf::SdlRenderer> renderer_;
};

TEST_P(RendererTest, OnlyOpenGlBlendsPremultiplied) {
  EXPECT_EQ(renderer_->premultipliedBlending(), GetParam() != HeadlessKind::Software);
}

// Left: a see-through red picture on opaque black. Right, on nothing: red and
// blue at half opacity, overlapping. The capture reads back straight alpha.
TEST_P(RendererTest, BlendsPremultipliedPicturesAndReadsBackStraight) {
  pf::TextureId halfRed = solid({255, 0, 0, 128}), red = solid({255, 0, 0, 255});
  pf::TextureId blue = solid({0, 0, 255, 255});
  constexpr Rgba White{255, 255, 255, 255}, Half{128, 128, 128, 128};
  pf::Image image = capture([&] {
    draw(0, {0, 0, 15, 40}, {0, 0, 0, 255});
    draw(halfRed, {0, 0, 10, 10}, White);
    draw(red, {15, 20, 25, 30}, Half);
    draw(blue, {20, 20, 30, 30}, Half);
  });
  expectNear(at(image, 5, 5), {128, 0, 0, 255}, "half red on black");
  expectNear(at(image, 5, 30), {0, 0, 0, 255}, "black");
  expectNear(at(image, 17, 25), {255, 0, 0, 128}, "red at half");
  expectNear(at(image, 22, 25), {85, 0, 170, 192}, "blue over red");
  expectNear(at(image, 27, 25), {0, 0, 255, 128}, "blue at half");
  expectNear(at(image, 22, 5), {0, 0, 0, 0}, "nothing");
}

TEST_P(RendererTest, CaptureIsUprightWithTheDesignFrameStretchedOverIt) {
  pf::TextureId green = solid({0, 255, 0, 255});
  pf::Image image = capture([&] {
    // Design (0, 768) to (192, 1024): the top-left quarter in each direction.
    static constexpr int corners[6] = {0, 1, 2, 2, 1, 3};
    pf::Quad q;
    float xs[4] = {0, 192, 0, 192}, ys[4] = {768, 768, 1024, 1024};
    float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], us[i], vs[i], 255, 255, 255, 255};
    renderer_->drawTriangles(green, Blend::Normal, q.v, 4, corners, 6);
  });
  expectNear(at(image, 0, 0), {0, 255, 0, 255}, "top left");
  expectNear(at(image, 6, 9), {0, 255, 0, 255}, "inside the quarter");
  expectNear(at(image, 8, 0), {0, 0, 0, 0}, "right of it");
  expectNear(at(image, 0, 11), {0, 0, 0, 0}, "below it");
  expectNear(at(image, 29, 39), {0, 0, 0, 0}, "bottom right");
}

TEST_P(RendererTest, ConsecutiveQuadsOfOnePictureAreOneDrawCall) {
  pf::TextureId a = solid({255, 0, 0, 255}), b = solid({0, 0, 255, 255});
  pf::DrawList list(*renderer_);
  renderer_->beginFrame();
  for (int i = 0; i < 3; ++i) list.addQuad(a, Blend::Normal, quadOver({i, 0, i + 1, 1}, {}));
  list.addQuad(b, Blend::Normal, quadOver({0, 2, 1, 3}, {}));
  list.addQuad(b, Blend::Additive, quadOver({1, 2, 2, 3}, {}));
  list.flush();
  renderer_->endFrame();
  EXPECT_EQ(renderer_->drawCallsLastFrame(), 3);

  renderer_->beginFrame();
  list.addQuad(a, Blend::Normal, quadOver({0, 0, 1, 1}, {}));
  list.flush();
  renderer_->endFrame();
  EXPECT_EQ(renderer_->drawCallsLastFrame(), 1);  // counted per frame
}

TEST_P(RendererTest, APictureThatIsGoneOrEmptyDrawsNothing) {
  pf::TextureId gone = solid({255, 0, 0, 255});
  renderer_->destroyTexture(gone);
  pf::TextureId empty = renderer_->createTexture(pf::Image{});
  EXPECT_NE(empty, 0u);  // 0 would be plain colour
  pf::Image image = capture([&] {
    draw(gone, {0, 0, 30, 40}, {255, 255, 255, 255});
    draw(empty, {0, 0, 30, 40}, {255, 255, 255, 255});
    draw(12345, {0, 0, 30, 40}, {255, 255, 255, 255});
  });
  expectNear(at(image, 15, 20), {0, 0, 0, 0}, "centre");
  EXPECT_EQ(renderer_->drawCallsLastFrame(), 0);
}

// A zooming fade draws its picture many times the size of the output. The
// part that shows is drawn from the right part of the picture, and a quad
// wholly outside draws nothing.
TEST_P(RendererTest, AQuadFarLargerThanTheOutputShowsItsMiddle) {
  constexpr int Side = 20;  // quarters of 10 x 10: red, green above; blue, white below
  pf::Image quarters{Side, Side, std::vector<uint8_t>(Side * Side * 4)};
  constexpr Rgba Colours[4] = {
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const Rgba& c = Colours[(y < Side / 2 ? 0 : 2) + (x < Side / 2 ? 0 : 1)];
      std::copy(c.begin(), c.end(), &quarters.pixels[size_t(y * Side + x) * 4]);
    }
  }
  pf::TextureId picture = renderer_->createTexture(quarters);
  pf::Image image = capture([&] {
    draw(picture, {-30, -40, 60, 80}, {255, 255, 255, 255});  // three times the capture
    draw(picture, {31, 0, 61, 40}, {255, 255, 255, 255});     // beside it
  });
  expectNear(at(image, 2, 2), Colours[0], "top left");
  expectNear(at(image, 27, 2), Colours[1], "top right");
  expectNear(at(image, 2, 37), Colours[2], "bottom left");
  expectNear(at(image, 27, 37), Colours[3], "bottom right");
  EXPECT_EQ(renderer_->drawCallsLastFrame(), 1);
}

// A picture taller than the rows premultiplied at a time goes up whole: its
// last rows are as see-through, and as blue, as they were made.
TEST_P(RendererTest, ATallPictureGoesUpWhole) {
  constexpr int Tall = 300;  // half-opaque red above, half-opaque blue below
  pf::Image stripes{2, Tall, std::vector<uint8_t>(2 * Tall * 4)};
  for (int y = 0; y < Tall; ++y) {
    Rgba c = y < Tall / 2 ? Rgba{255, 0, 0, 128} : Rgba{0, 0, 255, 128};
    for (int x = 0; x < 2; ++x)
      std::copy(c.begin(), c.end(), &stripes.pixels[size_t(y * 2 + x) * 4]);
  }
  pf::TextureId picture = renderer_->createTexture(stripes);
  pf::Image image = capture([&] { draw(picture, {0, 0, 30, 40}, {255, 255, 255, 255}); });
  expectNear(at(image, 15, 5), {255, 0, 0, 128}, "first rows");
  expectNear(at(image, 15, 35), {0, 0, 255, 128}, "last rows");
}

// A picture given a band of rows at a time goes up as the same picture given
// whole, byte for byte; one whose rows fail part of the way keeps nothing,
// not even an id, and is asked for no row after the fault.
TEST_P(RendererTest, RowsGoUpAsTheWholePicture) {
  constexpr int Wide = 30, Tall = 150;
  constexpr uint8_t Alphas[] = {0, 1, 128, 254, 255, 64, 255};
  pf::Image picture{Wide, Tall, std::vector<uint8_t>(size_t(Wide * Tall * 4))};
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    size_t pixel = i / 4;
    picture.pixels[i] = i % 4 == 3 ? Alphas[pixel % 7] : uint8_t(pixel * 37 + i % 4 * 91);
  }
  pf::TextureId whole = renderer_->createTexture(picture);
  int given = 0;
  pf::TextureId banded = renderer_->createTextureFromRows(Wide, Tall, [&](uint8_t* out, int rows) {
    std::copy_n(picture.pixels.data() + size_t(given * Wide * 4), size_t(rows * Wide * 4), out);
    given += rows;
    return true;
  });
  ASSERT_NE(banded, 0u);
  EXPECT_EQ(given, Tall);
  int asked = 0;
  EXPECT_EQ(
      renderer_->createTextureFromRows(Wide, Tall, [&](uint8_t*, int) { return ++asked < 2; }), 0u);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(solid({1, 2, 3, 255}), banded + 1);
  auto shot = [&](pf::TextureId t) {
    return capture([&] { draw(t, {0, 0, 30, 40}, {255, 255, 255, 255}); });
  };
  EXPECT_TRUE(shot(whole).pixels == shot(banded).pixels);
}

// A kept frame mended in one region: what was there is cleared and drawn
// again from the items that meet it, everything else stays, and the result is
// the frame drawn whole, byte for byte; kept in a picture or in the output.
TEST_P(RendererTest, AMendedFrameIsTheWholeFrame) {
  pf::TextureId red = solid({255, 0, 0, 255}), blue = solid({0, 0, 255, 255});
  constexpr Rgba White{255, 255, 255, 255};
  auto frame = [&](pf::DrawList& list, bool withRed) {
    list.clear();
    list.addQuad(0, Blend::Normal, quadOver({0, 0, 30, 40}, {40, 40, 40, 255}));
    if (withRed) list.addQuad(red, Blend::Normal, quadOver({2, 2, 9, 9}, White));
    list.addQuad(blue, Blend::Normal, quadOver({6, 6, 20, 20}, {128, 128, 128, 128}));
  };
  pf::DrawList list(*renderer_);
  EXPECT_FALSE(renderer_->keepsFrame());  // a headless renderer does not, unasked
  renderer_->setKeepFrame(true);
  EXPECT_FALSE(renderer_->keepsFrame());  // nothing drawn into it yet
  if (GetParam() == HeadlessKind::Software) {
    renderer_->beginFrame();
    renderer_->endFrame();
    EXPECT_FALSE(renderer_->keepsFrame()) << "SDL's software renderer draws every frame whole";
    renderer_->setKeepFrameInPlace();
    EXPECT_FALSE(renderer_->keepsFrameInPlace());
    return;
  }
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "kept in place" : "kept in a picture");
    if (inPlace) renderer_->setKeepFrameInPlace();
    EXPECT_EQ(renderer_->keepsFrameInPlace(), inPlace);
    EXPECT_FALSE(renderer_->beginPartialFrame());
    renderer_->beginFrame();
    frame(list, true);
    list.flush();
    renderer_->endFrame();
    ASSERT_TRUE(renderer_->keepsFrame());

    frame(list, false);  // the red square goes; its box is the damage
    pf::Rect gone{2 * Points, 31 * Points, 7 * Points, 7 * Points};
    ASSERT_TRUE(renderer_->beginPartialFrame());
    pf::Rect cleared = renderer_->redrawRegion(gone);
    EXPECT_LE(cleared.minX(), gone.minX());
    EXPECT_GE(cleared.maxY(), gone.maxY());
    list.drawWithin(cleared);
    renderer_->endFrame();
    EXPECT_EQ(renderer_->drawCallsLastFrame(), 2);  // the background and the blue one
    pf::Image mended, whole;
    ASSERT_TRUE(renderer_->readFrame(mended));

    renderer_->beginFrame();
    list.flush();
    renderer_->endFrame();
    ASSERT_TRUE(renderer_->readFrame(whole));
    EXPECT_EQ(mended.width, 60);
    EXPECT_EQ(mended.height, 100);
    EXPECT_TRUE(mended.pixels == whole.pixels);
    Rgba background = at(whole, 1, 1);
    EXPECT_EQ(at(whole, 8, 8), background) << "where the red square was";
    list.clear();
  }
}

// The backdrop holds a frame's bottom items, read back as drawn: a region
// filled from it and drawn over with the items above, or a whole frame drawn
// that way, is the frame drawn whole, byte for byte. The shaded picture's top
// edge falls on a row of pixel centres, where drawing into a picture and into
// the output may round apart.
TEST_P(RendererTest, AFrameDrawnFromTheBackdropIsTheWholeFrame) {
  if (GetParam() == HeadlessKind::Software) {
    renderer_->beginFrame();
    EXPECT_FALSE(renderer_->holdBackdrop()) << "it keeps no frame, so no backdrop either";
    renderer_->endFrame();
    return;
  }
  // Two by two pixels stretched, half see-through: filtered and blended.
  pf::TextureId shaded = renderer_->createTexture(
      pf::Image{2, 2, {255, 0, 0, 128, 0, 255, 0, 200, 0, 0, 255, 90, 250, 250, 0, 160}});
  pf::TextureId blue = solid({0, 0, 255, 255});
  auto frame = [&](pf::DrawList& list, int blueAt) {
    list.clear();
    list.addQuad(0, Blend::Normal, quadOver({0, 0, 30, 40}, {40, 60, 80, 255}));
    list.addQuad(shaded, Blend::Normal, quadOver({3, 5, 27, 33}, {255, 255, 255, 255}));
    list.addQuad(blue, Blend::Normal, quadOver({blueAt, 10, blueAt + 6, 16}, {128, 128, 128, 128}));
  };
  pf::DrawList list(*renderer_);
  renderer_->setKeepFrame(true);
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "kept in place" : "kept in a picture");
    if (inPlace) renderer_->setKeepFrameInPlace();
    EXPECT_FALSE(renderer_->fillFromBackdrop(false)) << "none held, or lost with the kept frame";
    frame(list, 4);
    renderer_->beginFrame();
    list.drawRange(0, 2);
    ASSERT_TRUE(renderer_->holdBackdrop());
    list.drawRange(2, 3);
    renderer_->endFrame();

    frame(list, 14);  // the blue square moves over the shaded picture
    ASSERT_TRUE(renderer_->beginPartialFrame());
    ASSERT_TRUE(renderer_->fillFromBackdrop(true));
    pf::Rect moved{4 * Points, 24 * Points, 16 * Points, 6 * Points};
    list.drawWithin(renderer_->redrawRegion(moved), 2);
    renderer_->endFrame();
    pf::Image mended, whole, fromBackdrop;
    ASSERT_TRUE(renderer_->readFrame(mended));

    renderer_->beginFrame();
    ASSERT_TRUE(renderer_->drawBackdrop());
    list.drawRange(2, 3);
    renderer_->endFrame();
    ASSERT_TRUE(renderer_->readFrame(fromBackdrop));

    renderer_->beginFrame();
    list.flush();
    renderer_->endFrame();
    ASSERT_TRUE(renderer_->readFrame(whole));
    EXPECT_TRUE(mended.pixels == whole.pixels);
    EXPECT_TRUE(fromBackdrop.pixels == whole.pixels);
    EXPECT_NE(at(whole, 14, 32), at(whole, 34, 32)) << "the square left the one for the other";

    // Let go at a change of scene, it is neither filled from nor drawn until
    // it is held again, which gives the same pixels.
    renderer_->releaseBackdrop();
    EXPECT_FALSE(renderer_->fillFromBackdrop(false));
    frame(list, 14);
    renderer_->beginFrame();
    EXPECT_FALSE(renderer_->drawBackdrop());
    list.drawRange(0, 2);
    ASSERT_TRUE(renderer_->holdBackdrop());
    list.drawRange(2, 3);
    renderer_->endFrame();
    renderer_->beginFrame();
    ASSERT_TRUE(renderer_->drawBackdrop());
    list.drawRange(2, 3);
    renderer_->endFrame();
    ASSERT_TRUE(renderer_->readFrame(fromBackdrop));
    EXPECT_TRUE(fromBackdrop.pixels == whole.pixels);
    list.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RendererTest,
                         ::testing::Values(HeadlessKind::OpenGl, HeadlessKind::Software),
                         [](const auto& info) {
                           return info.param == HeadlessKind::OpenGl ? "OpenGl" : "Software";
                         });

}  // namespace
