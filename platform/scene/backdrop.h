#pragma once
// Which of a frame's bottom items the renderer's backdrop holds. A scene's
// room and furniture stay put while a baby breathes over them, yet every
// mended region draws them again, each sampled and blended: the bottom items
// that have stayed the same for a while are held in a picture of the frame's
// size, read back from a whole frame drawn after them, and a region copies
// that, pixel for pixel, then draws the items above it: the very pixels the
// items would give, blended by the same items in the same order.
#include <cstdint>
#include <vector>

#include "platform/scene/draw_list.h"
#include "platform/system/geometry.h"

namespace pf {

class Backdrop {
 public:
  // Frames the bottom items must stay the same before they are held, and
  // the least between two holds: each hold draws a whole frame.
  static constexpr int SteadyFrames = 30;
  // A backdrop let go soon after it was held (something under the moving
  // items changes now and then) doubles the wait before the next, up to this.
  static constexpr int LongestWait = 8 * SteadyFrames;

  Backdrop();

  // Each frame, with its items and the regions about to be mended (none for a
  // whole frame): whether to draw the backdrop anew, holding items [0, held())
  // of this frame. A backdrop is worth holding when the items it would hold
  // beyond those held already fill half the regions, or of the frame.
  bool shouldHold(const std::vector<DrawItem>& items, const std::vector<Rect>& regions, Size frame);
  // The items the backdrop now holds: 0 when it holds none that this frame
  // draws the same.
  int held() const { return held_; }
  // What shouldHold asked to be drawn: items [0, wanted()).
  int wanted() const { return wanted_; }
  // Whether a whole frame is better drawn from the backdrop: its items fill
  // the frame more than once over.
  bool worthWhole(const std::vector<DrawItem>& items, Size frame) const;
  // Drawn into the renderer's backdrop (or not, when it could not be).
  void drawn(bool ok);
  // Nothing held any longer, and no wait: a new scene, or a renderer that
  // lost it.
  void forget();

 private:
  int steadyPrefix(const std::vector<DrawItem>& items);
  bool stillHeld(const std::vector<DrawItem>& items) const;
  static float layers(const std::vector<DrawItem>& items, int from, int to, const Rect& region);

  std::vector<uint64_t> last_;     // the digests of the last frame's items
  int steady_[SteadyFrames] = {};  // the prefix each of the last frames kept
  int seen_ = 0;                   // frames compared since forget()
  std::vector<uint64_t> heldDigests_;
  int held_ = 0;
  int wanted_ = 0;               // what shouldHold asked to draw
  int wait_ = SteadyFrames;      // frames between two holds, now
  int sinceHold_ = LongestWait;  // frames since the last backdrop was drawn
};

}  // namespace pf
