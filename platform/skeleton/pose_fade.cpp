#include "platform/skeleton/pose_fade.h"

#include <algorithm>
#include <cmath>

namespace pf {

void PoseFade::step(const AnimationState& state, const Skeleton& skeleton, float dt) {
  bool changed = false;
  size_t tracks = std::max(state.trackCount(), playing_.size());
  playing_.resize(tracks);
  for (size_t i = 0; i < tracks; ++i) {
    TrackEntry* now = state.current(int(i));
    if (now == playing_[i].get()) continue;
    // A track that runs empty keeps its last pose: nothing to ease.
    changed = changed || now;
    playing_[i] = now;
  }
  const std::vector<Bone>& posed = skeleton.bones();
  if (!posed_) {  // the first pose is drawn as it is
    posed_ = true;
    lastDrawn_ = posed;
    from_.reserve(posed.size());  // a fade, whenever it comes, allocates nothing
    drawn_.reserve(posed.size());
    return;
  }
  if (changed) {
    from_ = fading() ? drawn_ : lastDrawn_;
    elapsed_ = 0;
  }
  lastDrawn_ = posed;
  elapsed_ += dt;
  if (elapsed_ >= Seconds || from_.size() != posed.size()) {
    elapsed_ = Seconds;
    drawn_.clear();
    return;
  }
  float t = elapsed_ / Seconds, w = t * t * (3 - 2 * t);
  auto ease = [w](float a, float b) { return a + (b - a) * w; };
  drawn_ = posed;
  for (size_t i = 0; i < drawn_.size(); ++i) {
    Bone& b = drawn_[i];
    const Bone& f = from_[i];
    float turn = b.rotation - f.rotation;
    turn -= 360 * std::floor(turn / 360 + 0.5f);  // the short way round
    b.rotation = f.rotation + turn * w;
    b.x = ease(f.x, b.x), b.y = ease(f.y, b.y);
    b.scaleX = ease(f.scaleX, b.scaleX), b.scaleY = ease(f.scaleY, b.scaleY);
    b.shearX = ease(f.shearX, b.shearX), b.shearY = ease(f.shearY, b.shearY);
  }
  Skeleton::updateWorldTransform(drawn_);
}

}  // namespace pf
