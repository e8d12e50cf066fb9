#pragma once
// A layer of pointing hints laid over an activity: a pulsing ring on the spot
// to tap or drop on, a hand that demonstrates a drag, and a hand that taps in
// place. Positions are points of this layer. Each hint replaces the last one
// on its picture at once; hints do not end by themselves (but for the one-way
// drag after its repeats): the scene hides them when the child acts. The
// layer takes no input.
#include "platform/scene/sprite.h"

class HintAnimation : public pf::Layer {
 public:
  // nullptr when the layer cannot be set up.
  static pf::Handle<HintAnimation> create();
  ~HintAnimation() override;
  bool init() override;

  // The ring jumps to `position` and pulses there at once, between 0.3 and
  // 0.8 of the design scale; it keeps the opacity it had (none after a hide)
  // until `delay` has passed, and is opaque from then on.
  void RoundHint(pf::Vec2 position, float delay);
  void HideRoundHint();
  // After `delay` the hand drags from A to B in `seconds`, vanishes, jumps
  // back and shows again 0.2 s later, `repeat` times (taken as unsigned: -1
  // is for ever in practice), then is parked off screen. A and B are the
  // points shifted 50 points of the design frame to the right.
  void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                           int seconds);
  // The hand shows at A at once; after `delay` it moves to B and back,
  // `seconds` each way, `repeat` times (unsigned), and stays at A.
  void TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                           int seconds);
  // The tap hand, turned by `rotation` degrees with its top-left corner at
  // `position`, hidden until `delay` has passed, then pulsing for ever.
  void ShowTapHintHand(pf::Vec2 position, float rotation, float delay);
  // Stops and parks the hand, the ring and the tap hand (which keeps its
  // visibility).
  void HideHint();

  pf::Sprite* hint_hand = nullptr;  // the drag demonstrations
  pf::Sprite* hint_ring = nullptr;
  pf::Sprite* tap_hand = nullptr;  // the hand's picture, anchored at its top left

 private:
  pf::Sprite* addHintSprite(pf::Handle<pf::Sprite> sprite, pf::Vec2 position);
};
