/*
 * Builds scale, rotation and jump actions and starts them on a node, and works out where a
 * picked-up tool is drawn. Most scale targets are absolute values from fitScale() or
 * designScale(), so an effect that finishes leaves the node at a known scale whatever it had
 * before. The delayed pulse instead works from the node's own scale. CarryCatchUp runs no action:
 * start() must come before place(), which is then asked for each new touch.
 */
#include "toolkit/effects.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/actions.h"
#include "platform/system/random.h"
#include "toolkit/design_frame.h"

namespace {

// The delayed pulse repeats this many times: for ever, in practice.
constexpr unsigned DelayedPulseRepeats = 4294967295u;

// fx and fy multiply the two axes of the fit scale.
pf::IntervalRef scaleToFit(float seconds, float fx = 1, float fy = 1) {
  pf::Vec2 fit = fitScale();
  return pf::scaleTo(seconds, fit.x * fx, fit.y * fy);
}

void runTagged(pf::Node* node, pf::ActionRef action) {
  // The delayed pulse looks for this tag before it starts. The jellies run without it, so they do
  // not hold that pulse back.
  action->setTag(EffectActionTag);
  node->run(action);
}

// 0.8 to 1.1 seconds from one 32-bit draw.
float swingHalf() { return 0.8f + 0.3f * float(double(pf::gameRandom().next()) / 4294967295.0); }

}  // namespace

void ScaleInOutEffect(pf::Node* node) {
  runTagged(node, pf::repeatForever(pf::sequence(scaleToFit(0.5f, 1.1f, 1.1f), scaleToFit(0.5f))));
}

void ScaleInOutEffect(pf::Node* node, float delay) {
  if (node->actionByTag(EffectActionTag)) return;
  // Read now, not after the delay, so the pulse returns to the scale at the call. A node at 1 by
  // 0.8 swells to 1.1 by 0.9.
  float sx = node->scaleX(), sy = node->scaleY();
  pf::ActionRef pulse =
      pf::sequence(pf::scaleTo(0.5f, sx + 0.1f, sy + 0.1f), pf::scaleTo(0.5f, sx, sy));
  runTagged(node, pf::sequence(pf::delay(delay), pf::repeat(pulse, DelayedPulseRepeats)));
}

void ScaleInOutEffectOnce(pf::Node* node) {
  runTagged(node, pf::sequence(scaleToFit(0.2f, 1.1f, 1.1f), scaleToFit(0.2f)));
}

void RotateEffect(pf::Node* node) {
  // Two statements fix the order of the random draws; as arguments of one call they could be
  // evaluated in either order.
  float first = swingHalf();
  float second = swingHalf();
  runTagged(node,
            pf::repeatForever(pf::sequence(pf::rotateTo(first, 10), pf::rotateTo(second, -10))));
}

void MyEffect::BouncingJelly(pf::Node* sprite, float t, float delay) {
  pf::Vec2 drawn = designScale();
  float x = drawn.x, y = drawn.y;
  sprite->run(pf::sequence(pf::delay(delay), pf::scaleTo(t, x * 1.2f, y * 0.9f),
                           pf::scaleTo(t, x * 0.85f, y), pf::jumpBy(2 * t, {0, 0}, y * 25, 1),
                           pf::scaleTo(t, x, y)));
}

void MyEffect::SmartJelly(pf::Node* sprite, float riseTime, float squashTime) {
  sprite->run(pf::sequence(scaleToFit(squashTime, 1, 0.4f), pf::easeBackOut(scaleToFit(riseTime))));
}

void MyEffect::ShakingJelly(pf::Node* sprite, float t, float delay) {
  sprite->run(pf::sequence(pf::delay(delay), scaleToFit(t, 1.2f, 1), scaleToFit(t, 1, 1.2f),
                           scaleToFit(t, 1.2f, 1), scaleToFit(t, 1, 1.2f), scaleToFit(t)));
}

void CarryCatchUp::start(pf::Vec2 drawn, pf::Vec2 carried, pf::Vec2 touch) {
  lag = drawn - carried;
  from = touch;
  left = 1;
}

pf::Vec2 CarryCatchUp::place(pf::Vec2 carried, pf::Vec2 touch) {
  pf::Vec2 d = touch - from;
  float travelled = std::sqrt(d.x * d.x + d.y * d.y) / Points;
  // The lag shrinks with the straight distance from the pick: with a lag of (-60, 0) and 15 points
  // travelled, left is 0.75 and the tool stands 45 points short. The inner max stops it
  // overshooting the finger; the outer min keeps the lag from growing again when the finger turns
  // back.
  left = std::min(left, std::max(0.0f, 1 - travelled));
  return carried + lag * left;
}
