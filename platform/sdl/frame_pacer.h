#pragma once
// Turns real time into the game's fixed 1/60 s steps. Real seconds build up
// and each whole step is handed out; a long frame (a scene build, a drag of
// the window, a stop in the debugger) gives at most MaxSteps and forgets the
// rest, so the game never jumps ahead. Pure arithmetic, no SDL.

namespace pf {

class FramePacer {
 public:
  static constexpr double Step = 1.0 / 60.0;
  static constexpr int MaxSteps = 4;
  // A display refresh a little shorter than Step still counts as one step,
  // so that a 60 Hz monitor does not alternate between 0 and 2.
  static constexpr double Slack = 0.002;

  // Adds the real seconds since the last call; returns the steps due now.
  int stepsDue(double elapsedSeconds);
  // Real seconds until the next step is due (0 when one is due).
  double untilNext() const;
  // Forgets the time built up (after the window comes back).
  void reset() { banked_ = 0; }

 private:
  double banked_ = 0;
};

}  // namespace pf
