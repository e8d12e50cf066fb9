#pragma once
// Which of a frame's bottom items the renderer's backdrop holds. A scene's
// room and furniture stay put while a baby breathes over them, yet every
// mended region draws them again, each sampled and blended: the bottom items
// that have stayed the same for a while are held in a picture of the frame's
// size, read back from a whole frame drawn after them, and a region copies
// that, pixel for pixel, then draws the items above it: the very pixels the
// items would give, blended by the same items in the same order. A steady
// item above a moving one is held too where the items under it that are not
// held keep away from it: what the two blend never meets.
#include <cstdint>
#include <vector>

#include "platform/scene/draw_list.h"
#include "platform/system/geometry.h"

namespace pf {

class Backdrop {
 public:
  // Frames an item must stay the same before it is held, and the least
  // between two holds: each hold draws a whole frame.
  static constexpr int SteadyFrames = 30;
  // A backdrop let go soon after it was held (something under the moving
  // items changes now and then) doubles the wait before the next, up to this.
  static constexpr int LongestWait = 8 * SteadyFrames;
  // Steady items above a moving one that meet the regions mended are held as
  // well where nothing that is not held and drawn before them comes near
  // them: two items that share no pixel may be drawn in either order. At most this many, and at
  // most this many boxes compared in a frame to see that it is still so.
  static constexpr int MostLifted = 32;
  static constexpr int MostTests = 4096;

  Backdrop();

  // Each frame, with its items and the regions about to be mended (none for a
  // whole frame): whether to draw the backdrop anew, holding this frame's
  // items [0, wanted()) and wantedLifted(). A backdrop is worth holding when
  // the items it would hold beyond those held already fill half the regions,
  // or of the frame.
  bool shouldHold(const std::vector<DrawItem>& items, const std::vector<Rect>& regions, Size frame);
  // Whether it holds items that this frame draws the same: [0, held()) and
  // lifted(), in order; what is drawn over it skips them.
  bool holds() const { return held_ > 0 || !lifted_.empty(); }
  int held() const { return held_; }
  const std::vector<int>& lifted() const { return lifted_; }
  // What shouldHold asked to be drawn into it.
  int wanted() const { return wanted_; }
  const std::vector<int>& wantedLifted() const { return wantedLifted_; }
  // Whether a whole frame is better drawn from the backdrop: its items fill
  // the frame more than once over.
  bool worthWhole(const std::vector<DrawItem>& items, Size frame) const;
  // Drawn into the renderer's backdrop (or not, when it could not be).
  void drawn(bool ok);
  // Nothing held any longer, and no wait: a new scene, or a renderer that
  // lost it.
  void forget();
  // The least distance, in design points, between a lifted item and one not
  // held under it: a pixel or two of the surface, for rounding.
  void setGap(float points) { gap_ = points; }

 private:
  int steadyPrefix(const std::vector<DrawItem>& items);
  void chooseLifted(const std::vector<DrawItem>& items, int from, const std::vector<Rect>& regions);
  bool stillHeld(const std::vector<DrawItem>& items);
  bool isHeld(int item) const;
  bool near(const Rect& a, const Rect& b) const;
  // How many times over the items [from, to) fill the region.
  static float layers(const std::vector<DrawItem>& items, int from, int to, const Rect& region);
  // How many times over the wanted items not held yet fill it.
  float added(const std::vector<DrawItem>& items, const Rect& region) const;

  std::vector<uint64_t> last_;  // the digests of the last frame's items
  std::vector<int> steadyFor_;  // frames each item has drawn as the one before
  std::vector<uint64_t> heldDigests_;
  std::vector<Rect> under_;  // boxes of the items not held, while choosing
  int held_ = 0;
  std::vector<int> lifted_;
  int wanted_ = 0;  // what shouldHold asked to draw
  std::vector<int> wantedLifted_;
  int wait_ = SteadyFrames;      // frames between two holds, now
  int sinceHold_ = LongestWait;  // frames since the last backdrop was drawn
  int looked_ = 0;               // frames since the lifted items were chosen
  float gap_ = 2;
};

}  // namespace pf
