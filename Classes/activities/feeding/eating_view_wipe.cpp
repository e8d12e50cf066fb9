// The face wipe that ends every meal, and the completion: 101 rub moves over
// the face take the smear from 1.0 to below 0.
#include "activities/feeding/eating_view.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/opacity_states.h"
#include "toolkit/particle_setup.h"
#include "toolkit/timed_actions.h"

namespace L = eating_layout;

void Eating_Milk_Fruite_View::Tissue_Come(float) {
  EnableTouch();
  tissue_thumb->setVisible(true);
  const L::MealVoices& voices = L::Voices[mealNumber()];
  tissue_thumb->run(pf::sequence(pf::easeBackInOut(pf::moveTo(0.5f, at(L::TissueBox))),
                                 SoundAction::create(voices.wipe, voices.wipe_seconds, 0)));
  ScaleInOutEffect(tissue_thumb);
  background->run(
      pf::sequence(pf::delay(0.3f), SoundAction::create("Tool Entry & Exit.mp3", 0.3f, 0)));
}

// The box can be picked while it slides in; the tissue only once it is back.
bool Eating_Milk_Fruite_View::pickTissue() {
  if (!tissue_thumb->boundingBox().containsPoint(touch_point) ||
      tissue_in_hand->numberOfRunningActions() != 0)
    return false;
  if (tissue_in_hand->opacity() == ReadyOpacity) Eating_Hint->RoundHint(at(L::FaceHint), 0);
  tissue_thumb->stopAllActions();
  tissue_thumb->setScale(1.0f);
  TapButtonSound();
  tissue_in_hand->setScale(fitScale().x, fitScale().y);
  tissue_in_hand->setPosition(tissue_thumb->position());
  tissue_thumb->setPicture("Eating_tissue_box.png");
  which_tool = TissueTool;
  return true;
}

void Eating_Milk_Fruite_View::rubFace() {
  tissue_in_hand->setPosition(touch_point.x, touch_point.y + atY(L::TissueLift));
  pf::Rect face(lowered(at(L::FaceCorner), tall::Half), {L::FaceSide, L::FaceSide});
  if (tissue_in_hand->opacity() != ReadyOpacity ||
      !tissue_in_hand->boundingBox().intersectsRect(face))
    return;
  Eating_Hint->HideRoundHint();
  if (drt_opacity != 0) wipeSmear();
}

// Each rub puts sad mode off by 120 s and brings the reactions back.
void Eating_Milk_Fruite_View::wipeSmear() {
  cancelCry();
  cancelSadMode();
  stopCrySound();
  sadAfter(120);
  reactEvery(7.2f);
  drt_opacity = float(double(drt_opacity) - L::RubStep);
  setSmearAlpha(drt_opacity);
  if (background->numberOfRunningActions() == 0) {
    background->run(pf::delay(L::RubSoundEvery));
    pf::sound().playEffect("tissue rub.mp3");
  }
  if (drt_opacity < 0) completeFeeding();
}

void Eating_Milk_Fruite_View::completeFeeding() {
  tissue_in_hand->setOpacity(NotReadyOpacity);
  showNextArrow();
  setSmearAlpha(0);
  pauseInput(1.0f);
  sendTissueHome();
  which_tool = NoTool;
  pf::sound().playEffect(L::Voices[mealNumber()].closing);
  addParticles(this, "ToolCompleteParticle.plist", L::CompletionBurst, L::SupportZ);
  pf::sound().playEffect("tool_particle.mp3");
  float clapping = clapHands();
  earnBurst(Eating_Particle, 2.0f);
  markDone();
  reactEvery(clapping);
}

// No sad mode from now on; the reactions come back as the clapping ends.
// The seconds it lasts.
float Eating_Milk_Fruite_View::clapHands() {
  stopCrySound();
  cancelSadMode();
  cancelCry();
  stopReacting();
  left_decoration->run(pf::sequence(SoundAction::create("Baby_Clap & Clap_EB.mp3", 0.91f, 0),
                                    SoundAction::create("Baby_Clap & Clap_EB.mp3", 0.91f, 0)));
  for (SkeletonAnimation* body : {baby_skeleton, copy_skeleton}) {
    body->clearTracks();
    body->stopAllActions();
  }
  setBody("Clap_EB", false);
  queueBody({"Clap"});
  return GetAnimationDuration(baby_skeleton, "Clap_EB") +
         GetAnimationDuration(baby_skeleton, "Clap");
}

void Eating_Milk_Fruite_View::releaseTissue() {
  Eating_Hint->HideRoundHint();
  tissue_in_hand->stopAllActions();
  tissue_thumb->stopAllActions();
  ScaleInOutEffect(tissue_thumb, 0.3f);
  sendTissueHome();
  which_tool = NoTool;
}

// The tissue shrinks into the box, which shows its tissue again.
void Eating_Milk_Fruite_View::sendTissueHome() {
  tissue_in_hand->run(pf::sequence(pf::spawn(pf::moveTo(0.3f, tissue_thumb->position()),
                                             pf::scaleTo(0.3f, fitScale(0.5f).x, fitScale(0.5f).y)),
                                   pf::place(ParkedPosition)));
  tissue_thumb->run(ImageChange::create("Eating_tissue_thumb.png", 0.3f));
}
