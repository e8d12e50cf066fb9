// The taps: the buttons, then the things in number order; the find, the
// wrong tap, the hint and the completion.
#include "activities/dress_sleep_lost/lost_found_view.h"
#include "activities/dress_sleep_lost/lost_found_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "shell/globals.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/timed_actions.h"

using namespace lost_layout;

namespace {

// The timer of the praise phrase on the praise layer: a second find before
// it has spoken only keeps it waiting.
const pf::TimerKey PraiseTimer = "lost-and-found praise";

}  // namespace

bool Lost_Found_View::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  bool leaving = !tapHintButton() && tapHomeOrNext();
  // A thing under the home or next button is not tapped as the scene goes:
  // its buzz or praise would follow the child into the choice scene.
  if (!leaving) tapObjects();
  return true;
}

void Lost_Found_View::onTouchesMoved(const pf::Touch& touch) { storeTouch(touch); }

void Lost_Found_View::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  pf::log("Vec2(POSX*%.0f,POSY*%.0f)", touch_point.x, touch_point.y);
}

bool Lost_Found_View::tapHintButton() {
  if (!hint_button->isVisible() || !hint_button->boundingBox().containsPoint(touch_point) ||
      hint_button->numberOfRunningActions() != 0)
    return false;
  useHint();
  return true;
}

// Every wrong thing under the finger before the target counts; the pass
// ends at the target.
void Lost_Found_View::tapObjects() {
  for (int n = 1; n <= ObjectCount; ++n) {
    if (!lost_objects[n]->boundingBox().containsPoint(touch_point)) continue;
    if (int target = targetOf(n)) {
      findTarget(target, n);
      return;
    }
    tapWrongObject();
  }
}

int Lost_Found_View::targetOf(int object) const {
  if (object == a1) return 1;
  if (object == a2) return 2;
  if (object == a3) return 3;
  return 0;
}

bool Lost_Found_View::isFound(int target) const { return found_ticks[target]->scaleX() != 0; }

// A target tapped again in flight is found again: another flight, another
// pop of its tick; the completion still runs once.
void Lost_Found_View::findTarget(int target, int object) {
  praiseSoon();
  pf::sound().playEffect(FindSound);
  pf::Sprite* found = lost_objects[object];
  found->setLocalZOrder(FoundZ);
  LF_Particle->ResetParticle(false, found->position(), 0);
  ScaleInOutEffectOnce(found);
  flyAway(found);
  ScaleInOutEffectOnce(found_ticks[target]);
  int others = 0;
  for (int k = 1; k <= TargetCount; ++k) others += k != target && isFound(k);
  if (others < TargetCount - 1) return;
  hint_layer->HideHint();
  // The burst is earned by this find, so a child who leaves by the home
  // button before the completion still sees it.
  if (!isScheduled(&Lost_Found_View::full_particale))
    earnBurst(LF_Particle, CompletionAfter + CompletionBurstAfter);
  scheduleOnce(&Lost_Found_View::full_particale, CompletionAfter);
}

void Lost_Found_View::praiseSoon() {
  ParticleSetup* praise = LF_Particle;
  praise->scheduleOnce(
      PraiseTimer, [praise](float) { praise->Appreciation_Sound(); }, PraiseAfter);
}

// A hop, a pause, then off to the right spinning, and shrunk to nothing:
// 2.25 s. The thing stays in the scene, out of sight.
void Lost_Found_View::flyAway(pf::Sprite* object) {
  object->run(pf::sequence(
      pf::moveBy(HopSeconds, {0, atY(HopHeight)}), pf::delay(FlightPause),
      pf::spawn(pf::easeBackInOut(pf::moveBy(FlightSeconds, {FlightDistance, 0})),
                pf::rotateBy(FlightSeconds, FlightTurn),
                pf::ActionRef(SoundAction::create(FlightSound, FlightSoundSeconds, 0))),
      pf::scaleTo(ShrinkSeconds, 0)));
}

// The correction stops whatever is playing first.
void Lost_Found_View::tapWrongObject() {
  pf::sound().playEffect(WrongSound);
  ++var1;
  if (var1 % CorrectionEvery != 0) return;
  pf::sound().stopAllEffects();
  int r = int(pf::gameRandom().next() % CorrectionEvery) + 1;
  pf::sound().playEffect(Corrections[r]);
}

// The tap hand goes for good. The things under the button are still tapped
// by the same touch.
void Lost_Found_View::useHint() {
  pauseInput(HintPause);
  hint_layer->HideHint();
  pf::sound().stopAllEffects();
  if (effects != 0) pf::sound().playEffect(HintSound);
  ScaleInOutEffectOnce(hint_button);
  popFirstLostTarget();
}

void Lost_Found_View::popFirstLostTarget() {
  const int targets[TargetCount + 1] = {0, a1, a2, a3};
  for (int k = 1; k <= TargetCount; ++k) {
    if (isFound(k)) continue;
    ScaleInOutEffectOnce(lost_objects[targets[k]]);
    return;
  }
}

void Lost_Found_View::full_particale(float) {
  markDone();
  pf::sound().playEffect(ThankYouVoice);
  raiseCompletlevel();
  showNextInHintsPlace();
}

// Only a stored 1 becomes 2; an absent value reads 0 and stays absent.
void Lost_Found_View::raiseCompletlevel() {
  if (pf::settings().getInt("Completlevel", 0) != 1) return;
  pf::settings().setInt("Completlevel", 2);
  pf::settings().flush();
}

// With the hint button hidden at scale 0, every tap there reaches the arrow.
void Lost_Found_View::showNextInHintsPlace() {
  hint_button->setScale(0);
  hint_button->setVisible(false);
  next_button->setVisible(true);
  ScaleInOutEffect(next_button, NextPulseAfter);
}
