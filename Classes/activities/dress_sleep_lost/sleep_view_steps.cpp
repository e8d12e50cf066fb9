// The three steps that each fill a quarter of the bar (the light off, the
// blanket over the baby, the pacifier in its mouth, see _panel), the rocking
// that fills the last quarter, the undos and the baby falling asleep.
//
// The bar always shows 25 for each step done plus rock_share, so an undo,
// which takes back its quarter and all the rocking, leaves exactly the
// other steps' quarters. Rocking adds only what fits under 100 %: swings of
// a full bar (those that keep the baby asleep) add nothing to take back.
#include <algorithm>
#include <cmath>

#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/dress_sleep_lost/sleep_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

namespace {

using namespace sleep_layout;

bool inArea(DesignRect area, LayerPoint p) { return at(area).containsPoint(p); }

// The blanket shows two pictures, BlanketFrameSeconds each; the last one stays.
pf::ActionRef blanketFrames(pf::Sprite* blanket, const char* first, const char* last) {
  return pf::sequence(
      pf::call([blanket, first] { blanket->setPicture(first); }), pf::delay(BlanketFrameSeconds),
      pf::call([blanket, last] { blanket->setPicture(last); }), pf::delay(BlanketFrameSeconds));
}

}  // namespace

// --- the light ---------------------------------------------------------------------------

void Sleep_View::switchLightOff() {
  if (!light_off) addStep(light_off);
  pf::sound().playEffect("light on.mp3");
  light_switch->setOpacity(LightOff);
  dark_overlay->run(pf::fadeIn(DarkFadeSeconds));
}

// The cord wiggles now and then while the light is on, to be pulled again.
void Sleep_View::switchLightOn() {
  if (undoStep(light_off)) wiggleSwitch();
  pf::sound().playEffect("light off.wav");
  dark_overlay->run(pf::fadeOut(DarkFadeSeconds));
  light_switch->setOpacity(LightOn);
}

void Sleep_View::putSwitchBack() {
  light_switch->stopAllActions();
  light_switch->setPosition(at(SwitchAt));
}

void Sleep_View::wiggleSwitch() {
  light_switch->run(pf::repeatForever(
      pf::sequence(pf::moveBy(0.1f, {0, 5}), pf::moveBy(0.1f, {0, -5}), pf::moveBy(0.1f, {0, 5}),
                   pf::moveBy(0.1f, {0, -5}), pf::delay(2.5f))));
}

// --- the blanket --------------------------------------------------------------------------

// An upward stroke over the open blanket's edge pulls it up; a short,
// deliberate downward one over the covering blanket pulls it down.
// Distances run from where the touch began.
void Sleep_View::dragBlanket() {
  float d = std::fabs(touch_point.y - touch_start.y);
  if (blanket_open) {
    if (!inArea(CoverArea, touch_point) || d <= CoverLeast || d >= CoverMost) return;
    drag_delta = {0, touch_start.y - touch_point.y};
    if (drag_delta.y < 0) coverBaby();
  } else {
    float sideways = std::fabs(touch_point.x - touch_start.x);
    if (!inArea(UncoverArea, touch_point) || d <= UncoverLeast || d >= UncoverMost || sideways >= d)
      return;
    drag_delta = {0, touch_start.y - touch_point.y};
    if (drag_delta.y > 0) uncoverBaby();
  }
}

void Sleep_View::coverBaby() {
  hideHint();
  blanket->stopAllActions();
  blanket->setPosition(at(BlanketOnBed));
  pf::sound().playEffect("bed-sheet pull.mp3");
  restInputAfterDrag();
  blanket->run(blanketFrames(blanket, "Sleep_blanket_1.png", "Sleep_blanket_2.png"));
  blanket_open = false;
  if (covered) return;
  addStep(covered);
  wiggleSwitch();
}

// The open blanket bobs now and then, to be pulled up again.
void Sleep_View::uncoverBaby() {
  hideHint();
  zzzz_particle->setVisible(false);
  pf::sound().playEffect("bed-sheet pull.mp3");
  restInputAfterDrag();
  blanket->run(blanketFrames(blanket, "Sleep_blanket_2.png", "Sleep_blanket_1.png"));
  if (undoStep(covered)) bobBlanket();
  blanket_open = true;
}

void Sleep_View::bobBlanket() {
  blanket->run(pf::repeatForever(
      pf::sequence(pf::moveBy(1.0f, {0, -10}), pf::moveBy(1.0f, {0, 10}), pf::delay(3.0f))));
}

// Input rests while the blanket moves, and the end of this touch will be
// lost to that rest if the finger comes up meanwhile: the touch lets go of
// the cradle and the eyes now, so that the next touch starts clean.
void Sleep_View::restInputAfterDrag() {
  pauseInput(DragPauseSeconds);
  releaseBed();
  eye_Rotation_End();
}

// --- rocking -------------------------------------------------------------------------------

// The cradle follows the finger sideways between its two stops. Once the
// three steps are done, each move counts while the bar is not filling.
void Sleep_View::rockBed() {
  Bed->setPositionX(bed_grab_offset.x + touch_point.x);
  for (float stop : {BedLeftmost, BedRightmost}) {
    bool beyond =
        stop == BedLeftmost ? Bed->positionX() <= atX(stop) : Bed->positionX() >= atX(stop);
    if (!beyond) continue;
    bed_at_limit = true;
    hint_layer->HideHint();  // hint_shown stays: the hand waits for the next step
    Bed->setPositionX(atX(stop));
  }
  if (cradle_sound_lock == 0) {
    cradle_sound_lock = 1;
    pf::sound().playEffect("cradle swing sound.mp3");
    scheduleOnce(&Sleep_View::cradle_enable, SwingSoundRest);
  }
  if (light_off && pacifier_in && covered && progress_bar->numberOfRunningActions() == 0)
    countRocking();
}

// A move at a full bar puts the baby to sleep.
void Sleep_View::countRocking() {
  bool full = progressTotal() >= FullBar;
  float share = std::min(RockShare, FullBar - progressTotal());
  addProgress(share, BarSeconds);  // a share of 0 still fills: the next move waits for it
  rock_share += share;
  if (full) View_Done();
}

void Sleep_View::cradle_enable(float) { cradle_sound_lock = 0; }

// --- the bar and the undos ---------------------------------------------------------------

void Sleep_View::addStep(bool& step) {
  step = true;
  addProgress(StepShare, BarSeconds);
}

// Only a done step can be undone: the baby wakes if it slept, the Zs go,
// and the step's quarter and all of the rocking come off the bar.
bool Sleep_View::undoStep(bool& step) {
  if (!step) return false;
  if (asleep) wakeBaby();
  zzzz_particle->setVisible(false);
  addProgress(-(StepShare + rock_share), BarSeconds);
  rock_share = 0;
  step = false;
  return true;
}

// The prompts stay away once the baby has slept.
void Sleep_View::wakeBaby() {
  stopSleeping();
  Random_Json_Animation();
  reactEvery(ReactEvery);
}

void Sleep_View::stopSleeping() {
  pf::sound().stopEffect(sleeping_sound_id);
  sleeping_sound_id = -1;
  asleep = false;
}

void Sleep_View::hideHint() {
  hint_layer->HideHint();
  hint_shown = 0;
}

// --- asleep --------------------------------------------------------------------------------

void Sleep_View::View_Done() {
  zzzz_particle->setVisible(true);
  if (asleep || progressTotal() < AsleepFrom) return;
  is_crying = false;
  stopCrySound();
  pf::sound().stopAllEffects();
  asleep = true;
  pf::sound().stopEffect(prompt_sound_id);
  unschedule(&Sleep_View::Random_VoiceOver);
  pf::sound().playEffect(AsleepVoice);
  earnBurst(Sleep_Particle, CompletionBurstDelay);
  next_button->stopAllActions();  // asleep again after an undo: one pulse only
  showNextArrow();
  markDone();
  stopReacting();
  cancelSadMode();
  cancelCry();
  setBody("Sleeping", true);
  sleeping_sound_id = pf::sound().playEffect("Baby_Sleeping.mp3", true);
}
