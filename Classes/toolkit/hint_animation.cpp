/*
 * Builds three hint sprites once in init(); later calls only move them and restart their actions.
 * The ring and the drag hand are parked with opacity 0, while the tap hand waits with its
 * visibility off, so each show method has to undo the right one. Both drag hints use hint_hand, so
 * starting one ends the other, but the ring and the tap hand can run beside it.
 */
#include "toolkit/hint_animation.h"

#include "platform/scene/actions.h"
#include "shell/create.h"
#include "toolkit/design_frame.h"

namespace {

// Far outside any screen.
constexpr pf::Vec2 BuiltParking{1000000, 1000000};
constexpr pf::Vec2 HiddenParking{10000, 100000};
constexpr pf::Vec2 DoneParking{10000, 10000};

constexpr int RingZOrder = 100000;
constexpr unsigned TapPulseRepeats = 4294967294u;
constexpr pf::Vec2 TopLeft{0, 1};

void park(pf::Sprite* sprite, pf::Vec2 place) {
  // Actions stop first: a move still running would carry the sprite back from its parking place,
  // and a fade would make it visible again.
  sprite->stopAllActions();
  sprite->setPosition(place);
  sprite->setOpacity(0);
}

}  // namespace

pf::Handle<HintAnimation> HintAnimation::create() { return createLayer<HintAnimation>(); }

HintAnimation::~HintAnimation() = default;

bool HintAnimation::init() {
  if (!Layer::init()) return false;
  hint_hand = addHintSprite(pf::Sprite::create("Common_Indication_Hand.png"), BuiltParking);
  hint_hand->setOpacity(0);
  hint_ring = addHintSprite(pf::Sprite::create("Common_Indication_Round.png"), BuiltParking);
  hint_ring->setOpacity(0);
  // Shares the picture already loaded for hint_hand, which therefore has to be built before this
  // line.
  tap_hand = addHintSprite(pf::Sprite::createWithPicture(hint_hand->picture()), {0, 0});
  tap_hand->setAnchorPoint(TopLeft);
  tap_hand->setVisible(false);
  return true;
}

pf::Sprite* HintAnimation::addHintSprite(pf::Handle<pf::Sprite> sprite, pf::Vec2 position) {
  // One average factor for both axes keeps the ring round even where the window's two factors
  // differ.
  sprite->setScale(designScaleAverage());
  sprite->setPosition(position);
  addChild(sprite.get());
  return sprite.get();
}

void HintAnimation::RoundHint(pf::Vec2 position, float delay) {
  float s = designScaleAverage();
  hint_ring->setScale(s);
  hint_ring->stopAllActions();
  hint_ring->setLocalZOrder(RingZOrder);
  hint_ring->run(pf::sequence(pf::delay(delay), pf::fadeTo(0.01f, 255), pf::scaleTo(0, 0.8f * s)));
  hint_ring->setRotation(0);
  hint_ring->run(pf::show());
  hint_ring->setPosition(position);
  // Runs beside the reveal above rather than after it, so the ring is already pulsing when it
  // appears. One lap takes 0.5 + 0.01 + 0.5 + 0.01 = 1.02 seconds.
  hint_ring->run(pf::repeatForever(pf::sequence(pf::scaleTo(0.5f, 0.3f * s), pf::delay(0.01f),
                                                pf::scaleTo(0.5f, 0.8f * s), pf::delay(0.01f))));
}

void HintAnimation::HideRoundHint() { park(hint_ring, HiddenParking); }

void HintAnimation::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2,
                                        int repeat, int seconds) {
  pf::Vec2 a{x1 + atX(50), y1}, b{x2 + atX(50), y2};
  hint_hand->stopAllActions();
  hint_hand->setRotation(0);
  hint_hand->setPosition(a);
  // Hiding before the jump keeps the way back unseen, and the closing show makes the next lap
  // visible. With delay 0.5, seconds 1 and repeat 3, the hand is parked after 0.5 + 3 * 1.2 = 4.1
  // seconds.
  pf::ActionRef drag = pf::sequence(pf::moveTo(float(seconds), b), pf::hide(), pf::moveTo(0, a),
                                    pf::delay(0.2f), pf::show());
  hint_hand->run(pf::sequence(pf::delay(delay), pf::fadeIn(0),
                              pf::repeat(drag, static_cast<unsigned>(repeat)),
                              pf::place(DoneParking)));
}

void HintAnimation::TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2,
                                        int repeat, int seconds) {
  pf::Vec2 a{x1, y1}, b{x2, y2};
  hint_hand->stopAllActions();
  hint_hand->setRotation(0);
  // A one-way drag stopped during its hidden gap leaves the hand invisible, so visibility is
  // restored here. Opacity is separate: a parked hand stays transparent until the fadeIn after the
  // delay.
  hint_hand->run(pf::show());
  hint_hand->setPosition(a);
  pf::ActionRef toAndFro =
      pf::sequence(pf::moveTo(float(seconds), b), pf::moveTo(float(seconds), a));
  hint_hand->run(pf::sequence(pf::delay(delay), pf::fadeIn(0),
                              pf::repeat(toAndFro, static_cast<unsigned>(repeat))));
}

void HintAnimation::ShowTapHintHand(pf::Vec2 position, float rotation, float delay) {
  float s = designScaleAverage();
  tap_hand->stopAllActions();
  tap_hand->setVisible(false);
  // Turning and scaling both pivot on the anchor, so the picture's top-left corner stays on the
  // given point throughout the pulse.
  tap_hand->setAnchorPoint(TopLeft);
  tap_hand->setRotation(rotation);
  tap_hand->setPosition(position);
  pf::ActionRef pulse = pf::sequence(pf::scaleTo(0.3f, 0.8f * s), pf::delay(0.1f),
                                     pf::scaleTo(0.3f, s), pf::delay(0.3f));
  tap_hand->run(pf::sequence(pf::delay(delay), pf::show(), pf::repeat(pulse, TapPulseRepeats)));
}

void HintAnimation::HideHint() {
  park(hint_hand, HiddenParking);
  park(hint_ring, HiddenParking);
  // Not sent through park(), which would set its opacity to 0: ShowTapHintHand() restores
  // visibility but not opacity, so the next tap hint would stay unseen.
  tap_hand->stopAllActions();
  tap_hand->setPosition(DoneParking);
}
