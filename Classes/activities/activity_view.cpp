/*
 * Runs the shared life of an activity scene: build steps add listeners, buttons and a progress
 * bar, then touches land in touch_point and are tested against the buttons. Leaving goes through
 * beginLeaving() and ends in toChoiceScene(), at once for the back key and by the redirect timer
 * for a button. Input has two separate switches, the application-wide dispatcher and the layer's
 * own key listener. The button, bar and listener fields are bare pointers that stay null until
 * their build step has run.
 */
#include "activities/activity_view.h"

#include <algorithm>
#include <string>

#include "menus/choose_the_character.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "shell/globals.h"
#include "shell/java_calls.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/transition_round_fade.h"

namespace {

constexpr float IrisSeconds = 1.0f;
// A tapped button waits this 1.0 s before the 1.0 s iris starts, about 2 s in all; the back key
// skips the wait.
constexpr float RedirectDelay = 1.0f;
// How much longer the completion's burst waits for a step burst still due.
constexpr float StepBurstWait = 0.1f;
// The tag of the fill that addProgress runs on the bar.
constexpr int ProgressFillTag = 0x5EED;

void toChoiceScene() {
  pf::Handle<pf::Scene> choice = ChooseTheCharacter::createScene();
  pf::sceneManager().replaceScene(TransitionRoundFade::create(IrisSeconds, choice.get()));
}

// Seconds still to run of the bar's fill, 0 when none runs.
float fillLeft(pf::ProgressBar* bar) {
  // With no action under the tag the cast yields null, which counts as 0 like a finished fill; a
  // 1.0 s fill that has run 0.3 s gives 0.7.
  auto* fill = dynamic_cast<pf::IntervalAction*>(bar->actionByTag(ProgressFillTag));
  return fill && !fill->isDone() ? float(fill->duration() - fill->elapsed()) : 0;
}

}  // namespace

pf::ParticleSystem* addParticles(pf::Node* parent, const char* file, pf::Vec2 at, int z,
                                 float scale, bool running) {
  pf::Handle<pf::ParticleSystem> particles = pf::ParticleSystem::create(file);
  particles->setPosition(at);
  particles->setScale(scale);
  if (!running) particles->stopSystem();
  parent->addChild(particles.get(), z);
  return particles.get();
}

ActivityView::~ActivityView() = default;

void ActivityView::readAhead(std::initializer_list<const char*> pictures,
                             std::initializer_list<const char*> particleFiles) {
  for (const char* picture : pictures) read_ahead.push_back(pf::pictures().get(picture));
  for (const char* file : particleFiles) read_ahead.push_back(pf::particleFiles().prepare(file));
}

bool ActivityView::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  return true;
}

void ActivityView::onTouchesMoved(const pf::Touch& touch) { storeTouch(touch); }

void ActivityView::onTouchesEnded(const pf::Touch& touch) { storeTouch(touch); }

void ActivityView::onKeyReleased(int keyCode) {
  if (keyCode != pf::KeyBack) return;
  DisableTouch();
  DisableKeyBack();
  pf::sound().stopAllEffects();
  beginLeaving();
  toChoiceScene();
  // Comes last because DisableTouch() above switched off the whole dispatcher, and after
  // beginLeaving() no timer of this scene will switch it on again.
  pf::events().setEnabled(true);
}

void ActivityView::EnableTouch(float) { pf::events().setEnabled(true); }

void ActivityView::DisableTouch(float) { pf::events().setEnabled(false); }

void ActivityView::EnableKeyBack(float) {
  if (key_listener) key_listener->setEnabled(true);
}

void ActivityView::DisableKeyBack(float) {
  if (key_listener) key_listener->setEnabled(false);
}

void ActivityView::Start_Vocal(float) {
  // The empty default means no voice-over; the test reads the first character, so opening_voice
  // must point at a string and not be null.
  if (*opening_voice) pf::sound().playEffect(opening_voice);
}

void ActivityView::redirect(float) { toChoiceScene(); }

void ActivityView::Earned_Burst(float) {
  ParticleSetup* praise = earned_burst_layer;
  if (!praise) return;
  // A step burst still waiting on the layer goes first: this timer re-arms itself by 0.1 s until
  // that one has run. Due at 2.0 s with a step burst at 2.15 s, it tries at about 2.0, 2.1 and 2.2
  // s and shows on the third try.
  if (!praise->phase_done && praise->isScheduled(&ParticleSetup::ResetTimer)) {
    scheduleOnce(&ActivityView::Earned_Burst, StepBurstWait);
    return;
  }
  showEarnedBurst();
}

void ActivityView::announce(const char* className) {
  GoogleAnalytics::sendScreen(std::string("vostrella : ") + className);
  demoClass::KROPromotion_ShowHomeScreenPopup(false);
  demoClass::KROPromotion_HideMoreButton();
}

pf::Sprite* ActivityView::place(pf::Node* parent, const std::string& picture,
                                DesignPoint designPoint, int z) {
  return createSprite(parent, picture, at(designPoint), z);
}

pf::Sprite* ActivityView::place(const char* picture, DesignPoint designPoint, int z) {
  return place(this, picture, designPoint, z);
}

HintAnimation* ActivityView::addSquashedHint(int z, double drop) {
  pf::Handle<HintAnimation> hint = HintAnimation::create();
  addChild(hint.get(), z);
  hint->setScaleY(tallSquash());
  hint->setPositionY(float(-tallCorrection(drop)));
  return hint.get();
}

void ActivityView::addBackground(const char* picture) {
  pf::Handle<pf::Sprite> sprite = pf::Sprite::create(picture);
  pf::Size window = pf::sceneManager().windowSize();
  sprite->setPosition(window.width / 2, window.height / 2);
  sprite->setScale(designScale().x, designScale().y);
  addChild(sprite.get(), 0);
  background = sprite.get();
}

void ActivityView::addHomeAndNext(DesignPoint home, DesignPoint next) {
  home_button = createSprite(this, "LF_BabyButton.png", at(home), frame_layout::ButtonZ);
  next_button = createSprite(this, "Common_back.png", at(next), frame_layout::ButtonZ);
  next_button->setFlippedX(true);
  next_button->setVisible(false);
}

void ActivityView::addProgressBar(int backZ, int barZ, DesignPoint back) {
  progress_back = createSprite(this, "common_progress_back.png", at(back), backZ);
  pf::Handle<pf::ProgressBar> bar =
      pf::ProgressBar::create(pf::Sprite::create("common_progress_bar.png").get());
  bar->setScale(fitScale().x, fitScale().y);
  bar->setPercentage(0);
  bar->setPosition(at(frame_layout::BarAt));
  addChild(bar.get(), barZ);
  progress_bar = bar.get();
}

void ActivityView::addKeyListener(float keyBackAfter) {
  pf::Handle<pf::KeyListener> listener = pf::make<pf::KeyListener>();
  listener->released = [this](int key) { onKeyReleased(key); };
  listener->setEnabled(false);
  pf::events().add(listener.get(), this);
  key_listener = listener.get();
  scheduleOnce(&ActivityView::EnableKeyBack, keyBackAfter);
}

void ActivityView::addTouchListener() {
  pf::Handle<pf::TouchListener> listener = pf::make<pf::TouchListener>();
  // The callbacks hold a bare this, so the listener must not outlive the layer; they call virtual
  // handlers, so a scene's overrides are reached.
  listener->began = [this](const pf::Touch& t) { return onTouchesBegan(t); };
  listener->moved = [this](const pf::Touch& t) { onTouchesMoved(t); };
  listener->ended = [this](const pf::Touch& t) { onTouchesEnded(t); };
  pf::events().add(listener.get(), this);
  touch_listener = listener.get();
}

void ActivityView::storeTouch(const pf::Touch& touch) {
  touch_point = LayerPoint{convertToNodeSpace(touch.location)};
}

void ActivityView::pauseInput(float seconds) {
  DisableTouch();
  unschedule(&ActivityView::EnableTouch);
  scheduleOnce(&ActivityView::EnableTouch, seconds);
}

void ActivityView::addProgress(float percent, float seconds) {
  // Without a bar nothing is counted either: progress_total stays as it was.
  if (!progress_bar) return;
  progress_total = std::min(100.0f, progress_total + percent);
  // Read before the old fill is stopped, or the time it had left would be lost. From 40 %, a share
  // of 20 over 1.0 s heads for 60; another 20 with no time of its own, 0.3 s later, finds 0.7 s
  // left and heads for 80 in that time.
  float over = std::max(seconds, fillLeft(progress_bar));
  progress_bar->stopActionByTag(ProgressFillTag);
  if (over <= 0) {
    progress_bar->setPercentage(progress_total);
    return;
  }
  pf::ActionRef fill = pf::progressTo(over, progress_total);
  fill->setTag(ProgressFillTag);
  progress_bar->run(fill);
}

bool ActivityView::tapHomeOrNext() {
  // A home button still running an action does not take the tap. The next button has no such test,
  // because showNextArrow() leaves it pulsing.
  bool home = home_button && home_button->boundingBox().containsPoint(touch_point) &&
              home_button->numberOfRunningActions() == 0;
  bool next = next_button && next_button->isVisible() &&
              next_button->boundingBox().containsPoint(touch_point);
  if (!home && !next) return false;
  ExitSequence();
  return true;
}

// The order matters: effects are stopped before TapSound(), which would otherwise be cut off, and
// redirect is armed after beginLeaving(), which silences the timers the scene had going. An earned
// burst is taken off its timer before it is shown, so it cannot come twice.
void ActivityView::ExitSequence(pf::Node* popFirst) {
  pf::sound().stopAllEffects();
  beginLeaving();
  if (isScheduled(&ActivityView::Earned_Burst)) {
    unschedule(&ActivityView::Earned_Burst);
    showEarnedBurst();
  }
  if (popFirst) ScaleInOutEffectOnce(popFirst);
  TapSound();
  scheduleOnce(&ActivityView::redirect, RedirectDelay);
  pf::events().setEnabled(false);
}

void ActivityView::showNextArrow() {
  next_button->setVisible(true);
  ScaleInOutEffect(next_button);
}

void ActivityView::earnBurst(ParticleSetup* praise, float seconds) {
  earned_burst_layer = praise;
  unschedule(&ActivityView::Earned_Burst);
  scheduleOnce(&ActivityView::Earned_Burst, seconds);
}

// The praise layer shows it now, in place of a step burst that may wait
// there (which the leaving scene would no longer show).
void ActivityView::showEarnedBurst() {
  ParticleSetup* praise = earned_burst_layer;
  // The waiting timer is dropped so that it cannot fire again after the direct call below, and
  // phase_done is set first so that ResetTimer() finds it true.
  praise->unschedule(&ParticleSetup::ResetTimer);
  praise->phase_done = true;
  praise->ResetTimer(0);
}

void ActivityView::markDone() {
  // A Which_Level outside the array marks nothing instead of writing past its end.
  if (Which_Level >= 0 && Which_Level < int(std::size(isViewComplete)))
    isViewComplete[Which_Level] = true;
}

// The scene keeps moving while it waits for the iris and under it, but what
// it set going is no longer heard and acts no more: its timers (a delayed
// voice, the reactions, a pending burst or input switch), the calls and the
// sounds in its actions.
void ActivityView::beginLeaving() {
  if (pf::Scene* own = scene()) own->beginExit();
}
