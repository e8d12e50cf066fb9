/*
 * Turns places and sizes of the design frame into layer points and scales, and applies the
 * tall-screen and wide-screen shifts. Everything rests on factorX() and factorY(), which read the
 * window anew at each call, so results kept from before a window change go stale. The shifts work
 * on points already converted by at() and are not multiplied by the factors.
 */
#include "toolkit/design_frame.h"

#include "platform/scene/platform.h"
#include "shell/globals.h"

namespace {

// The design frame's factors: the window over the frame, upright or turned.
float factorX() {
  pf::Size w = pf::sceneManager().windowSize();
  return w.width < w.height ? w.width / 768 : w.width / 1024;
}

float factorY() {
  pf::Size w = pf::sceneManager().windowSize();
  // The square case belongs to upright here but to turned in factorX(), so both divide by 1024: a
  // 1000 x 1000 window gives about 0.977 on each axis and pictures keep their proportions.
  return w.width <= w.height ? w.height / 1024 : w.height / 768;
}

}  // namespace

LayerPoint at(DesignPoint p) { return {atX(p.x), atY(p.y)}; }

pf::Rect at(DesignRect r) { return pf::Rect(at({r.x, r.y}), {r.width, r.height}); }

float atX(float designX) { return designX * factorX(); }

float atY(float designY) { return designY * factorY(); }

float tallSquash() { return I5_scale_y; }

pf::Vec2 fitScale(float k) { return {k * factorX(), k * factorY() * I5_scale_y}; }

pf::Vec2 twiceSquashedScale() { return {factorX(), factorY() * (I5_scale_y * I5_scale_y)}; }

pf::Vec2 designScale(float kx, float ky) { return {kx * factorX(), ky * factorY()}; }

float designScaleAverage() { return (factorX() + factorY()) / 2; }

// Integer division, with the product taken first: two thirds of 44 is 88 / 3 = 29, while dividing
// first would give 14 * 2 = 28. The fraction is dropped before the conversion to float.
float tallCorrection(TallShare share) { return float((share.times * I5_Height) / share.per); }

double tallCorrection(double share) { return share * double(I5_Height); }

LayerPoint lowered(LayerPoint p, TallShare share) {
  return LayerPoint{p - pf::Vec2{0, tallCorrection(share)}};
}

LayerPoint lowered(LayerPoint p, double share) {
  return {p.x, float(double(p.y) - tallCorrection(share))};
}

pf::Rect lowered(pf::Rect r, TallShare share) {
  return pf::Rect(lowered(LayerPoint{r.origin}, share), r.size);
}

LayerPoint raised(LayerPoint p, TallShare share) {
  return LayerPoint{p + pf::Vec2{0, tallCorrection(share)}};
}

LayerPoint shiftedLeft(LayerPoint p, TallShare share) {
  return LayerPoint{p - pf::Vec2{tallCorrection(share), 0}};
}

LayerPoint shiftedRight(LayerPoint p, TallShare share) {
  return LayerPoint{p + pf::Vec2{tallCorrection(share), 0}};
}

LayerPoint shiftedRight(LayerPoint p, double share) {
  return {float(double(p.x) + tallCorrection(share)), p.y};
}

LayerPoint shiftedLeftForWide(LayerPoint p) { return LayerPoint{p - pf::Vec2{float(I5_Width), 0}}; }
