// The toolkit's exported pictures and particle files, as the game uses them.
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/scene/particles.h"
#include "platform/sdl/headless.h"
#include "toolkit_fixture.h"

namespace {

using testing_support::ToolkitTest;

const std::string ResourceFolder = std::string(QUENDREL_SOURCE_DIR) + "/Resources";

pf::Image decodeResource(const std::string& name) {
  std::ifstream in(ResourceFolder + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  pf::Image image;
  std::string why;
  EXPECT_TRUE(pf::sdl::createImageCodec()->decode(bytes.str(), image, &why)) << name << ": " << why;
  return image;
}

uint8_t alphaAt(const pf::Image& image, float x, float y) {
  int px = int(std::floor(x)), py = int(std::floor(y));
  return image.pixels[size_t((py * image.width + px) * 4 + 3)];
}

// The mask is centred on the window, so a window point p lies on the picture
// at centre + (p - window centre) / scale (rows counted from the top).
uint8_t maskAlphaOverWindow(const pf::Image& mask, pf::Vec2 windowPoint, float scale) {
  float x = mask.width / 2.0f + (windowPoint.x - 384) / scale;
  float y = mask.height / 2.0f - (windowPoint.y - 512) / scale;
  return alphaAt(mask, x, y);
}

TEST(ToolkitPictures, TheIrisHidesTheWindowWhenClosedAndClearsItWhenOpen) {
  pf::Image mask = decodeResource("BRTransitionRoundFade.png");
  ASSERT_GE(mask.width, 768);
  ASSERT_GE(mask.height, 1024);
  const pf::Vec2 corners[] = {{0.5f, 0.5f}, {767.5f, 0.5f}, {0.5f, 1023.5f}, {767.5f, 1023.5f}};
  for (pf::Vec2 corner : corners) {
    EXPECT_EQ(maskAlphaOverWindow(mask, corner, 1), 255) << corner.x << " " << corner.y;
    EXPECT_EQ(maskAlphaOverWindow(mask, corner, 17), 0) << corner.x << " " << corner.y;
  }
  // Closed, only a small round window in the middle is left open.
  EXPECT_EQ(maskAlphaOverWindow(mask, {384, 512 + 60}, 1), 255);
  EXPECT_EQ(maskAlphaOverWindow(mask, {384 + 70, 512}, 1), 255);
  EXPECT_EQ(maskAlphaOverWindow(mask, {384, 512}, 1), 0);
}

TEST(ToolkitPictures, TheHandPointsIntoItsTopLeftCorner) {
  pf::Image hand = decodeResource("Common_Indication_Hand.png");
  ASSERT_FALSE(hand.empty());
  int opaqueNearCorner = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) opaqueNearCorner += alphaAt(hand, float(x), float(y)) == 255;
  EXPECT_GT(opaqueNearCorner, 20);
  EXPECT_LT(alphaAt(hand, float(hand.width - 2), 1), 128);  // nothing at the top right
}

class ToolkitBurstsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    pf::files().addSearchPath(ResourceFolder);
  }
};

// Both bursts emit for a moment, then die out, and cost nothing afterwards.
TEST_F(ToolkitBurstsTest, BothBurstsLoadShowAndEnd) {
  for (const char* file : {"ToolCompleteParticle.plist", "PhaseCompleteParticle.plist"}) {
    SCOPED_TRACE(file);
    pf::Handle<pf::Scene> scene = runningScene();
    pf::Handle<pf::ParticleSystem> burst = pf::ParticleSystem::create(file);
    ASSERT_NE(burst->picture(), nullptr);
    EXPECT_GT(burst->duration(), 0.0f);
    EXPECT_LE(burst->duration(), 1.0f);
    scene->addChild(burst.get());
    frames(framesIn(0.2));
    EXPECT_GT(burst->particleCount(), 25);
    frames(framesIn(5.0));
    EXPECT_TRUE(burst->isSpent());
  }
}

}  // namespace
