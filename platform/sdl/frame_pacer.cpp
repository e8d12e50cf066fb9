#include "platform/sdl/frame_pacer.h"

#include <cmath>

namespace pf {

int FramePacer::stepsDue(double elapsedSeconds) {
  if (elapsedSeconds > 0 && std::isfinite(elapsedSeconds)) banked_ += elapsedSeconds;
  int steps = int(std::floor((banked_ + Slack) / Step));
  if (steps > MaxSteps) {
    banked_ = 0;  // the rest of a long frame is dropped, not caught up
    return MaxSteps;
  }
  banked_ -= steps * Step;
  return steps;
}

double FramePacer::untilNext() const {
  double left = Step - Slack - banked_;
  return left > 0 ? left : 0;
}

}  // namespace pf
