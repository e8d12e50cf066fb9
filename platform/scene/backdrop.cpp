#include "platform/scene/backdrop.h"

#include <algorithm>

#include "platform/scene/damage.h"

namespace pf {

// Room for a busy frame from the start, as the draw list has.
Backdrop::Backdrop() {
  last_.reserve(2048);
  steadyFor_.reserve(2048);
  heldDigests_.reserve(2048);
  under_.reserve(2048);
  lifted_.reserve(MostLifted);
  wantedLifted_.reserve(MostLifted);
}

// How many bottom items every one of the last SteadyFrames frames drew as the
// one before it did; each item's own count is kept for chooseLifted.
int Backdrop::steadyPrefix(const std::vector<DrawItem>& items) {
  size_t compared = std::min(items.size(), last_.size());
  steadyFor_.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i)
    steadyFor_[i] =
        i < compared && items[i].digest == last_[i] ? std::min(steadyFor_[i] + 1, LongestWait) : 0;
  last_.clear();
  for (const DrawItem& item : items) last_.push_back(item.digest);
  size_t prefix = 0;
  while (prefix < items.size() && steadyFor_[prefix] >= SteadyFrames) ++prefix;
  return int(prefix);
}

bool Backdrop::near(const Rect& a, const Rect& b) const {
  return a.minX() - gap_ < b.maxX() && b.minX() - gap_ < a.maxX() && a.minY() - gap_ < b.maxY() &&
         b.minY() - gap_ < a.maxY();
}

// The steady items from `from` on that meet a region mended and that no item
// before them that is not held comes near, bottom first, within MostLifted
// and MostTests. One that no region meets would be held for nothing, and
// let the backdrop go the moment it changed.
void Backdrop::chooseLifted(const std::vector<DrawItem>& items, int from,
                            const std::vector<Rect>& regions) {
  wantedLifted_.clear();
  under_.clear();
  size_t tests = 0;
  for (size_t i = size_t(from); i < items.size(); ++i) {
    const Rect& box = items[i].bounds;
    bool lift = steadyFor_[i] >= SteadyFrames && tests + under_.size() <= MostTests &&
                std::any_of(regions.begin(), regions.end(),
                            [&](const Rect& region) { return overlapArea(box, region) > 0; }) &&
                std::none_of(under_.begin(), under_.end(),
                             [&](const Rect& other) { return near(box, other); });
    if (!lift) {
      if (tests + under_.size() > MostTests) break;
      under_.push_back(box);
      continue;
    }
    tests += under_.size();
    wantedLifted_.push_back(int(i));
    if (wantedLifted_.size() >= size_t(MostLifted)) break;
  }
}

// The held items are drawn the same, at the same places in the list, and
// none drawn before a lifted one and not held has come near it.
bool Backdrop::stillHeld(const std::vector<DrawItem>& items) {
  size_t count = size_t(held_) + lifted_.size();
  if (count == 0 || items.size() < size_t(held_)) return false;
  if (!lifted_.empty() && items.size() <= size_t(lifted_.back())) return false;
  for (int i = 0; i < held_; ++i)
    if (items[size_t(i)].digest != heldDigests_[size_t(i)]) return false;
  for (size_t k = 0; k < lifted_.size(); ++k)
    if (items[size_t(lifted_[k])].digest != heldDigests_[size_t(held_) + k]) return false;
  if (lifted_.empty()) return true;
  under_.clear();
  size_t next = 0, tests = 0;
  for (int i = held_; i <= lifted_.back(); ++i) {
    const Rect& box = items[size_t(i)].bounds;
    if (i != lifted_[next]) {
      under_.push_back(box);
      continue;
    }
    ++next;
    tests += under_.size();
    if (tests > 2 * size_t(MostTests)) return false;
    for (const Rect& other : under_)
      if (near(box, other)) return false;
  }
  return true;
}

bool Backdrop::isHeld(int item) const {
  return item < held_ || std::binary_search(lifted_.begin(), lifted_.end(), item);
}

// How many times over the items [from, to) fill the region.
float Backdrop::layers(const std::vector<DrawItem>& items, int from, int to, const Rect& region) {
  float filled = 0;
  for (int i = from; i < to; ++i) filled += overlapArea(items[size_t(i)].bounds, region);
  return filled / (region.size.width * region.size.height);
}

float Backdrop::added(const std::vector<DrawItem>& items, const Rect& region) const {
  float filled = 0;
  auto add = [&](int i) {
    if (!isHeld(i)) filled += overlapArea(items[size_t(i)].bounds, region);
  };
  for (int i = 0; i < wanted_; ++i) add(i);
  for (int i : wantedLifted_) add(i);
  return filled / (region.size.width * region.size.height);
}

bool Backdrop::shouldHold(const std::vector<DrawItem>& items, const std::vector<Rect>& regions,
                          Size frame) {
  int steady = steadyPrefix(items);
  if (sinceHold_ < LongestWait) ++sinceHold_;
  if (holds() && !stillHeld(items)) {
    if (sinceHold_ < 2 * wait_) wait_ = std::min(2 * wait_, LongestWait);
    held_ = 0;
    lifted_.clear();
  }
  // Whether steady items above the moving ones could join is looked at now
  // and then; a longer steady prefix is looked at at once.
  if (looked_ < SteadyFrames) ++looked_;
  if (sinceHold_ < wait_ || (steady <= held_ && looked_ < SteadyFrames)) return false;
  looked_ = 0;
  chooseLifted(items, steady, regions);
  wanted_ = steady;
  float room = 0, filled = 0;
  for (const Rect& region : regions) {
    float area = region.size.width * region.size.height;
    room += area;
    filled += area * added(items, region);
  }
  bool worth = regions.empty() ? added(items, Rect{0, 0, frame.width, frame.height}) >= 0.5f
                               : room > 0 && filled >= room / 2;
  return worth;
}

bool Backdrop::worthWhole(const std::vector<DrawItem>& items, Size frame) const {
  if (!holds()) return false;
  Rect all{0, 0, frame.width, frame.height};
  float filled = layers(items, 0, held_, all);
  for (int i : lifted_) filled += layers(items, i, i + 1, all);
  return filled >= 1;
}

void Backdrop::drawn(bool ok) {
  sinceHold_ = 0;
  held_ = ok ? wanted_ : 0;
  lifted_.clear();
  if (ok) lifted_.assign(wantedLifted_.begin(), wantedLifted_.end());
  heldDigests_.assign(last_.begin(), last_.begin() + held_);
  for (int i : lifted_) heldDigests_.push_back(last_[size_t(i)]);
}

void Backdrop::forget() {
  last_.clear();
  steadyFor_.clear();
  held_ = 0;
  lifted_.clear();
  wait_ = SteadyFrames;
  sinceHold_ = LongestWait;
  looked_ = 0;
}

}  // namespace pf
