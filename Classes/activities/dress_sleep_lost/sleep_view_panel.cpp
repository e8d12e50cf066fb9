// The panel's toys and pacifiers. A toy goes into the cradle (a tap on
// another swaps it, a tap on the same one takes it out) and gives no
// progress; a pacifier goes into the baby's mouth, which is the third step
// (another one swaps it, the same one takes it out and undoes the step).
// The thumbnail of what is in swings.
#include <cstdint>

#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/dress_sleep_lost/sleep_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/particle_setup.h"

namespace {

using namespace sleep_layout;

uint32_t fresh() { return pf::gameRandom().next(); }

}  // namespace

void Sleep_View::tapThumb(int i) {
  background->run(pf::delay(ThumbRestSeconds));
  hideHint();
  stillChosenThumbs();
  if (i % 2 == 1) {
    tapToy(i);
  } else {
    tapPacifier(i);
  }
}

// Whatever is tapped, the chosen thumbnails stop swinging, and a baby with
// its pacifier has stopped crying.
void Sleep_View::stillChosenThumbs() {
  if (which_PecifierApply != 0) {
    thumbs[which_PecifierApply]->stopAllActions();
    thumbs[which_PecifierApply]->setRotation(0);
    stopCrySound();
    is_crying = false;
    cancelCry();
    cancelSadMode();
    showPacifier(which_PecifierApply, true);
  }
  if (toy_index != 0) {
    thumbs[toy_index]->stopAllActions();
    thumbs[toy_index]->setRotation(0);
  }
}

// --- toys ------------------------------------------------------------------------------------

void Sleep_View::tapToy(int i) {
  if (toy_index != i) {
    putToyInBed(i);
    return;
  }
  TapButtonSound();
  toy_index = 0;
  toy_in_bed->setVisible(false);
}

// The toy lands somewhere on the mattress, and now and then is praised.
void Sleep_View::putToyInBed(int i) {
  toy_index = i;
  RotateEffect(thumbs[i]);
  pf::sound().stopEffect(prompt_sound_id);
  pf::sound().playEffect("Sparkle 3.mp3");
  int r = int(fresh() % ToyPraiseDraw) + 1;
  for (const ToyPraise& praise : ToyPraises)
    if (praise.r == r) pf::sound().playEffect(praise.sound);
  float x = ToySpotFirst.x + float(fresh() % ToySpotSpanX);
  float y = ToySpotFirst.y + float(fresh() % ToySpotSpanY);
  toy_in_bed->setPicture(thumb_names[i] + "_Use.png");
  toy_in_bed->setPosition(x, y);
  toy_in_bed->setVisible(true);
}

// --- pacifiers -------------------------------------------------------------------------------

void Sleep_View::tapPacifier(int i) {
  hideHint();
  if (which_PecifierApply == i) {
    takePacifierOut();
  } else {
    givePacifier(i);
  }
}

// The baby stops crying and cheers up for good; a sleeping baby whose
// pacifier is swapped sleeps on.
void Sleep_View::givePacifier(int i) {
  pf::sound().playEffect("Soother Put.mp3");
  stopCrySound();
  is_crying = false;
  cancelCry();
  cancelSadMode();
  if (!asleep) Random_Json_Animation();  // heard only when no pacifier was in
  if (!pacifier_in) addStep(pacifier_in);
  if (which_PecifierApply != 0) showPacifier(which_PecifierApply, false);
  if (!asleep) IdleAnimation_After_Sad();
  which_PecifierApply = i;
  RotateEffect(thumbs[i]);
  Sleep_Particle->ResetParticle(false, PacifierBurstAt, PacifierBurstDelay);
  pf::sound().playEffect("Sparkle 2.mp3");
  pf::log("which_PecifierApply => %d", which_PecifierApply);
  showPacifier(i, true);
  blanket->stopAllActions();
  blanket->setPosition(at(BlanketOnBed));
  bobBlanket();
}

// Without its pacifier the baby cries again, heard and seen, until a
// pacifier is given again; a sleeping baby wakes up crying, with no
// reaction over the cry.
void Sleep_View::takePacifierOut() {
  showPacifier(which_PecifierApply, false);
  TapButtonSound();
  which_PecifierApply = 0;
  if (asleep) stopSleeping();
  undoStep(pacifier_in);
  Cry_Animation_Play();
}

// Only the baby shows a pacifier, never its copy.
void Sleep_View::showPacifier(int i, bool shown) {
  const std::string& slot = Sleep_Particle->PacifierSlotNames[i / 2];
  if (shown) {
    ShowSlot(baby_skeleton, slot);
  } else {
    HideSlot(baby_skeleton, slot);
  }
}
