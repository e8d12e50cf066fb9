#pragma once
// Ready-made looks run on a node at once: pulses, a pop, a swing and three
// jellies. Scales are read from the window and I5_scale_y at the call; the
// fit scale is fitScale() (design_frame.h).
#include "platform/scene/sprite.h"

// The tag of the action that both pulses, the pop and the swing run.
constexpr int EffectActionTag = 5556;

// Endless pulse between the fit scale and 1.1 times it, 0.5 s each way. No
// guard: a second call adds a second pulse, so stop the node's actions first.
void ScaleInOutEffect(pf::Node* node);
// After `delay` seconds, an endless pulse from the node's scale now to that
// scale + 0.1 (on each axis) and back. Does nothing while the node runs any
// action tagged EffectActionTag, this one included.
void ScaleInOutEffect(pf::Node* node, float delay);
// One 0.4 s pop to 1.1 times the fit scale, ending on the fit scale.
void ScaleInOutEffectOnce(pf::Node* node);
// Endless swing to +10 and -10 degrees; each half lasts 0.8 to 1.1 s, drawn
// once per call.
void RotateEffect(pf::Node* node);

class MyEffect {
 public:
  MyEffect() = delete;
  // Squash, stretch, one hop of 25 design points, settle at designScale(): the
  // tall-screen factor is left out. delay + 5t seconds.
  static void BouncingJelly(pf::Node* sprite, float t, float delay);
  // Drops to 40 % of the fit height in squashTime, springs back to the fit
  // scale in riseTime with an overshoot.
  static void SmartJelly(pf::Node* sprite, float riseTime, float squashTime);
  // Two wobbles and back to the fit scale: delay + 5t seconds.
  static void ShakingJelly(pf::Node* sprite, float t, float delay);
};

// A tool taken up from its place is drawn at first where it lay, and comes
// to its place by the finger as the finger travels its first Points: it
// never jumps when picked, wherever it was touched.
struct CarryCatchUp {
  static constexpr float Points = 60;
  // drawn: where the tool in the hand stands to show it where it lay;
  // carried: where the finger at touch carries it.
  void start(pf::Vec2 drawn, pf::Vec2 carried, pf::Vec2 touch);
  // Where the tool stands for the finger at touch that carries it there.
  pf::Vec2 place(pf::Vec2 carried, pf::Vec2 touch);

  pf::Vec2 lag;
  pf::Vec2 from;
  float left = 0;  // of the lag, 1 at the pick and 0 once caught up
};
