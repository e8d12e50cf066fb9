#include "platform/scene/actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace pf {

namespace {

// --- helpers ----------------------------------------------------------------------

// Straight from a to b; t = 1 gives b exactly, eases may pass t outside [0, 1].
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); }
uint8_t lerp(uint8_t a, uint8_t b, float t) {
  return t == 1.0f ? b : toByte(lerp(float(a), float(b), t));
}

// A change by an amount that leaves room for other actions on the same
// property: what moved since our last update (another action, the scene) is
// kept on top of where this action alone would put the node. Alone, it lands
// exactly on its own end value.
template <class T>
class Additive {
 public:
  void begin(T now) {
    others_ = T{};
    last_ = now;
  }
  T at(T now, T alone) {
    others_ += now - last_;
    last_ = alone + others_;
    return last_;
  }

 private:
  T others_{}, last_{};
};

// The height of the hops of a jump at progress t: `jumps` arcs, each back on
// the ground at its end.
float hop(float t, float height, int jumps) {
  if (jumps <= 0) return 0;
  float f = std::fmod(t * float(jumps), 1.0f);
  return height * 4 * f * (1 - f);
}

// --- time and instants ------------------------------------------------------------

class Delay final : public IntervalAction {
 public:
  explicit Delay(float seconds) : IntervalAction(seconds) {}
  void update(float) override {}
};

class Visibility final : public IntervalAction {
 public:
  explicit Visibility(bool visible) : IntervalAction(0), visible_(visible) {}
  void update(float) override { target_->setVisible(visible_); }

 private:
  bool visible_;
};

class Place final : public IntervalAction {
 public:
  explicit Place(Vec2 at) : IntervalAction(0), at_(at) {}
  void update(float) override { target_->setPosition(at_); }

 private:
  Vec2 at_;
};

// The node may die inside the call; nothing of it is touched afterwards.
class RemoveSelf final : public IntervalAction {
 public:
  RemoveSelf() : IntervalAction(0) {}
  void update(float) override { target_->removeFromParent(true); }
};

// --- motion -----------------------------------------------------------------------

class MoveTo final : public IntervalAction {
 public:
  MoveTo(float seconds, Vec2 to) : IntervalAction(seconds), to_(to) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->position();
  }
  void update(float t) override { target_->setPosition(lerp(from_, to_, t)); }

 private:
  Vec2 from_, to_;
};

class MoveBy final : public IntervalAction {
 public:
  MoveBy(float seconds, Vec2 offset) : IntervalAction(seconds), offset_(offset) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->position();
    position_.begin(from_);
  }
  void update(float t) override {
    target_->setPosition(position_.at(target_->position(), lerp(from_, from_ + offset_, t)));
  }

 private:
  Vec2 offset_, from_;
  Additive<Vec2> position_;
};

class JumpBy final : public IntervalAction {
 public:
  JumpBy(float seconds, Vec2 offset, float height, int jumps)
      : IntervalAction(seconds), offset_(offset), height_(height), jumps_(jumps) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->position();
    position_.begin(from_);
  }
  void update(float t) override {
    Vec2 p = lerp(from_, from_ + offset_, t);
    p.y += hop(t, height_, jumps_);
    target_->setPosition(position_.at(target_->position(), p));
  }

 private:
  Vec2 offset_, from_;
  float height_;
  int jumps_;
  Additive<Vec2> position_;
};

// Lands on `to` itself, not on start + (to - start), which may differ in the
// last bit.
class JumpTo final : public IntervalAction {
 public:
  JumpTo(float seconds, Vec2 to, float height, int jumps)
      : IntervalAction(seconds), to_(to), height_(height), jumps_(jumps) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->position();
  }
  void update(float t) override {
    Vec2 p = lerp(from_, to_, t);
    p.y += hop(t, height_, jumps_);
    target_->setPosition(p);
  }

 private:
  Vec2 from_, to_;
  float height_;
  int jumps_;
};

class ScaleTo final : public IntervalAction {
 public:
  ScaleTo(float seconds, Vec2 to) : IntervalAction(seconds), to_(to) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = {target->scaleX(), target->scaleY()};
  }
  void update(float t) override {
    Vec2 s = lerp(from_, to_, t);
    target_->setScale(s.x, s.y);
  }

 private:
  Vec2 from_, to_;
};

// Multiplies the scale at the start by the factors; the growth adds to what
// other actions do to the scale meanwhile.
class ScaleBy final : public IntervalAction {
 public:
  ScaleBy(float seconds, Vec2 factor) : IntervalAction(seconds), factor_(factor) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = {target->scaleX(), target->scaleY()};
    to_ = {from_.x * factor_.x, from_.y * factor_.y};
    scale_.begin(from_);
  }
  void update(float t) override {
    Vec2 s = scale_.at({target_->scaleX(), target_->scaleY()}, lerp(from_, to_, t));
    target_->setScale(s.x, s.y);
  }

 private:
  Vec2 factor_, from_, to_;
  Additive<Vec2> scale_;
};

// Turns straight from the angle the node has at the start to the target, as
// scale-to does with scales, with no wrapping to the shorter way round: the
// scenes' swings between 10 and -10 degrees pass through 0, a node tipped to
// -60 rights itself back to 0, and a node set to 268 degrees that is turned to
// 0 ends on 0 itself, not on an equivalent 360.
class RotateTo final : public IntervalAction {
 public:
  RotateTo(float seconds, float degrees) : IntervalAction(seconds), to_(degrees) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->rotation();
  }
  void update(float t) override { target_->setRotation(lerp(from_, to_, t)); }

 private:
  float from_ = 0, to_;
};

class RotateBy final : public IntervalAction {
 public:
  RotateBy(float seconds, float degrees) : IntervalAction(seconds), degrees_(degrees) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->rotation();
    angle_.begin(from_);
  }
  void update(float t) override {
    target_->setRotation(angle_.at(target_->rotation(), lerp(from_, from_ + degrees_, t)));
  }

 private:
  float degrees_, from_ = 0;
  Additive<float> angle_;
};

// --- looks ------------------------------------------------------------------------

// The drawn turn and its scale (Node::setDrawnTurn), about the pivot it has.
class DrawnTurnTo final : public IntervalAction {
 public:
  DrawnTurnTo(float seconds, float degrees, float scale)
      : IntervalAction(seconds), to_(degrees), toScale_(scale) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->drawnTurn();
    fromScale_ = target->drawnTurnScale();
  }
  void update(float t) override {
    target_->setDrawnTurn(lerp(from_, to_, t), lerp(fromScale_, toScale_, t),
                          target_->drawnTurnPivot(), target_->drawnShift());
  }

 private:
  float from_ = 0, to_, fromScale_ = 1, toScale_;
};

class FadeTo final : public IntervalAction {
 public:
  FadeTo(float seconds, uint8_t to) : IntervalAction(seconds), to_(to) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->opacity();
  }
  void update(float t) override { target_->setOpacity(lerp(from_, to_, t)); }

 private:
  uint8_t from_ = 255, to_;
};

class TintTo final : public IntervalAction {
 public:
  TintTo(float seconds, Color3B to) : IntervalAction(seconds), to_(to) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    from_ = target->color();
  }
  void update(float t) override {
    target_->setColor({lerp(from_.r, to_.r, t), lerp(from_.g, to_.g, t), lerp(from_.b, to_.b, t)});
  }

 private:
  Color3B from_, to_;
};

// Hidden in the first half of each of `times` slices, shown in the second;
// the node gets back the visibility it had when it ends or is stopped.
class Blink final : public IntervalAction {
 public:
  Blink(float seconds, int times) : IntervalAction(seconds), times_(std::max(times, 1)) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    wasVisible_ = target->isVisible();
  }
  void update(float t) override {
    if (t >= 1.0f) {
      target_->setVisible(wasVisible_);
      return;
    }
    float slice = 1.0f / float(times_);
    target_->setVisible(std::fmod(t, slice) > slice / 2);
  }
  void stop() override {
    if (target_) target_->setVisible(wasVisible_);
    IntervalAction::stop();
  }

 private:
  int times_;
  bool wasVisible_ = true;
};

// Acts on a progress bar; any other node is left alone.
class Progress final : public IntervalAction {
 public:
  Progress(float seconds, float to) : IntervalAction(seconds), to_(to), fromStart_(true) {}
  Progress(float seconds, float from, float to)
      : IntervalAction(seconds), from_(from), to_(to), fromStart_(false) {}
  void start(Node* target) override {
    IntervalAction::start(target);
    bar_ = dynamic_cast<ProgressBar*>(target);
    if (bar_ && fromStart_) from_ = bar_->percentage();
  }
  void update(float t) override {
    if (bar_) bar_->setPercentage(lerp(from_, to_, t));
  }

 private:
  ProgressBar* bar_ = nullptr;
  float from_ = 0, to_;
  bool fromStart_;
};

// --- curves -----------------------------------------------------------------------

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Overshoot = 1.70158f;

float sineIn(float t) { return t == 1.0f ? 1.0f : 1 - std::cos(t * Pi / 2); }
float sineOut(float t) { return t == 1.0f ? 1.0f : std::sin(t * Pi / 2); }
float exponentialOut(float t) { return t == 1.0f ? 1.0f : 1 - std::exp2(-10 * t); }

IntervalRef eased(IntervalRef inner, std::function<float(float)> curve) {
  if (!inner) return inner;
  return make<Ease>(inner.get(), std::move(curve));
}

}  // namespace

// --- composition ------------------------------------------------------------------

ActionRef sequence(std::initializer_list<ActionRef> parts) {
  return make<Sequence>(std::vector<Handle<Action>>(parts));
}

ActionRef spawn(std::initializer_list<ActionRef> parts) {
  return make<Spawn>(std::vector<Handle<Action>>(parts));
}

ActionRef repeat(ActionRef inner, unsigned times) { return make<Repeat>(inner.get(), times); }

ActionRef repeatForever(ActionRef inner) { return make<Repeat>(inner.get(), RepeatForever, true); }

// --- time, calls, instants --------------------------------------------------------

IntervalRef delay(float seconds) { return make<Delay>(seconds); }
IntervalRef call(std::function<void()> fn) { return make<CallAction>(std::move(fn)); }
IntervalRef show() { return make<Visibility>(true); }
IntervalRef hide() { return make<Visibility>(false); }
IntervalRef place(Vec2 position) { return make<Place>(position); }
IntervalRef removeSelf() { return make<RemoveSelf>(); }

// --- motion -----------------------------------------------------------------------

IntervalRef moveTo(float seconds, Vec2 to) { return make<MoveTo>(seconds, to); }
IntervalRef moveBy(float seconds, Vec2 offset) { return make<MoveBy>(seconds, offset); }

IntervalRef jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return make<JumpBy>(seconds, offset, height, jumps);
}

IntervalRef jumpTo(float seconds, Vec2 to, float height, int jumps) {
  return make<JumpTo>(seconds, to, height, jumps);
}

IntervalRef scaleTo(float seconds, float scale) {
  return make<ScaleTo>(seconds, Vec2{scale, scale});
}
IntervalRef scaleTo(float seconds, float sx, float sy) {
  return make<ScaleTo>(seconds, Vec2{sx, sy});
}
IntervalRef scaleBy(float seconds, float scale) {
  return make<ScaleBy>(seconds, Vec2{scale, scale});
}
IntervalRef scaleBy(float seconds, float sx, float sy) {
  return make<ScaleBy>(seconds, Vec2{sx, sy});
}
IntervalRef rotateTo(float seconds, float degrees) { return make<RotateTo>(seconds, degrees); }
IntervalRef rotateBy(float seconds, float degrees) { return make<RotateBy>(seconds, degrees); }
IntervalRef drawnTurnTo(float seconds, float degrees, float scale) {
  return make<DrawnTurnTo>(seconds, degrees, scale);
}

// --- looks ------------------------------------------------------------------------

IntervalRef fadeIn(float seconds) { return make<FadeTo>(seconds, uint8_t(255)); }
IntervalRef fadeOut(float seconds) { return make<FadeTo>(seconds, uint8_t(0)); }
IntervalRef fadeTo(float seconds, uint8_t opacity) { return make<FadeTo>(seconds, opacity); }
IntervalRef tintTo(float seconds, Color3B color) { return make<TintTo>(seconds, color); }
IntervalRef blink(float seconds, int times) { return make<Blink>(seconds, times); }
IntervalRef progressTo(float seconds, float percent) { return make<Progress>(seconds, percent); }

IntervalRef progressFromTo(float seconds, float fromPercent, float toPercent) {
  return make<Progress>(seconds, fromPercent, toPercent);
}

// --- eases ------------------------------------------------------------------------

IntervalRef easeIn(IntervalRef inner, float rate) {
  return eased(inner, [rate](float t) { return std::pow(t, rate); });
}

IntervalRef easeOut(IntervalRef inner, float rate) {
  return eased(inner, [rate](float t) { return std::pow(t, 1 / rate); });
}

IntervalRef easeInOut(IntervalRef inner, float rate) {
  return eased(inner, [rate](float t) {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
  });
}

IntervalRef easeSineIn(IntervalRef inner) { return eased(inner, sineIn); }
IntervalRef easeSineOut(IntervalRef inner) { return eased(inner, sineOut); }
IntervalRef easeSineInOut(IntervalRef inner) { return eased(inner, curve::sineInOut); }
IntervalRef easeBackIn(IntervalRef inner) { return eased(inner, curve::backIn); }
IntervalRef easeBackOut(IntervalRef inner) { return eased(inner, curve::backOut); }
IntervalRef easeBackInOut(IntervalRef inner) { return eased(inner, curve::backInOut); }

IntervalRef easeElasticOut(IntervalRef inner, float period) {
  return eased(inner, [period](float t) { return curve::elasticOut(t, period); });
}

IntervalRef easeBounceOut(IntervalRef inner) { return eased(inner, curve::bounceOut); }
IntervalRef easeExponentialOut(IntervalRef inner) { return eased(inner, exponentialOut); }

// Each curve gives 0 at 0 and 1 at 1 exactly, whatever rounding the formula
// would leave there.
namespace curve {

float backIn(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

float backOut(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  t -= 1;
  return t * t * ((Overshoot + 1) * t + Overshoot) + 1;
}

float backInOut(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  constexpr float s = Overshoot * 1.525f;
  t *= 2;
  if (t < 1) return t * t * ((s + 1) * t - s) / 2;
  t -= 2;
  return t * t * ((s + 1) * t + s) / 2 + 1;
}

float sineInOut(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  return -0.5f * (std::cos(Pi * t) - 1);
}

// Springs past the end and settles; period is the length of one swing in
// units of the duration.
float elasticOut(float t, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  if (period <= 0) period = 0.3f;
  float s = period / 4;
  return std::exp2(-10 * t) * std::sin((t - s) * 2 * Pi / period) + 1;
}

// Falls onto the end and bounces three times, lower each time.
float bounceOut(float t) {
  if (t == 0.0f || t == 1.0f) return t;
  constexpr float k = 7.5625f, w = 2.75f;
  if (t < 1 / w) return k * t * t;
  if (t < 2 / w) {
    t -= 1.5f / w;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / w) {
    t -= 2.25f / w;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / w;
  return k * t * t + 0.984375f;
}

}  // namespace curve

}  // namespace pf
