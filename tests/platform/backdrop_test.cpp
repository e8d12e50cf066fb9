// Which bottom items the backdrop holds: those that every frame for a while
// drew the same, when they fill what is mended; none once one of them changes.
#include "platform/scene/backdrop.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr pf::Size Frame{768, 1024};

// A frame of squares of a side at (x, 0), bottom first, the last moving.
std::vector<pf::DrawItem> frameOf(const std::vector<float>& sides, float moving) {
  pf::DrawList list;
  auto add = [&](pf::TextureId texture, float x, float side) {
    pf::Quad q;
    float xs[4] = {x, x + side, x, x + side}, ys[4] = {0, 0, side, side};
    for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], 0, 0, 255, 255, 255, 255};
    list.addQuad(texture, pf::Blend::Normal, q);
  };
  for (size_t i = 0; i < sides.size(); ++i) add(pf::TextureId(i + 1), 0, sides[i]);
  add(99, moving, 10);
  return list.items();
}

const std::vector<pf::Rect> Mended = {{0, 0, 100, 100}};

// Frames of the same room with the top square moving; true if any asked to hold.
bool play(pf::Backdrop& b, const std::vector<float>& room, int frames,
          const std::vector<pf::Rect>& regions = Mended) {
  bool asked = false;
  for (int i = 0; i < frames; ++i) {
    if (b.shouldHold(frameOf(room, float(i % 7)), regions, Frame)) {
      asked = true;
      b.drawn(true);
    }
  }
  return asked;
}

TEST(Backdrop, HoldsTheBottomItemsOnceTheyStayTheSameAndLetsGoWhenOneChanges) {
  pf::Backdrop b;
  const std::vector<float> room = {100, 80, 60};
  EXPECT_FALSE(play(b, room, pf::Backdrop::SteadyFrames)) << "not steady long enough yet";
  EXPECT_TRUE(play(b, room, 2));
  EXPECT_EQ(b.held(), 3) << "the three squares under the moving one";
  EXPECT_FALSE(play(b, room, 3 * pf::Backdrop::SteadyFrames)) << "held: nothing to draw again";
  EXPECT_EQ(b.held(), 3);

  std::vector<float> grown = {100, 81, 60};  // the second square changes
  EXPECT_TRUE(b.shouldHold(frameOf(grown, 0), Mended, Frame)) << "the bottom one has not";
  EXPECT_EQ(b.held(), 0) << "what it held is no longer drawn";
  EXPECT_EQ(b.wanted(), 1);
  b.drawn(true);
  EXPECT_EQ(b.held(), 1);
  EXPECT_TRUE(play(b, grown, 2 * pf::Backdrop::SteadyFrames));
  EXPECT_EQ(b.held(), 3);

  b.forget();
  EXPECT_EQ(b.held(), 0);
}

TEST(Backdrop, IsHeldOnlyWhenItsItemsFillWhatIsMended) {
  struct Case {
    const char* name;
    std::vector<float> room;
    std::vector<pf::Rect> regions;  // none: the frame is drawn whole
    bool held;
  };
  const std::vector<Case> cases = {
      {"a room that fills the region", {100}, Mended, true},
      {"squares that fill half of it", {50, 50, 50, 50}, Mended, true},
      {"a corner of it only", {30}, Mended, false},
      {"a whole frame under a full picture", {2000}, {}, true},
      {"a whole frame under a small one", {100, 100}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::Backdrop b;
    EXPECT_EQ(play(b, c.room, 2 * pf::Backdrop::SteadyFrames, c.regions), c.held);
  }
}

TEST(Backdrop, ARendererThatCannotDrawItIsNotAskedAgainAtOnce) {
  pf::Backdrop b;
  const std::vector<float> room = {100};
  int asked = 0;
  for (int i = 0; i < 4 * pf::Backdrop::SteadyFrames; ++i) {
    if (b.shouldHold(frameOf(room, float(i % 5)), Mended, Frame)) {
      ++asked;
      b.drawn(false);
    }
  }
  EXPECT_EQ(b.held(), 0);
  EXPECT_GE(asked, 2);
  EXPECT_LE(asked, 3) << "once every SteadyFrames frames at most";
}

// Something under the moving square changes every 40 frames: held 30 frames
// after each change and let go 10 later, a backdrop would cost a whole frame
// for every 10 it saves. Each early loss doubles the wait.
TEST(Backdrop, OneLetGoSoonAfterItWasHeldIsHeldLessEagerly) {
  pf::Backdrop b;
  int holds = 0, heldFrames = 0;
  for (int i = 0; i < 1200; ++i) {
    std::vector<float> room = {100, 80 + float(i / 40 % 2), 60};
    if (b.shouldHold(frameOf(room, float(i % 7)), Mended, Frame)) {
      ++holds;
      b.drawn(true);
    }
    heldFrames += b.held() > 0;
  }
  EXPECT_LE(holds, 12) << "30 without the wait";
  EXPECT_GT(heldFrames, 100) << "still held now and then";
}

// A frame of squares (x, y, side), bottom first.
std::vector<pf::DrawItem> squares(const std::vector<std::array<float, 3>>& all) {
  pf::DrawList list;
  for (size_t i = 0; i < all.size(); ++i) {
    auto [x, y, side] = all[i];
    pf::Quad q;
    float xs[4] = {x, x + side, x, x + side}, ys[4] = {y, y, y + side, y + side};
    for (int k = 0; k < 4; ++k) q.v[k] = {xs[k], ys[k], 0, 0, 255, 255, 255, 255};
    list.addQuad(pf::TextureId(i + 1), pf::Blend::Normal, q);
  }
  return list.items();
}

// Over a room, a square that moves a little, then a steady one far from it,
// a steady one over it and one that no mended region meets: only the far one
// is worth drawing before the moving one, and only while the moving one keeps
// away from it.
TEST(Backdrop, HoldsASteadyItemAboveAMovingOneThatKeepsAwayFromIt) {
  pf::Backdrop b;
  b.setGap(2);
  auto frame = [](float moving) {
    return squares(
        {{0, 0, 768}, {100 + moving, 100, 50}, {400, 100, 50}, {120, 120, 40}, {600, 600, 50}});
  };
  int holds = 0;
  for (int i = 0; i < 2 * pf::Backdrop::SteadyFrames; ++i) {
    if (b.shouldHold(frame(float(i % 7)), {{90, 90, 70, 70}, {390, 90, 70, 70}}, Frame)) {
      ++holds;
      EXPECT_EQ(b.wanted(), 1);
      EXPECT_EQ(b.wantedLifted(), std::vector<int>{2})
          << "the far square, not the one over it nor the one out of the way";
      b.drawn(true);
    }
  }
  EXPECT_EQ(holds, 1);
  EXPECT_TRUE(b.holds());
  EXPECT_EQ(b.lifted(), std::vector<int>{2});

  b.shouldHold(frame(249), {{90, 90, 320, 70}}, Frame);  // a pixel short of the far one
  EXPECT_FALSE(b.holds()) << "the far square would now be drawn under the one it used to cover";
}

}  // namespace
