// The choice scene's logic: the need draw, the crying, the taps on babies,
// the back button and the toys, and the ways out to an activity or home.
#include <string>
#include <vector>

#include "activities/activity_scenes.h"
#include "menus/choose_the_character.h"
#include "menus/main_screen.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "shell/globals.h"
#include "shell/java_calls.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/opacity_states.h"
#include "toolkit/particle_setup.h"
#include "toolkit/transition_round_fade.h"

int rndmPopup = 0;
int whichPopup1 = 0;
int whichPopup2 = 0;

namespace {

using C = ChooseTheCharacter;

// The first baby gets a need of 1 to 3, the second one of 4 to 6; the other
// two react.
struct NeedPair {
  int first;
  int second;
  int reacting[2];  // in call order
  const char* log_line;
};
constexpr NeedPair Pairs[] = {
    {},
    {1, 2, {3, 4}, "random1"},
    {3, 4, {1, 2}, "random2"},
    {1, 3, {2, 4}, "random3"},
    {2, 4, {1, 3}, "random4"},
    {1, 4, {2, 3}, "random5"},
    {2, 3, {1, 4}, "random6"},
};
constexpr int PairCount = 6;
constexpr int NeedsPerBaby = 3;

constexpr const char* CrySound = "Baby_Cry 2 time reapet.mp3";
constexpr float LeaveDelay = 1.0f;         // seconds from a tap to the scene change
constexpr float TransitionSeconds = 1.0f;  // the iris
constexpr float BurstDelay = 0.1f;

// Tested in this order; the first whose box holds the touch and which is
// ready reacts. Toys in the box jiggle again once still; floor toys rest
// 2.0 s, marked not ready by their opacity.
struct TappableToy {
  pf::Sprite* C::*box_toy;  // or nullptr for a floor toy
  int floor_toy;
  const char* sound;
};
constexpr TappableToy ToyChain[] = {
    {&C::toy4, 0, "cat tap.mp3"},
    {nullptr, 1, "Ball Tap.mp3"},
    {nullptr, 2, "Christmas ball tap.mp3"},
    {nullptr, 4, "Girl.mp3"},
    {nullptr, 6, "Train.mp3"},
    {&C::toy12, 0, "ghost tap.mp3"},
};
constexpr float FloorToyRest = 2.0f;  // seconds
constexpr float JellyTime = 0.12f;
constexpr float SmartJellyRise = 0.18f;

// These toys are shown at their natural size, not at the fit scale on which
// the shared shaking and rising jellies settle (a sixth flatter): here the
// two keep their beats about the natural size, so a toy ends where it
// started instead of snapping back to its height in one frame.
void shakeAboutNaturalSize(pf::Sprite* toy) {
  toy->run(pf::sequence(pf::scaleTo(JellyTime, 1.2f, 1), pf::scaleTo(JellyTime, 1, 1.2f),
                        pf::scaleTo(JellyTime, 1.2f, 1), pf::scaleTo(JellyTime, 1, 1.2f),
                        pf::scaleTo(JellyTime, 1)));
}

void riseAboutNaturalSize(pf::Sprite* toy) {
  toy->run(pf::sequence(pf::scaleTo(0, 1, 0.4f), pf::easeBackOut(pf::scaleTo(SmartJellyRise, 1))));
}

void jiggleBoxToy(pf::Sprite* toy) {
  switch (C::drawAmong(3)) {
    case 1:
      shakeAboutNaturalSize(toy);
      break;
    case 2:
      riseAboutNaturalSize(toy);
      break;
    default:
      MyEffect::BouncingJelly(toy, JellyTime, 0);  // it ends at the natural size
  }
}

void shakeFloorToy(pf::Sprite* toy) {
  toy->setOpacity(NotReadyOpacity);
  toy->run(pf::sequence(pf::delay(FloorToyRest), pf::fadeTo(0, ReadyOpacity)));
  shakeAboutNaturalSize(toy);
}

void replaceThroughIris(const pf::Handle<pf::Scene>& scene) {
  pf::sceneManager().replaceScene(TransitionRoundFade::create(TransitionSeconds, scene));
}

}  // namespace

int ChooseTheCharacter::drawAmong(int count) {
  uint32_t r = pf::gameRandom().next();
  bool powerOfTwo = count == 2 || count == 4 || count == 8;
  return int(powerOfTwo ? r & uint32_t(count - 1) : r % uint32_t(count));
}

// One of feeding's meals, each as likely, by the activities' table.
int ChooseTheCharacter::drawMeal() {
  std::vector<int> meals;
  for (const ActivityEntry& a : activities())
    if (a.id == ActivityId::Feeding) meals.push_back(a.meal);
  return meals[size_t(drawAmong(int(meals.size())))];
}

// --- the need draw ------------------------------------------------------------

void ChooseTheCharacter::genPopup() {
  rndmPopup = drawAmong(PairCount) + 1;
  const NeedPair& pair = Pairs[rndmPopup];
  clouds[pair.first]->setVisible(true);
  clouds[pair.second]->setVisible(true);
  pf::log("%s", pair.log_line);
  whichPopup1 = drawAmong(NeedsPerBaby) + 1;
  whichPopup2 = drawAmong(NeedsPerBaby) + 4;
  if (whichPopup1 == ActivityId::Care) startCrying(pair.first);
  if (whichPopup2 == ActivityId::Sleep) startCrying(pair.second);
  startReactions();
  showNeed(pair.first, whichPopup1);
  showNeed(pair.second, whichPopup2);
}

// One cry sound at most: a second crying baby cuts the first one's off.
void ChooseTheCharacter::startCrying(int baby) {
  stopIdleVariety(baby);
  babies[baby]->clearTracks();
  babies[baby]->setAnimation(BodyAnimationTrack, "Cry", true);
  pf::sound().stopAllEffects();
  pf::sound().stopEffect(cry_sound_id);
  cry_sound_id = pf::sound().playEffect(CrySound, true);
}

// After the crying, so that their voices are not cut.
void ChooseTheCharacter::startReactions() {
  const NeedPair& pair = Pairs[rndmPopup];
  for (int baby : pair.reacting) react(baby);
  for (int baby : pair.reacting) scheduleReaction(baby);
}

void ChooseTheCharacter::showNeed(int baby, int need) {
  clouds[baby]->setPicture("ChooseLevel_Cloud" + std::to_string(need) + ".png");
  clouds[baby]->setTag(need);
}

bool ChooseTheCharacter::cries(int baby) const {
  const NeedPair& pair = Pairs[rndmPopup];
  return (baby == pair.first && whichPopup1 == ActivityId::Care) ||
         (baby == pair.second && whichPopup2 == ActivityId::Sleep);
}

// --- touches ----------------------------------------------------------------

bool ChooseTheCharacter::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  tapBabyWithCloud();
  if (!tapBackButton()) tapToy();
  return true;
}

void ChooseTheCharacter::onTouchesMoved(const pf::Touch& touch) { storeTouch(touch); }

void ChooseTheCharacter::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  pf::log("Vec2(POSX*%.0f,POSY*%.0f)", touch_point.x, touch_point.y);
}

void ChooseTheCharacter::storeTouch(const pf::Touch& touch) {
  touch_point = LayerPoint{convertToNodeSpace(touch.location)};
}

// A baby without a cloud does not answer a tap.
void ChooseTheCharacter::tapBabyWithCloud() {
  for (int k = 1; k <= babies.size(); ++k) {
    if (!clouds[k]->isVisible() || !babies[k]->boundingBox().containsPoint(touch_point)) continue;
    chooseBaby(k);
    return;
  }
}

// A crying baby falls silent at once and cries on without a sound.
void ChooseTheCharacter::chooseBaby(int baby) {
  demoClass::KROPromotion_HideMoreButton();
  WhichBaby = baby;
  chosen_baby = baby;
  pf::events().setEnabled(false);
  CharScreen_Particle->ResetParticle(false, babies[baby]->position(), BurstDelay);
  pf::sound().stopEffect(cry_sound_id);
  scheduleOnce(&C::redirToView, LeaveDelay);
}

// Stopping the timers also cancels an activity chosen by the same touch.
bool ChooseTheCharacter::tapBackButton() {
  if (!back_button->boundingBox().containsPoint(touch_point)) return false;
  pf::sound().stopAllEffects();
  stopAllActions();
  unscheduleAllCallbacks();
  TapSound();
  pf::sound().stopEffect(cry_sound_id);
  pf::events().setEnabled(false);
  scheduleOnce(&C::Main_redirect, LeaveDelay);
  return true;
}

// A toy that holds the touch but is not ready lets the next one be tested.
void ChooseTheCharacter::tapToy() {
  for (const TappableToy& toy : ToyChain) {
    pf::Sprite* sprite = toy.box_toy ? this->*toy.box_toy : floor_toys[toy.floor_toy];
    bool ready =
        toy.box_toy ? sprite->numberOfRunningActions() == 0 : sprite->opacity() == ReadyOpacity;
    if (!ready || !sprite->boundingBox().containsPoint(touch_point)) continue;
    toy.box_toy ? jiggleBoxToy(sprite) : shakeFloorToy(sprite);
    pf::sound().playEffect(toy.sound);
    return;
  }
}

// --- the ways out -----------------------------------------------------------

void ChooseTheCharacter::redirToView(float) {
  pf::sound().stopAllEffects();
  stopAllActions();
  unscheduleAllCallbacks();
  demoClass::KROPromotion_HideMoreButton();
  touch_listener->setEnabled(false);
  pf::events().setEnabled(false);
  pf::sound().stopEffect(cry_sound_id);
  leaveForActivity(clouds[chosen_baby]->tag());
}

// The activity's build step runs here and reads what is set just before;
// feeding draws one of its meals from the activities' table.
void ChooseTheCharacter::leaveForActivity(int need) {
  Which_Level = need;
  if (need == ActivityId::Feeding) eating_select = drawMeal();
  pf::Handle<pf::Scene> activity = createActivityScene(need);
  if (!activity) {
    stayForMissingActivity();
    return;
  }
  replaceThroughIris(activity.get());
}

// No scene for this need: the room carries on as it did before the tap.
void ChooseTheCharacter::stayForMissingActivity() {
  chosen_baby = 0;
  for (int k = 1; k <= babies.size(); ++k)
    if (!cries(k)) startIdleVariety(k);
  for (int baby : Pairs[rndmPopup].reacting) scheduleReaction(baby);
  touch_listener->setEnabled(true);
  pf::events().setEnabled(true);
}

void ChooseTheCharacter::Main_redirect(float) { replaceThroughIris(MainScreen::createScene()); }

void ChooseTheCharacter::Show_MoreApp(float) {
  demoClass::KROPromotion_ShowMoreButton();
  demoClass::ShowFullScreenAd();
}

// The key stops no sound: the home scene's build step does.
void ChooseTheCharacter::onKeyReleased(int keyCode) {
  if (keyCode != pf::KeyBack) return;
  DisableKeyBack();
  replaceThroughIris(MainScreen::createScene());
}
