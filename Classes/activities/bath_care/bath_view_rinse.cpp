// The shower, the drain, the towel and the end of the bath.
#include <cmath>

#include "activities/bath_care/bath_view.h"
#include "activities/bath_care/bath_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr float DrainShare = 25;  // percent, filled in over a second
constexpr float DropShare = 1;    // percent per dried drop

pf::ActionRef waitingPulse(float pause) {
  pf::Vec2 fit = fitScale();
  float x = fit.x, y = fit.y;
  return pf::repeatForever(pf::sequence(pf::delay(pause), pf::scaleTo(0.5f, x * 1.1f, y * 1.1f),
                                        pf::scaleTo(0.5f, x, y)));
}

// Foam and shampoo slide down as they fade, and wait at their bone again.
pf::ActionRef rinsedOff(float slide, pf::Vec2 offset) {
  return pf::sequence(pf::spawn(pf::fadeOut(3.0f), pf::moveBy(1.5f, {0, -slide})),
                      pf::place(offset));
}

}  // namespace

// --- the shower -------------------------------------------------------------------------

// The tap by the tub turns the shower on and off until the tub is drained.
bool Bath_View::tapShower() {
  pf::Rect tap = at(bath_layout::ShowerTapArea);
  if (towel_tool->opacity() == ReadyOpacity || drained || !tap.containsPoint(touch_point))
    return false;
  if (shower_on) {
    turnShowerOff();
  } else {
    turnShowerOn();
  }
  return true;
}

void Bath_View::turnShowerOn() {
  if (!shower_voice_done) {
    speakLater(3.0f, "Feel Good.mp3", 2.0f);
    pf::sound().playEffect("Open that tape.mp3");
    shower_voice_done = true;
  }
  shower_sound_id = pf::sound().playEffect("Shower.mp3", true);
  Water_Drops_Hide();
  tap_water_particle->resetSystem();
  shower_particle->resetSystem();
  pf::sound().playEffect("Tap_On.mp3");
  tap_overlay->setPicture("Bath_tap_On.png");
  shower_on = true;
  if (soap_applied && shampoo_applied) {
    Bath_Hint->RoundHint(at({109, 211}), 5.0f);  // over the drain tap
    drain_tap->setOpacity(ReadyOpacity);
  }
  shampoo_poured = false;
  pending_step_animation = NoStepAnimation;
  drain_blocked = false;
  rinseBaby();
}

// The water takes the foam off, and the dirt too once the body was soaped.
void Bath_View::rinseBaby() {
  for (int k = 1; k <= SoapBubbleCount; ++k)
    soap_bubbles[k]->run(rinsedOff(150, bath_layout::soap_bubble_offsets[k]));
  if (dirt_wash_due == DirtWashDue) {
    for (int i = 1; i <= DirtCount; ++i) dirt_patches[i]->run(pf::fadeOut(2.0f));
    dirt_wash_due = DirtWashed;
  }
  shampoo_blob->run(pf::fadeOut(2.0f));
  for (int k = 1; k <= ShampooBubbleCount; ++k)
    shampoo_bubbles[k]->run(rinsedOff(100, bath_layout::shampoo_bubble_offsets[k]));
}

void Bath_View::turnShowerOff() {
  pf::sound().playEffect("Tap_Off.mp3");
  background->run(pf::delay(4.0f));
  setBody("Idle", false);
  queueBody({"Idle"}, true);
  reactEvery(7.2f);
  sadAfter(105);
  Water_Drops_Show();
  pf::sound().stopEffect(shower_sound_id);
  tap_water_particle->stopSystem();
  shower_particle->stopSystem();
  tap_overlay->setPicture("Bath_tap_Off.png");
  shower_on = false;
}

// --- the drain -----------------------------------------------------------------------------

// Ready once soap and shampoo are on, and only when nothing new was put on
// since the shower last ran.
bool Bath_View::drainTub() {
  if (drain_blocked || drain_tap->opacity() != ReadyOpacity ||
      !drain_tap->boundingBox().containsPoint(touch_point))
    return false;
  addProgress(DrainShare, 1.0f);
  shutShowerForGood();
  pf::sound().stopEffect(shower_sound_id);
  Water_Drops_Show();
  Bath_Hint->HideRoundHint();
  TapButtonSound();
  drained = true;
  tap_water_particle->stopSystem();
  shower_particle->stopSystem();
  pf::sound().playEffect("Let's empty the bath tub now.mp3");
  towel_thumb->run(pf::moveTo(0.5f, at(bath_layout::TowelOnRail.at)));
  towel_thumb->run(waitingPulse(2.5f));
  drain_tap->setPicture("BathWaterTap_ON.png");
  emptyTub();
  setBody("Shower_Step_3", false);
  queueBody({"Idle", "Idle", "Idle_EB", "Idle", "Idle", "Idle_EB"});
  queueBody({"Idle"}, true);
  reactEvery(7.2f);
  sadAfter(105);
  return true;
}

// The drain ends a running shower: its tap shows off, as it can no longer be
// turned.
void Bath_View::shutShowerForGood() {
  if (!shower_on) return;
  tap_overlay->setPicture("Bath_tap_Off.png");
  shower_on = false;
}

// The water sinks away; the soap and the shampoo cannot be used without it,
// and the toys come to rest on the tub's floor.
void Bath_View::emptyTub() {
  for (pf::Sprite* water : {tub_water, tub_water_top})
    water->run(pf::sequence(pf::scaleTo(1.0f, 0), pf::fadeOut(1.0f), pf::moveBy(1.0f, {0, -50})));
  tub_water_top->setOpacity(0);
  tub_bubbles_particle->stopSystem();
  drain_tap->setOpacity(SpentOpacity);
  soap_tool->setOpacity(NotReadyOpacity);
  shampoo_bottle->setOpacity(NotReadyOpacity);
  for (int j = 1; j <= FloatingSlots; ++j) {
    floating_toys[j]->stopAllActions();
    floating_toys[j]->setRotation(0);
    floating_toys[j]->setPositionY(atY(bath_layout::FloatingToyDrainedY));
  }
}

// --- the towel ------------------------------------------------------------------------------

// One towel at a time: the one on the rail goes while the hand holds it, and
// comes back at its place (even when picked as it slid in) with its
// waiting pulse ended.
void Bath_View::pickTowel() {
  if (!towel_thumb->boundingBox().containsPoint(touch_point) ||
      towel_thumb->opacity() != ReadyOpacity)
    return;
  namespace L = bath_layout;
  pf::Vec2 onRail = towel_thumb->position() + pf::Vec2{L::TowelInkOnRail.x * towel_thumb->scaleX(),
                                                       L::TowelInkOnRail.y * towel_thumb->scaleY()};
  towel_tool->setOpacity(ReadyOpacity);
  towel_thumb->stopAllActions();
  towel_thumb->setPosition(at(bath_layout::TowelOnRail.at));
  towel_thumb->setScale(fitScale().x, fitScale().y);
  towel_thumb->setOpacity(0);
  TapButtonSound();
  if (!towel_voice_done) {
    background->stopAllActions();
    speakLater(1.0f, "Wipe the baby properly.mp3", 2.0f);
    towel_voice_done = true;
  }
  tool_in_hand = TowelTool;
  towel_tool->setScale(L::TowelInHandScale);
  towel_catch_up.start(onRail - L::TowelInkInHand * L::TowelInHandScale, towelCarried(),
                       touch_point);
  towel_tool->setPosition(towel_catch_up.place(towelCarried(), touch_point));
}

pf::Vec2 Bath_View::towelCarried() const { return {touch_point.x, touch_point.y + atY(40)}; }

// The towel rides above the finger; its wide probe lies below and to the
// left, over the drops the finger is on.
void Bath_View::moveTowel() {
  towel_tool->setPosition(towel_catch_up.place(towelCarried(), touch_point));
  towel_tool->setScale(bath_layout::TowelInHandScale);
  rub_probe->setPosition(touch_point.x - atX(370), touch_point.y - atY(120));
  rub_probe->setScale(designScaleAverage() * 2.5f);
  if (touch_point.x > 215 && touch_point.x < 568 && touch_point.y > 300 && touch_point.y < 700 &&
      backgroundIsIdle()) {
    background->run(pf::delay(1.0f));
    pf::sound().playEffect("towel RUB.mp3");
  }
  dryDrops();
}

void Bath_View::dryDrops() {
  pf::Rect probe = rub_probe->boundingBox();
  for (int k = 1; k <= DropCount; ++k)
    if (probe.intersectsRect(water_drops[k]->boundingBox()) && water_drops[k]->opacity() != 0)
      dryDrop(k);
}

// Two strokes dry a drop: 255, 127, 0.
void Bath_View::dryDrop(int k) {
  pf::Sprite* drop = water_drops[k];
  double left = std::floor(double(drop->opacity()) - 127.5);
  drop->setOpacity(left > 0 ? uint8_t(left) : 0);
  if (drop->opacity() == 0) {
    ++dried_drops;
    addProgress(DropShare);
  }
  if (dried_drops == DropCount && !bath_complete) completeBath();
  pf::log("warerDrops_done =>%d", dried_drops);
}

void Bath_View::completeBath() {
  tool_in_hand = NoTool;
  View_Done();
  pauseInput(0.5f);
  towel_thumb->run(pf::sequence(pf::delay(0.3f), pf::fadeTo(0, NotReadyOpacity)));
  towel_tool->run(
      pf::sequence(pf::moveTo(0.3f, towel_thumb->position()), pf::place(ParkedPosition)));
  bath_complete = true;
}

void Bath_View::releaseTowel() {
  pf::sound().playEffect("tool reverse.mp3");
  towel_thumb->run(pf::sequence(pf::delay(0.3f), pf::fadeIn(0)));
  towel_tool->run(
      pf::sequence(pf::moveTo(0.3f, towel_thumb->position()), pf::place(ParkedPosition)));
  pauseInput(0.5f);
  tool_in_hand = NoTool;
}

// --- the end ---------------------------------------------------------------------------------

void Bath_View::View_Done() {
  showNextArrow();
  markDone();
  earnBurst(Bath_Particle, 1.0f);
  pf::sound().playEffect("Babys really feeling good,done with the shower,Thank you.mp3");
  clearBody();
  setBody("Clap_EB", false);
  queueBody({"Clap"});
  background->stopAllActions();  // a prompt still waiting (the towel's) would follow the thanks
  background->run(pf::sequence(SoundAction::create("Baby_Clap & Clap_EB.mp3", 0.91f, 0),
                               SoundAction::create("Baby_Clap & Clap_EB.mp3", 0.91f, 0)));
  stopReacting();
  reactEvery(4.0f);
}
