#include "platform/scene/damage.h"

#include <algorithm>

namespace pf {

namespace {

// How far ahead a changed item looks for the next one that is still there.
constexpr size_t Lookahead = 32;

inline float area(const Rect& r) { return r.empty() ? 0 : r.size.width * r.size.height; }

inline Rect united(const Rect& a, const Rect& b) {
  float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
  float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

// What joining two regions adds to the area redrawn.
inline float growth(const Rect& a, const Rect& b) { return area(united(a, b)) - area(a) - area(b); }

// False when the box surely shares no area with the region: most items of a
// frame lie wholly beside each region, and add nothing to what it costs.
inline bool mayMeet(const Rect& box, const Rect& region) {
  return box.maxX() > region.minX() && box.minX() < region.maxX() && box.maxY() > region.minY() &&
         box.minY() < region.maxY();
}

// Regions that touch or nearly do are drawn as one: a pass of its own costs
// more than a small strip.
constexpr float JoinSlack = 48 * 48;

}  // namespace

// Room for a busy frame from the start, as the draw list has: a frame whose
// items grow in number (a shower's drops) allocates nothing while they do.
FrameDamage::FrameDamage() {
  last_.reserve(2048);
  next_.reserve(2048);
  beforeMarks_.resize(MarkBits / 64);
  nowMarks_.resize(MarkBits / 64);
  regions_.reserve(MaxRegions + 1);
}

float FrameDamage::wholeCost(const std::vector<DrawItem>& items, Size frame) {
  Rect all{0, 0, frame.width, frame.height};
  float sum = 0;
  for (const DrawItem& item : items) sum += overlapArea(item.bounds, all);
  return sum / (frame.width * frame.height);
}

float FrameDamage::mendedCost(const std::vector<DrawItem>& items, Size frame, bool copied) const {
  if (regions_.empty()) return 0;
  float sum = copied ? frame.width * frame.height : 0;
  for (const Rect& region : regions_)
    for (const DrawItem& item : items)
      if (mayMeet(item.bounds, region)) sum += overlapArea(item.bounds, region);
  return sum / (frame.width * frame.height);
}

void FrameDamage::remember(const std::vector<DrawItem>& items) {
  last_.clear();
  for (const DrawItem& item : items) last_.push_back({item.digest, item.bounds});
  regions_.clear();
  known_ = true;
  nowMarked_ = false;
}

void FrameDamage::mark(const std::vector<Seen>& frame, Marks& marks) {
  std::fill(marks.begin(), marks.end(), 0);
  for (const Seen& s : frame) {
    size_t bit = s.digest & (MarkBits - 1);
    marks[bit / 64] |= uint64_t(1) << (bit % 64);
  }
}

FrameDamage::Change FrameDamage::compare(const std::vector<DrawItem>& items, Size frame) {
  regions_.clear();
  next_.clear();
  for (const DrawItem& item : items) next_.push_back({item.digest, item.bounds});
  bool known = known_;
  std::swap(last_, next_);  // last_ is now this frame; next_ the one before
  known_ = true;
  bool beforeMarked = nowMarked_;
  nowMarked_ = false;
  if (!known) return Change::Unknown;
  const std::vector<Seen>& before = next_;
  const std::vector<Seen>& now = last_;
  size_t i = 0, j = 0;
  bool marksMade = false;
  while (i < before.size() && j < now.size()) {
    if (before[i].digest == now[j].digest) {
      ++i, ++j;
      continue;
    }
    // Most changed items of a busy frame (a shower's drops) are new, and
    // their partners gone: there is nothing ahead to find.
    if (!marksMade) {
      // The frame before was marked when it was compared itself.
      if (beforeMarked)
        std::swap(beforeMarks_, nowMarks_);
      else
        mark(before, beforeMarks_);
      mark(now, nowMarks_);
      marksMade = nowMarked_ = true;
    }
    bool mayBeGone = marked(beforeMarks_, now[j].digest);
    bool mayCome = marked(nowMarks_, before[i].digest);
    size_t gone = 0, come = 0;
    for (size_t k = 1; k <= Lookahead && (mayBeGone || mayCome) && !gone && !come; ++k) {
      if (mayBeGone && i + k < before.size() && before[i + k].digest == now[j].digest) gone = k;
      if (!gone && mayCome && j + k < now.size() && now[j + k].digest == before[i].digest) come = k;
    }
    if (!gone && !come) gone = come = 1;  // changed in place
    for (; gone; --gone) damage(before[i++].bounds, frame);
    for (; come; --come) damage(now[j++].bounds, frame);
  }
  for (; i < before.size(); ++i) damage(before[i].bounds, frame);
  for (; j < now.size(); ++j) damage(now[j].bounds, frame);
  float damaged = 0;
  for (const Rect& r : regions_) damaged += area(r);
  return damaged <= WholeShare * frame.width * frame.height ? Change::Small : Change::Large;
}

// Only the part on the frame counts. A box of no width or height (a sliver
// seen edge on) may still light a row of pixels: it keeps a hair of size.
void FrameDamage::damage(const Rect& box, Size frame) {
  float x0 = std::max(box.minX(), 0.0f), y0 = std::max(box.minY(), 0.0f);
  float x1 = std::min(box.maxX(), frame.width), y1 = std::min(box.maxY(), frame.height);
  if (!(x0 <= x1 && y0 <= y1)) return;  // off the frame (or not a number)
  Rect r{x0, y0, std::max(x1 - x0, 0.01f), std::max(y1 - y0, 0.01f)};
  // Most boxes of a busy frame (a shower's drops) fall in a region already,
  // and most of all in the one that took the box before (a drop's old box
  // and its new one): that region is asked first.
  auto holds = [&r](const Rect& region) {
    return region.minX() <= r.minX() && region.minY() <= r.minY() && r.maxX() <= region.maxX() &&
           r.maxY() <= region.maxY();
  };
  if (lastTaker_ < regions_.size() && holds(regions_[lastTaker_])) return;
  for (size_t k = 0; k < regions_.size(); ++k)
    if (holds(regions_[k])) {
      lastTaker_ = k;
      return;
    }
  for (size_t k = 0; k < regions_.size(); ++k) {
    if (growth(regions_[k], r) <= JoinSlack) {
      regions_[k] = united(regions_[k], r);
      lastTaker_ = k;
      mergeWith(k);
      return;
    }
  }
  lastTaker_ = regions_.size();
  regions_.push_back(r);
  mergeWith(regions_.size() - 1);
}

// The regions were not worth joining before region k grew or came, as
// mergeRegions leaves them: only a pair with k can be now. When none is, and
// there are not too many, mergeRegions would find nothing to do.
void FrameDamage::mergeWith(size_t k) {
  if (int(regions_.size()) <= MaxRegions) {
    bool near = false;
    for (size_t j = 0; j < regions_.size() && !near; ++j)
      if (j != k) near = growth(regions_[std::min(j, k)], regions_[std::max(j, k)]) <= JoinSlack;
    if (!near) return;
  }
  pf::mergeRegions(regions_);
}

void mergeRegions(std::vector<Rect>& regions) {
  for (;;) {
    size_t bestA = 0, bestB = 0;
    float best = 0;
    bool found = false;
    for (size_t a = 0; a < regions.size(); ++a) {
      for (size_t b = a + 1; b < regions.size(); ++b) {
        float g = growth(regions[a], regions[b]);
        if (!found || g < best) best = g, bestA = a, bestB = b, found = true;
      }
    }
    if (!found || (best > JoinSlack && int(regions.size()) <= FrameDamage::MaxRegions)) return;
    regions[bestA] = united(regions[bestA], regions[bestB]);
    regions.erase(regions.begin() + long(bestB));
  }
}

// --- what the presents changed ---------------------------------------------------

void PresentDamage::drawnWhole() {
  now_.whole = true;
  now_.count = 0;
}

void PresentDamage::drawn(const Rect& region) {
  if (now_.whole || region.empty()) return;
  if (now_.count < PerPresent) {
    now_.regions[now_.count++] = region;
    return;
  }
  Rect& all = now_.regions[PerPresent - 1];
  for (int i = 0; i < PerPresent - 1; ++i) all = united(all, now_.regions[i]);
  all = united(all, region);
  now_.regions[0] = all;
  now_.count = 1;
}

void PresentDamage::presented() {
  for (int i = Remembered - 1; i > 0; --i) shown_[i] = shown_[i - 1];
  shown_[0] = now_;
  shownCount_ = std::min(shownCount_ + 1, Remembered);
  now_.whole = false;
  now_.count = 0;
}

// The buffer shows the frame of `age` presents ago: the presents after it,
// the age - 1 latest, changed what it lacks.
bool PresentDamage::since(int age, std::vector<Rect>& out) const {
  if (age <= 0 || age - 1 > shownCount_) return false;
  for (int i = 0; i < age - 1; ++i)
    if (shown_[i].whole) return false;
  for (int i = 0; i < age - 1; ++i)
    for (int k = 0; k < shown_[i].count; ++k) out.push_back(shown_[i].regions[k]);
  return true;
}

}  // namespace pf
