#pragma once
// Eases the drawing over a change of animation. The tracks change at once and
// so does the pose that everything reads (bones, boxes, what rides on a
// bone); only what is drawn goes from the pose last drawn to the new one in
// Seconds, so a follower that does not start where the last animation stood
// (one queued behind a loop that has already played through, one set over a
// running animation) glides into place instead of popping. Chained pairs
// that meet in one pose draw as before.
#include <vector>

#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"

namespace pf {

class PoseFade {
 public:
  static constexpr float Seconds = 0.25f;

  // After the state has posed the skeleton and its world transforms are
  // made: notes a new entry on any track and eases the drawn pose by dt.
  void step(const AnimationState& state, const Skeleton& skeleton, float dt);
  bool fading() const { return !drawn_.empty(); }
  // The bones to draw with: the skeleton's own when not fading.
  const std::vector<Bone>& drawn(const std::vector<Bone>& posed) const {
    return fading() ? drawn_ : posed;
  }

 private:
  std::vector<Handle<TrackEntry>> playing_;  // held, so a new entry is never taken for an old one
  std::vector<Bone> lastDrawn_, from_, drawn_;
  float elapsed_ = Seconds;
  bool posed_ = false;
};

}  // namespace pf
