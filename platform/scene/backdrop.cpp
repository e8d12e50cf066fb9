#include "platform/scene/backdrop.h"

#include <algorithm>

#include "platform/scene/damage.h"

namespace pf {

// Room for a busy frame from the start, as the draw list has.
Backdrop::Backdrop() {
  last_.reserve(2048);
  heldDigests_.reserve(2048);
}

// How many bottom items every one of the last SteadyFrames frames drew as the
// one before it did.
int Backdrop::steadyPrefix(const std::vector<DrawItem>& items) {
  size_t same = 0;
  while (same < items.size() && same < last_.size() && items[same].digest == last_[same]) ++same;
  last_.clear();
  for (const DrawItem& item : items) last_.push_back(item.digest);
  steady_[seen_ % SteadyFrames] = int(same);
  if (++seen_ <= SteadyFrames) return 0;
  return *std::min_element(std::begin(steady_), std::end(steady_));
}

bool Backdrop::stillHeld(const std::vector<DrawItem>& items) const {
  if (held_ <= 0 || items.size() < size_t(held_)) return false;
  for (int i = 0; i < held_; ++i)
    if (items[size_t(i)].digest != heldDigests_[size_t(i)]) return false;
  return true;
}

// How many times over the items [from, to) fill the region.
float Backdrop::layers(const std::vector<DrawItem>& items, int from, int to, const Rect& region) {
  float filled = 0;
  for (int i = from; i < to; ++i) filled += overlapArea(items[size_t(i)].bounds, region);
  return filled / (region.size.width * region.size.height);
}

bool Backdrop::shouldHold(const std::vector<DrawItem>& items, const std::vector<Rect>& regions,
                          Size frame) {
  int steady = steadyPrefix(items);
  if (sinceHold_ < LongestWait) ++sinceHold_;
  if (held_ > 0 && !stillHeld(items)) {
    if (sinceHold_ < 2 * wait_) wait_ = std::min(2 * wait_, LongestWait);
    held_ = 0;
  }
  if (steady <= held_ || sinceHold_ < wait_) return false;
  float room = 0, filled = 0;
  for (const Rect& region : regions) {
    float area = region.size.width * region.size.height;
    room += area;
    filled += area * layers(items, held_, steady, region);
  }
  bool worth = regions.empty()
                   ? layers(items, held_, steady, Rect{0, 0, frame.width, frame.height}) >= 0.5f
                   : filled >= room / 2;
  if (!worth) return false;
  wanted_ = steady;
  return true;
}

bool Backdrop::worthWhole(const std::vector<DrawItem>& items, Size frame) const {
  return held_ > 0 && layers(items, 0, held_, Rect{0, 0, frame.width, frame.height}) >= 1;
}

void Backdrop::drawn(bool ok) {
  sinceHold_ = 0;
  held_ = ok ? wanted_ : 0;
  heldDigests_.assign(last_.begin(), last_.begin() + held_);
}

void Backdrop::forget() {
  last_.clear();
  seen_ = 0;
  held_ = 0;
  wait_ = SteadyFrames;
  sinceHold_ = LongestWait;
}

}  // namespace pf
