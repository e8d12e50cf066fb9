// The runny nose: the tissue from the box, held over the nose, wipes it.
#include "activities/bath_care/care_view.h"
#include "activities/bath_care/care_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "toolkit/builders.h"
#include "toolkit/hint_animation.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr float NoseShare = 25;  // percent, filled in over 0.4 s
constexpr float SadRefillEvery = 2.0f;
constexpr float SadModeAfter = 10;
constexpr float WipePause = 2.0f;  // no input while the tissue wipes

float windowHeight() { return pf::sceneManager().windowSize().height; }

pf::Vec2 aboveFinger(LayerPoint touch) {
  return touch + pf::Vec2{0, atY(care_layout::TissueAboveFinger.y)};
}

}  // namespace

bool Care_View::pickTissue() {
  if (!tissue_thumb->boundingBox().containsPoint(touch_point) ||
      tissue_in_hand->numberOfRunningActions() != 0)
    return false;
  TapButtonSound();
  Care_Hint->HideHint();
  tissue_in_hand->setOpacity(255);
  tissue_in_hand->setScale(fitScale().x, fitScale().y);
  tissue_in_hand->setPosition(aboveFinger(touch_point));
  if (!nose_done) Care_Hint->RoundHint(lowered(at({390, 452})), 0);
  speakOnce(wipe_voice_done, "Wipe the mucus.mp3");
  tool_in_hand = TissueTool;
  return true;
}

void Care_View::moveTissue() {
  tissue_in_hand->setPosition(aboveFinger(touch_point));
  pf::Vec2 corner = lowered(at(care_layout::NoseArea), tall::Half);
  pf::Rect nose(corner, {care_layout::NoseAreaSize, care_layout::NoseAreaSize});
  if (!nose_done && tissue_in_hand->boundingBox().intersectsRect(nose)) wipeNose();
}

// The baby sniffs and stays sad; sad mode comes 10 s later unless a task
// puts it off. When the nose was the last task before the teeth, the baby
// sniffs and then opens its mouth for the brush. Input rests while the
// tissue wipes, so this drag ends here.
void Care_View::wipeNose() {
  Care_Hint->HideRoundHint();
  nose_bubble->setVisible(false);
  nose_done = true;
  bool mouthOpens = openMouthWhenReady();
  if (!mouthOpens) {
    Sad_Play();
    schedule(&Care_View::Sad_Play, SadRefillEvery);
    cancelCry();
    sadAfter(SadModeAfter);
  }
  stopCrySound();
  pf::sound().playEffect("Mucus.mp3");
  tool_in_hand = NoTool;
  rubNoseWithTissue();
  pauseInput(WipePause);
  sniffAndFeelClean(mouthOpens);
  if (!spots_done) showSecondDemonstration();
  addProgress(NoseShare, 0.4f);
}

// The tissue rubs to and fro on the nose, then flies off and waits, unseen,
// at its box; the drip fades from the nose.
void Care_View::rubNoseWithTissue() {
  tissue_in_hand->run(pf::sequence(
      pf::moveTo(0.1f, lowered(at(care_layout::TissueOnNose))),
      pf::repeat(pf::sequence(pf::rotateBy(0.15f, 15), pf::rotateBy(0.15f, -15)), 5),
      pf::delay(0.3f), pf::spawn(pf::moveBy(0.6f, {0, -windowHeight()}), pf::fadeOut(0.6f)),
      pf::scaleTo(0, 0), pf::place(tissue_thumb->position())));
  for (SkeletonAnimation* body : {baby_skeleton, copy_skeleton})
    body->run(FadeOutSlot::create(1.0f, "Nose_Bubble"));
}

void Care_View::sniffAndFeelClean(bool thenBrush) {
  setBody("Nose_Cleaing_Step_1", false);
  queueBody({"Nose_Cleaing_Step_2", "Nose_Cleaing_Step_3"});
  if (thenBrush) {
    queueBody({"Brush_Cleaing_Step_1"});
    queueBody({"Brush_Cleaing_Step_2"}, true);
  } else {
    queueBody({"Sad"});
  }
  background->run(pf::sequence(SoundAction::create("Baby_Tube_Cleaing_Step_2 & 2_EB.mp3", 2.5f, 0),
                               SoundAction::create("Awww Clean.mp3", 1.69f, 0)));
}

// From the tube to the baby's body, twice, then off screen again; shown
// only while spots are left to rub.
void Care_View::showSecondDemonstration() {
  pf::Vec2 tube = at({709, 337}), body = at({366, 310});
  hint_hand->run(pf::sequence(pf::delay(1.0f), pf::moveTo(0.00001f, tube), pf::moveTo(1.0f, body),
                              pf::moveTo(0.000001f, tube), pf::moveTo(1.5f, body),
                              pf::moveTo(0.0001f, at({1500, 383}))));
}

// Let go, the tissue drops away and waits in its box.
void Care_View::releaseTissue() {
  Care_Hint->HideRoundHint();
  tissue_in_hand->run(
      pf::sequence(pf::spawn(pf::moveBy(0.6f, {0, -windowHeight()}), pf::fadeOut(1.0f)),
                   pf::scaleTo(0, 0), pf::place(tissue_thumb->position())));
  tool_in_hand = NoTool;
}
