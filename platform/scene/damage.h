#pragma once
// What changed on screen from one frame to the next. The frame's draw items
// are matched in order against the last frame's by their digests; an item
// without a partner (moved, scaled, turned, faded, recoloured, re-pictured,
// added, removed: anything that changes its vertices or picture) damages its
// old and new boxes. Every pixel outside those boxes is covered by the same
// items, drawn in the same order, as before, so it keeps its colour. The
// boxes are merged into a few regions to redraw.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/scene/draw_list.h"
#include "platform/system/geometry.h"

namespace pf {

class FrameDamage {
 public:
  static constexpr int MaxRegions = 6;
  // Past this part of the frame, mending it is not worth the work of finding
  // what meets each region.
  static constexpr float WholeShare = 0.6f;

  FrameDamage();

  enum class Change {
    Unknown,  // nothing to compare with: draw it whole
    Large,    // more than WholeShare of the frame
    Small,    // regions() holds what to redraw, none when nothing changed
  };
  // Compares a frame with the one remembered and remembers it.
  Change compare(const std::vector<DrawItem>& items, Size frame);
  // Remembers a frame that is drawn whole.
  void remember(const std::vector<DrawItem>& items);
  const std::vector<Rect>& regions() const { return regions_; }
  // The pixels, in frames, that drawing the items would fill: all of them
  // whole, and those that meet the regions within them, with the copy of the
  // mended frame onto the screen (one frame) when anything changed and the
  // present copies it.
  static float wholeCost(const std::vector<DrawItem>& items, Size frame);
  float mendedCost(const std::vector<DrawItem>& items, Size frame, bool copied = true) const;

 private:
  struct Seen {
    uint64_t digest;
    Rect bounds;
  };
  void damage(const Rect& box, Size frame);
  void mergeWith(size_t k);
  // Marks of the digests in a frame, one bit a digest's low bits pick: an
  // unmarked digest is surely not in it, and a changed item whose digest the
  // other frame lacks need not look ahead for it.
  static constexpr size_t MarkBits = 1 << 15;
  using Marks = std::vector<uint64_t>;
  static void mark(const std::vector<Seen>& frame, Marks& marks);
  static bool marked(const Marks& marks, uint64_t digest) {
    size_t bit = digest & (MarkBits - 1);
    return marks[bit / 64] >> (bit % 64) & 1;
  }

  std::vector<Seen> last_, next_;
  Marks beforeMarks_, nowMarks_;
  bool nowMarked_ = false;  // nowMarks_ are those of last_
  std::vector<Rect> regions_;
  size_t lastTaker_ = 0;  // the region that held or took the last box damaged
  bool known_ = false;
};

// The area two rectangles share. Inline: a frame's costs weigh every item
// against every region.
inline float overlapArea(const Rect& a, const Rect& b) {
  float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
  float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
  return w > 0 && h > 0 ? w * h : 0;
}

// Joins regions that overlap or nearly touch, and the two that cost least to
// join while there are more than FrameDamage::MaxRegions.
void mergeRegions(std::vector<Rect>& regions);

// What the last few presents changed, for an output whose back buffer holds
// the frame shown some presents ago (its age): what must be drawn again, as
// well as this frame's own damage, to bring that buffer up to date.
class PresentDamage {
 public:
  static constexpr int Remembered = 4;  // presents
  static constexpr int PerPresent = 8;  // regions; more are joined into one box

  // The frame now drawn changed everything, or this region (design points).
  void drawnWhole();
  void drawn(const Rect& region);
  // What was drawn since the last present is now on screen.
  void presented();
  // Appends the regions changed since the frame shown `age` presents ago, up
  // to the last present (what was drawn since is in the buffer already);
  // false when that is not known: drawn whole since, too long ago, or age 0
  // (the buffer's contents are undefined).
  bool since(int age, std::vector<Rect>& out) const;

 private:
  struct Present {
    bool whole = true;
    int count = 0;
    Rect regions[PerPresent];
  };
  Present now_;                // drawn since the last present
  Present shown_[Remembered];  // [0] the last present
  int shownCount_ = 0;
};

}  // namespace pf
