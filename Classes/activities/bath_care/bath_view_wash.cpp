// Soaping the baby, pouring shampoo on its hair and rubbing it in.
#include <algorithm>
#include <cmath>

#include "activities/bath_care/bath_view.h"
#include "activities/bath_care/bath_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/timed_actions.h"

namespace {

using bath_layout::InHandZ;
using bath_layout::ToolZ;
constexpr int HintAfterBubbles = 64;  // the hint comes with the 65th bubble
constexpr float LatherShare = 0.5f;   // percent per bubble
constexpr float ShampooShare = 2.5f;  // percent per shampoo bubble raised to full
constexpr int ShampooStep = 85;       // three rubs raise a bubble to full

// Inside the tub, where a rub is heard.
bool overTub(pf::Vec2 p, float lowestY) {
  return p.x > 215 && p.x < 568 && p.y > lowestY && p.y < 700;
}

}  // namespace

// --- soap ----------------------------------------------------------------------------

bool Bath_View::pickSoap() {
  if (soap_tool->opacity() != ReadyOpacity ||
      !soap_tool->boundingBox().containsPoint(touch_point) || !layerIsIdle())
    return false;
  soap_tool->stopAllActions();  // its waiting pulse ends for good
  TapButtonSound();
  soap_foam_particle->resetSystem();
  soap_foam_particle->setLocalZOrder(5);
  soap_tool->setLocalZOrder(InHandZ);
  tool_home = soap_tool->position();
  soap_tool->setPicture("Soap_Use.png");
  soap_tool->setPosition(tool_home + soapRaisedInHand());
  soap_catch_up.start(soap_tool->position(), soapCarried(), touch_point);
  tool_in_hand = SoapTool;
  pending_step_animation = SoapSteps;
  speakOnce(soap_voice_done, "Apply some soap.mp3");
  return true;
}

pf::Vec2 Bath_View::soapCarried() const { return {touch_point.x, touch_point.y + atY(40)}; }

pf::Vec2 Bath_View::soapRaisedInHand() const {
  return {0, bath_layout::SoapBarLowerInHand * soap_tool->scaleY()};
}

// The soap rides above the finger (once it has caught up with it); the probe that lathers lies
// below and to the left of it, where the baby is under the soap.
void Bath_View::moveSoap() {
  soap_tool->setPosition(soap_catch_up.place(soapCarried(), touch_point));
  rub_probe->setPosition(touch_point.x - atX(370), touch_point.y - atY(100));
  rub_probe->setVisible(false);
  soundSoapRub();
  latherBubbles();
}

void Bath_View::soundSoapRub() {
  if (!backgroundIsIdle() || !overTub(touch_point, 250)) return;
  pf::sound().playEffect("soap rub.mp3");
  background->run(pf::delay(1.28f));
  soap_rubbed = true;
  dirt_wash_due = DirtWashDue;
  if (rub_probe->numberOfRunningActions() != 0) return;
  rub_probe->run(pf::delay(4.0f));  // the baby's giggle once in 4 s
  soap_voice_id = pf::sound().playEffect("Baby_Soap_Step_2 2 time reapet.mp3");
}

// Foam gathers where the soap goes, but not under the running shower.
void Bath_View::latherBubbles() {
  pf::Rect probe = rub_probe->boundingBox();
  for (int k = 1; k <= SoapBubbleCount; ++k)
    if (probe.intersectsRect(soap_bubbles[k]->boundingBox()) && !shower_on) latherBubble(k);
}

// Lathering is rubbing the body, whatever keeps the background busy: the
// next shower washes the dirt off, and the release ends the soap steps.
void Bath_View::latherBubble(int k) {
  drain_blocked = true;
  soap_rubbed = true;
  if (dirt_wash_due == DirtStays) dirt_wash_due = DirtWashDue;
  if (pending_step_animation == SoapSteps) {
    stopReacting();
    pending_step_animation = NoStepAnimation;
    setBody("Soap_Step_1", false);
    queueBody({"Soap_Step_2"}, true);
    soap_applied = true;
  }
  if (soap_bubbles[k]->opacity() == 0) {
    bubble_lathered = true;
    ++lathered_count;
    addProgress(LatherShare);
    pf::log("Soap_done => %d", lathered_count);
  }
  if (lathered_count > HintAfterBubbles && !next_tool_hint_done) hintNextTool();
  pf::log("done_shampoo => %d", shampoo_count);
  pf::log("Soap_done => %d", lathered_count);
  soap_bubbles[k]->setOpacity(255);
}

// The bottle pulses until shampoo has been poured; then the ring shows the
// shower's tap.
void Bath_View::hintNextTool() {
  next_tool_hint_done = true;
  if (!shampoo_applied || !soap_applied) {
    ScaleInOutEffect(shampoo_bottle, 0.5f);
  } else {
    Bath_Hint->RoundHint(at({76, 359}), 0.5f);
  }
}

// The soap goes home; when it rubbed the body the baby finishes its soap
// animation and takes up its reactions again.
void Bath_View::releaseSoap() {
  run(pf::delay(0.2f));  // no soap or bottle pick until it ends
  soap_tool->setLocalZOrder(ToolZ);
  soap_foam_particle->stopSystem();
  soap_foam_particle->setLocalZOrder(-1);
  soap_tool->run(pf::sequence(pf::moveTo(0.2f, tool_home + soapRaisedInHand()), pf::call([this] {
                                soap_tool->setPicture("Soap_thumb.png");
                                soap_tool->setPosition(tool_home);
                              })));
  if (soap_rubbed) {
    soap_rubbed = false;
    setBody("Soap_Step_3", false);
    queueBody({"Idle"}, true);
    reactEvery(7.2f);
    sadAfter(105);
  }
  pf::sound().playEffect("tool reverse.mp3");
  tool_in_hand = NoTool;
  pf::sound().stopEffect(soap_voice_id);
}

// --- shampoo ------------------------------------------------------------------------------

bool Bath_View::pickShampoo() {
  if (shampoo_bottle->opacity() != ReadyOpacity ||
      !shampoo_bottle->boundingBox().containsPoint(touch_point) || !layerIsIdle())
    return false;
  TapButtonSound();
  shampoo_bottle->setLocalZOrder(InHandZ);
  shampoo_bottle->run(ImageChange::create("shampoo_use.png", 0));
  tool_home = shampoo_bottle->position();
  tool_in_hand = ShampooBottle;
  if (!shampoo_voice_done) {
    speakLater(3.0f, "Feel Good.mp3", 2.0f);
    pf::sound().playEffect("Apply some shampoo.mp3");
    shampoo_voice_done = true;
  }
  return true;
}

void Bath_View::moveBottle() {
  shampoo_bottle->setPosition(touch_point.x, touch_point.y + atY(40));
  bottle_dragged = true;
  pf::Rect hair = lowered(at(bath_layout::HairPourArea));
  if (shampoo_bottle->boundingBox().intersectsRect(hair)) pourShampoo();
}

// Over the hair the bottle tips, three drops fall and the blob of shampoo
// shows on the hair; input rests while it happens.
void Bath_View::pourShampoo() {
  shampoo_bottle->stopAllActions();
  shampoo_bottle->setScale(fitScale().x, fitScale().y);
  drain_blocked = true;
  pauseInput(2.5f);
  shampoo_count = 0;
  shampoo_poured = true;
  shampoo_applied = true;
  pf::Vec2 tipped = shiftedLeft(lowered(at({490, 682}), tall::Twice), tall::Third);
  shampoo_bottle->run(pf::sequence(
      pf::spawn(pf::moveTo(0.3f, tipped), pf::rotateTo(0.3f, -44)), pf::delay(1.5f),
      pf::spawn(pf::moveTo(0.3f, tool_home), ImageChange::create("shampoo_thumb.png", 0.3f),
                pf::rotateTo(0.3f, 0))));
  if (!pour_voice_done) speakLater(3.0f, "That's babys favorite.mp3", 3.0f);
  pour_voice_done = true;
  dropShampoo();
  shampoo_blob->setOpacity(0);
  if (!shower_on) shampoo_blob->run(pf::sequence(pf::delay(0.5f), pf::fadeIn(1.0f)));
  tool_in_hand = NoTool;  // the release of this drag does nothing
}

// While a banner squashes the scene the drops wait lower for the next pour.
void Bath_View::dropShampoo() {
  pf::Scene* running = pf::sceneManager().runningScene();
  bool squashed = running && running->scaleY() < 1;
  pf::Vec2 wait = lowered(at({410, 700}), squashed ? tall::Twice : tall::Whole);
  pf::Vec2 hair = lowered(at({395, 670}), tall::Twice);
  for (int i = 1; i <= FloatingSlots; ++i) {
    shampoo_drops[i]->run(pf::sequence(
        pf::delay(0.25f * float(i)), pf::scaleTo(0.3f, designScale().x, designScale().y),
        pf::spawn(SoundAction::create("shampoo  drop.mp3", 0.44f, 0), pf::moveTo(0.3f, hair)),
        pf::delay(0.15f * float(i)), pf::fadeOut(0.5f), pf::scaleTo(0, 0), pf::fadeIn(0),
        pf::place(wait)));
  }
}

void Bath_View::releaseBottle() {
  pauseInput(0.3f);
  run(pf::delay(0.2f));
  shampoo_bottle->stopAllActions();
  shampoo_bottle->setLocalZOrder(ToolZ);
  shampoo_bottle->run(pf::moveTo(0.2f, shampooHome()));
  shampoo_bottle->run(ImageChange::create("shampoo_thumb.png", 0.2f));
  tool_in_hand = NoTool;
  pf::sound().playEffect("tool reverse.mp3");
}

// --- the hair ----------------------------------------------------------------------------

// With shampoo on the hair (and the shower off) the finger rubs it in. The
// blob rides on the hair: a touch on it where it is drawn counts, as does
// the hair's place while the baby sits up.
bool Bath_View::tapHair() {
  pf::Rect hair = lowered(at(bath_layout::HairRubArea), tall::Twice);
  bool onHair =
      hair.containsPoint(touch_point) || boxInLayer(shampoo_blob).containsPoint(touch_point);
  if (!onHair || !shampoo_poured) return false;
  pending_step_animation = ShampooSteps;
  if (!shower_on) tool_in_hand = HairRub;
  return true;
}

void Bath_View::rubHair() {
  if (pending_step_animation == ShampooSteps) {
    stopReacting();
    pending_step_animation = NoStepAnimation;
    if (backgroundIsIdle()) {
      setBody("Shampoo", true);
      background->run(pf::delay(3.0f));
    }
    hair_rubbed = true;
  }
  if (backgroundIsIdle()) {
    pf::sound().playEffect("shampoo rub.mp3");
    background->run(pf::delay(5.0f));
  }
  if (shampoo_applied && soap_applied) Bath_Hint->RoundHint(at({76, 359}), 0.5f);
  raiseShampooBubbles();
}

// Each rub raises every shampoo bubble by a third; the third rub brings all
// ten to full, and the fragrance line is said once.
void Bath_View::raiseShampooBubbles() {
  for (int k = 1; k <= ShampooBubbleCount; ++k) {
    SkeletonSprite* bubble = shampoo_bubbles[k];
    if (bubble->opacity() != 255) {
      // One still fading from the last rinse stops at full, not past it.
      bubble->setOpacity(uint8_t(std::min(255, bubble->opacity() + ShampooStep)));
      if (bubble->opacity() == 255) {
        ++shampoo_count;
        addProgress(ShampooShare);
      }
    }
    if (bubble->opacity() == 255) shampoo_blob->setOpacity(0);
    if (shampoo_count == 1) pf::sound().playEffect("Hmmm love that Fregrance.mp3");
    if (shampoo_count == ShampooBubbleCount) bottle_dragged = false;
    pf::log("done_shampoo => %d", shampoo_count);
    pf::log("Soap_done => %d", lathered_count);
  }
}

pf::Rect Bath_View::boxInLayer(const pf::Node* node) const {
  pf::Rect world = node->parent()->nodeToWorldTransform().applyRect(node->boundingBox());
  pf::Vec2 a = convertToNodeSpace(world.origin);
  pf::Vec2 b = convertToNodeSpace({world.maxX(), world.maxY()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Bath_View::releaseHair() {
  tool_in_hand = NoTool;
  if (!hair_rubbed) return;
  hair_rubbed = false;
  queueBody({"Idle"}, true);
  reactEvery(7.2f);
  sadAfter(105);
}
