// The ointment: a tap on the tube sends cream onto every spot, and the
// finger rubs each spot away.
#include <algorithm>

#include "activities/bath_care/care_view.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr float SpotShare = 2.5f;  // percent per spot rubbed clean, over 0.1 s
constexpr int RubStep = 50;        // of opacity, per move over a spot
constexpr int CleanAt = 50;        // a cream at or below this is gone
constexpr float SadRefillEvery = 2.0f;
constexpr float SadModeAfter = 10;

}  // namespace

// Once only: the open tube stays at 254. Each blob flies to its spot and
// stays there unseen as the spot's rubbing area.
bool Care_View::tapTube() {
  if (!ointment_tube->boundingBox().containsPoint(touch_point) ||
      ointment_tube->opacity() != ReadyOpacity)
    return false;
  Care_Hint->HideHint();
  TapButtonSound();
  speakOnce(ointment_voice_done, "Apply the Ointment.mp3");
  pf::sound().playEffect("cream put.mp3");
  ointment_tube->setPicture("CareView_Tube_Open.png");
  ointment_tube->setOpacity(NotReadyOpacity);
  ScaleInOutEffectOnce(ointment_tube);
  for (int i = 1; i <= SpotCount; ++i) {
    cream_blobs[i]->run(pf::sequence(pf::spawn(pf::moveTo(0.4f, spot_positions[i]),
                                               pf::scaleTo(0.4f, designScale().x, designScale().y)),
                                     pf::fadeOut(0)));
    spot_creams[i]->run(pf::sequence(pf::delay(0.4f), pf::fadeIn(0)));
  }
  return true;
}

// One move can rub several spots; nothing is rubbed before the cream is on.
void Care_View::rubSpots() {
  for (int i = 1; i <= SpotCount; ++i)
    if (cream_blobs[i]->boundingBox().containsPoint(touch_point) && spot_creams[i]->opacity() != 0)
      rubSpot(i);
}

// Five moves take a spot away: 255, 205, 155, 105, 55, then gone.
void Care_View::rubSpot(int i) {
  for (SkeletonSprite* sprite : {spot_creams[i], spot_sprites[i]})
    sprite->setOpacity(uint8_t(std::max(0, sprite->opacity() - RubStep)));
  if (spot_creams[i]->opacity() > CleanAt) return;
  spot_creams[i]->setOpacity(0);
  spot_sprites[i]->setOpacity(0);
  spotRubbedClean();
}

void Care_View::spotRubbedClean() {
  if (backgroundIsIdle()) background->run(SoundAction::create("cream rub.mp3", 0.5f, 0));
  ++spots_rubbed;
  endCry();
  cancelCry();
  sadAfter(SadModeAfter);
  addProgress(SpotShare, 0.1f);
  if (spots_rubbed == 1) {
    Sad_Play();
    schedule(&Care_View::Sad_Play, SadRefillEvery);
  }
  if (spots_rubbed == SpotCount) allSpotsClean();
}

// With the diaper and the nose done the baby opens its mouth for the brush.
void Care_View::allSpotsClean() {
  spots_done = true;
  if (openMouthWhenReady()) startBrushingAnimation();
  pf::sound().playEffect("Wow they are Gone.mp3");
  background->run(pf::sequence(pf::delay(2.5f), SoundAction::create("Feeling good.mp3", 3.0f, 0)));
}
