// Where the game's 3:5 surface sits in a window, how window pixels become
// design points, and how real time becomes 1/60 s steps.
#include "platform/sdl/surface_fit.h"

#include <gtest/gtest.h>

#include "platform/sdl/frame_pacer.h"

namespace {

using pf::PixelRect;

TEST(SurfaceFit, LetterboxIsTheLargestCentredThreeByFive) {
  struct Case {
    int width, height;
    PixelRect want;
  } cases[] = {
      {768, 1280, {0, 0, 768, 1280}},     // exactly 3:5
      {1000, 1280, {116, 0, 768, 1280}},  // wide: bars left and right
      {768, 1500, {0, 110, 768, 1280}},   // tall: bars above and below
      {1920, 1080, {636, 0, 648, 1080}},  // a landscape screen
      {101, 100, {20, 0, 60, 100}},       // odd spare pixel goes right
      {0, 500, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::letterbox(c.width, c.height), c.want) << c.width << " x " << c.height;
  }
}

TEST(SurfaceFit, WindowFitsNinetyPercentOfTheUsableDisplay) {
  struct Case {
    int width, height;
    PixelRect want;
  } cases[] = {
      {1920, 1050, {0, 0, 567, 945}},  // height limits: 945 = 90% of 1050
      {1280, 1024, {0, 0, 552, 920}},
      {600, 2000, {0, 0, 540, 900}},  // width limits: 540 = 90% of 600
      {2, 2, {0, 0, 3, 5}},           // never nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::fitWindow(c.width, c.height), c.want) << c.width << " x " << c.height;
  }
}

TEST(SurfaceFit, PixelsBecomeDesignPointsWithYUp) {
  PixelRect surface{116, 0, 768, 1280};  // 1000 x 1280 window
  auto corner = pf::designPoint(surface, 116, 1280);
  ASSERT_TRUE(corner);
  EXPECT_FLOAT_EQ(corner->x, 0);
  EXPECT_FLOAT_EQ(corner->y, 0);
  auto middle = pf::designPoint(surface, 116 + 384, 640);
  ASSERT_TRUE(middle);
  EXPECT_FLOAT_EQ(middle->x, 384);
  EXPECT_FLOAT_EQ(middle->y, 512);
  auto top = pf::designPoint(surface, 116 + 768, 0);
  ASSERT_TRUE(top);
  EXPECT_FLOAT_EQ(top->x, 768);
  EXPECT_FLOAT_EQ(top->y, 1024);
}

TEST(SurfaceFit, BarsAreNoTouchButDragsAreHeldOnTheEdge) {
  PixelRect surface{116, 0, 768, 1280};
  EXPECT_FALSE(pf::designPoint(surface, 50, 600));   // left bar
  EXPECT_FALSE(pf::designPoint(surface, 950, 600));  // right bar
  pf::Vec2 held = pf::clampedDesignPoint(surface, 950, -40);
  EXPECT_FLOAT_EQ(held.x, 768);
  EXPECT_FLOAT_EQ(held.y, 1024);
  EXPECT_EQ(pf::clampedDesignPoint(PixelRect{}, 5, 5), pf::Vec2());
}

TEST(FramePacer, GivesOneStepPerSixtiethWhateverTheRefresh) {
  struct Case {
    double refreshHz;
    int seconds;
  } cases[] = {{60, 2}, {59.94, 2}, {75, 2}, {144, 2}, {30, 2}};
  for (const Case& c : cases) {
    pf::FramePacer pacer;
    int steps = 0, frames = int(c.refreshHz * c.seconds);
    for (int i = 0; i < frames; ++i) steps += pacer.stepsDue(1.0 / c.refreshHz);
    EXPECT_NEAR(steps, 60 * c.seconds, 1) << c.refreshHz << " Hz";
  }
}

TEST(FramePacer, SixtyHertzWithJitterNeverGivesTwo) {
  pf::FramePacer pacer;
  for (int i = 0; i < 600; ++i) {
    double jitter = (i % 3 - 1) * 0.0008;  // +-0.8 ms
    EXPECT_EQ(pacer.stepsDue(1.0 / 60 + jitter), 1) << "refresh " << i;
  }
}

TEST(FramePacer, ALongFrameDoesNotJumpAhead) {
  pf::FramePacer pacer;
  EXPECT_EQ(pacer.stepsDue(3.0), pf::FramePacer::MaxSteps);
  EXPECT_EQ(pacer.stepsDue(1.0 / 60), 1);  // the rest was dropped, not banked
  EXPECT_EQ(pacer.stepsDue(-1), 0);        // a clock that went back gives nothing
}

TEST(FramePacer, SaysHowLongToSleep) {
  pf::FramePacer pacer;
  EXPECT_EQ(pacer.stepsDue(0.005), 0);
  EXPECT_NEAR(pacer.untilNext(), 1.0 / 60 - pf::FramePacer::Slack - 0.005, 1e-9);
  pacer.reset();
  EXPECT_NEAR(pacer.untilNext(), 1.0 / 60 - pf::FramePacer::Slack, 1e-9);
}

}  // namespace
