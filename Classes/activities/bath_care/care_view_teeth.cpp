// The teeth, which come last, and the end of the care scene.
#include "activities/bath_care/care_view.h"
#include "activities/bath_care/care_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr float BrushingShare = 6.25f;  // percent at each milestone, over 0.1 s
constexpr float BrushSoundSeconds = 1.07f;
constexpr float ReactEvery = 7.0f;
constexpr const char* BrushingVoice = "Baby_Brush_Cleaing_Step_2 & 2_EB Combined.mp3";

// A milestone of the count: a line before its share, the count it jumps to,
// and a line after ("" none).
struct Milestone {
  int at;
  const char* before;
  int jump_to;
  const char* after;
};
constexpr Milestone Milestones[] = {{1, "", 2, ""},
                                    {40, "Haaah.mp3", 41, BrushingVoice},
                                    {80, "", 81, BrushingVoice},
                                    {Care_View::TeethDone, "", 121, ""}};

pf::Vec2 fromFinger(LayerPoint touch, DesignPoint offset) { return touch + at(offset); }

}  // namespace

// Where the brush in the hand shows its handle where the mug's brush has it.
pf::Vec2 Care_View::brushAtMug() const {
  namespace L = care_layout;
  auto inPoints = [](pf::Vec2 pixels, const pf::Sprite* sprite) {
    return pf::Vec2{pixels.x * sprite->scaleX(), pixels.y * sprite->scaleY()};
  };
  return brush_tool->position() + inPoints(L::BrushHandleInMug, brush_tool) -
         inPoints(L::BrushHandleInHand, brush_in_hand);
}

bool Care_View::pickBrush() {
  if (!brush_tool->boundingBox().containsPoint(touch_point) ||
      brush_in_hand->numberOfRunningActions() != 0)
    return false;
  brush_tool->stopAllActions();  // its pulses end
  Care_Hint->HideHint();
  TapButtonSound();
  speakOnce(brush_voice_done, "Brushing Time.mp3");
  if (tasksBeforeTeethDone() && !teeth_done) {
    cancelSadMode();
    unschedule(&Care_View::Sad_Play);
  }
  brush_tool->setPicture("CareView_Brush_Mug.png");  // the mug stays on the shelf
  brush_catch_up.start(brushAtMug(), fromFinger(touch_point, care_layout::BrushFromFinger),
                       touch_point);
  brush_in_hand->setPosition(
      brush_catch_up.place(fromFinger(touch_point, care_layout::BrushFromFinger), touch_point));
  leanBrush();
  tool_in_hand = BrushTool;
  return true;
}

// The brush in the hand is drawn as it stood in the mug while the catch-up
// has all of its lag left, and lying in the hand once it has none.
void Care_View::leanBrush() {
  namespace L = care_layout;
  float left = brush_catch_up.left;
  pf::Size size = brush_in_hand->contentSize();
  pf::Vec2 handle{size.width / 2 + L::BrushHandleInHand.x,
                  size.height / 2 + L::BrushHandleInHand.y};
  brush_in_hand->setDrawnTurn(L::BrushLeanInMug * left, 1 + (L::BrushSizeInMug - 1) * left, handle);
}

// The hit box rides under the bristles; only it has to meet the mouth.
void Care_View::moveBrush() {
  brush_in_hand->setPosition(
      brush_catch_up.place(fromFinger(touch_point, care_layout::BrushFromFinger), touch_point));
  leanBrush();
  brush_hit_box->setPosition(fromFinger(touch_point, care_layout::BrushHitBoxFromFinger));
  pf::Vec2 corner = lowered(at(care_layout::MouthArea), tall::Half);
  pf::Rect mouth(corner, {care_layout::MouthAreaSize, care_layout::MouthAreaSize});
  if (tasksBeforeTeethDone() && brush_hit_box->boundingBox().intersectsRect(mouth)) {
    brushTeeth();
  } else {
    brush_bubbles->stopSystem();
  }
}

// Every move over the mouth counts, and each is seen and heard: the baby
// shows its brushing pose, the foam runs and the sound plays once in 1.07 s,
// on a cool-down of its own, whatever voice the background is busy with.
void Care_View::brushTeeth() {
  Care_Hint->HideRoundHint();
  if (!teeth_done) {
    if (brush_hit_box->numberOfRunningActions() == 0) {
      pf::sound().playEffect("Teeth brush.mp3");
      brush_hit_box->run(pf::delay(BrushSoundSeconds));
    }
    if (!brush_bubbles->isActive()) brush_bubbles->resetSystem();
    if (!showsBrushing()) startBrushingAnimation();
    ++clean_teeth;
    pf::log("clean_teeth => %d", clean_teeth);
    cancelCry();
    stopReacting();
  }
  countBrushing();
}

// The count passes each milestone once; the last one completes the scene.
void Care_View::countBrushing() {
  for (const Milestone& m : Milestones) {
    if (clean_teeth != m.at) continue;
    if (*m.before) pf::sound().playEffect(m.before);
    addProgress(BrushingShare, 0.1f);
    clean_teeth = m.jump_to;
    if (*m.after) pf::sound().playEffect(m.after);
    if (m.at != TeethDone) return;
    background->run(pf::sequence(SoundAction::create("Sparkling Teeth.mp3", 1.48f, 0),
                                 SoundAction::create("Baby_Laugh.mp3", 1.52f, 0)));
    teeth_done = true;
    cancelCry();
    brush_bubbles->stopSystem();
    completeCare();
    return;
  }
}

bool Care_View::openMouthWhenReady() {
  if (teeth_done || !tasksBeforeTeethDone()) return false;
  brush_armed = 1;
  ScaleInOutEffect(brush_tool);
  cancelSadMode();
  unschedule(&Care_View::Sad_Play);
  stopReacting();
  cancelCry();
  stopCrySound();
  return true;
}

bool Care_View::showsBrushing() const {
  return showsAnimation("Brush_Cleaing_Step_1") || showsAnimation("Brush_Cleaing_Step_2");
}

// The cry never goes on over the open mouth.
void Care_View::startBrushingAnimation() {
  stopCrySound();
  clearBody();
  setBody("Brush_Cleaing_Step_1", false);
  queueBody({"Brush_Cleaing_Step_2"}, true);
}

// The brush goes back to its mug; unless the baby has opened its mouth for
// it, the baby is sad again.
void Care_View::releaseBrush() {
  Care_Hint->HideRoundHint();
  if (brush_armed != 1) Sad_Play();
  pf::Sprite* mug = brush_tool;
  brush_tool->run(
      pf::sequence(pf::delay(0.3f), pf::call([mug] { mug->setPicture("CareView_Brush.png"); })));
  brush_in_hand->run(pf::sequence(
      pf::spawn(pf::moveTo(0.3f, brushAtMug()),
                pf::drawnTurnTo(0.3f, care_layout::BrushLeanInMug, care_layout::BrushSizeInMug)),
      pf::place(ParkedPosition)));
  brush_bubbles->stopSystem();
  tool_in_hand = NoTool;
}

// The baby claps and then reacts every 7 s; the thank-you and the burst come
// 3 s after the last brushing move.
void Care_View::completeCare() {
  stopCrySound();
  pf::sound().playEffect("Baby_Clap & Clap_EB.mp3");
  setBody("Clap_EB", false);
  queueBody({"Clap"});
  unschedule(&Care_View::Sad_Play);
  cancelSadMode();
  cancelCry();
  reactEvery(ReactEvery);
  background->setOpacity(NotReadyOpacity);
  background->run(
      pf::sequence(pf::delay(1.2f), pf::call([this] { Random_Json_Animation(); }), pf::delay(1.8f),
                   SoundAction::create("Thank you for helping the baby.mp3", 1.69f, 0)));
  earnBurst(Care_Particle, 3.0f);
  showNextArrow();
  markDone();
}
