#include "toolkit/design_frame.h"

#include "platform/scene/platform.h"
#include "toolkit_fixture.h"

namespace {

using testing_support::ToolkitTest;

class DesignFrameTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    savedHeight = I5_Height;
    I5_Height = 44;  // as after start-up
  }
  void TearDown() override {
    I5_Height = savedHeight;
    ToolkitTest::TearDown();
  }
  int savedHeight = 0;
};

// The factors are read from the window at each call, upright or turned; a
// rectangle's corner is placed and its size kept.
TEST_F(DesignFrameTest, PlacesFollowTheWindowAtTheCall) {
  struct Window {
    pf::Size design;
    LayerPoint at384x960;
  };
  const Window windows[] = {{{768, 1024}, {384, 960}},
                            {{1536, 2048}, {768, 1920}},
                            {{768, 2048}, {384, 1920}},
                            {{2048, 768}, {768, 960}}};
  for (const Window& w : windows) {
    SCOPED_TRACE(testing::Message() << w.design.width << " x " << w.design.height);
    pf::sceneManager().setDesignResolution(w.design);
    EXPECT_EQ(at({384, 960}), w.at384x960);
    pf::Rect box = at(DesignRect{384, 960, 30, 40});
    EXPECT_EQ(box.origin, w.at384x960);
    EXPECT_EQ(box.size, (pf::Size{30, 40}));
  }
}

// The places were tuned with whole points of the correction (a third of 44
// is 14) and, in a few places, with a fraction of it.
TEST_F(DesignFrameTest, TallSharesMoveByWholePointsOrByTheirFraction) {
  pf::sceneManager().setDesignResolution({768, 1024});
  const LayerPoint p{100, 500};
  EXPECT_EQ(lowered(p), (LayerPoint{100, 456}));
  EXPECT_EQ(lowered(p, tall::Half), (LayerPoint{100, 478}));
  EXPECT_EQ(raised(p, tall::Twice), (LayerPoint{100, 588}));
  EXPECT_EQ(shiftedLeft(lowered(p, tall::Twice), tall::Third), (LayerPoint{86, 412}));
  EXPECT_EQ(lowered(p, tall::TwoThirds), (LayerPoint{100, 471}));
  EXPECT_EQ(shiftedRight(p, tall::Sixth), (LayerPoint{107, 500}));
  EXPECT_EQ(lowered(p, 1.2), (LayerPoint{100, float(500 - 1.2 * 44)}));
  EXPECT_EQ(lowered(pf::Rect(100, 500, 30, 30), tall::Half), pf::Rect(100, 478, 30, 30));
}

}  // namespace
