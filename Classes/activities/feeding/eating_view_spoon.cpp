// The cereal spoon: stirring blends the three layers into eight dollops and
// fills the bar (51 moves in the bowl); then eight spoonfuls, one dollop at a
// time, the four on top first, carried to the baby's mouth.
#include <algorithm>
#include <cmath>

#include "activities/feeding/eating_view.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/opacity_states.h"
#include "toolkit/particle_setup.h"
#include "toolkit/timed_actions.h"

namespace L = eating_layout;

namespace {

uint8_t lower(uint8_t opacity, uint8_t by) { return opacity > by ? uint8_t(opacity - by) : 0; }
uint8_t raise(uint8_t opacity, uint8_t by) {
  return opacity < 255 - by ? uint8_t(opacity + by) : 255;
}

}  // namespace

// Stirring while there is something to stir, feeding after; a spoon that
// was just put back is still busy.
pf::Vec2 Eating_Milk_Fruite_View::spoonInk(const pf::Sprite* spoon, pf::Vec2 pixels) {
  return {pixels.x * spoon->scaleX(), pixels.y * spoon->scaleY()};
}

// The spoon shows its longer view in the hand, with the middle of its ink
// where the thumbnail had it (ink: that middle from the sprite's place).
void Eating_Milk_Fruite_View::showSpoonInHand(pf::Vec2 ink) {
  pf::Sprite* spoon = cereal.spoon;
  spoon->setPicture("food_spoon_on_use.png");
  spoon->setPosition(spoon->position() + ink - spoonInk(spoon, L::SpoonInkInHand));
}

// Picked up, the spoon is drawn as it lay until the finger has travelled.
void Eating_Milk_Fruite_View::startSpoonCarry() {
  CerealBowl& c = cereal;
  c.turned_to = c.spoon->rotation();
  c.turn_left = 0;
  c.moved_since_pick = false;
  c.place_left = 0;
  c.picked_at = touch_point;
  c.spoon->setDrawnTurn(0);
}

bool Eating_Milk_Fruite_View::pickSpoon() {
  CerealBowl& c = cereal;
  if (c.meal_over != 0 || c.spoon->opacity() != ReadyOpacity ||
      !c.spoon->boundingBox().containsPoint(touch_point) || c.spoon->numberOfRunningActions() != 1)
    return false;
  TapButtonSound();
  startSpoonCarry();
  if (c.bowl_flakes->opacity() != 0) {
    c.spoon->stopAllActions();
    pf::Vec2 ink = spoonInk(c.spoon, L::SpoonInkOnThumb);
    c.spoon->setScale(1.0f);
    showSpoonInHand(ink);
    which_tool = StirSpoon;
    if (c.stir_voice_done == 0) {
      pf::sound().playEffect("Stear it well with the spoon.mp3");
      c.stir_voice_done = 1;
    }
    return true;
  }
  // Feeding: the spoon goes on pulsing in the hand.
  showSpoonInHand(spoonInk(c.spoon, L::SpoonInkOnThumb));
  which_tool = FeedSpoon;
  return true;
}

// The spoon is drawn over the praise layer from its first move on.
void Eating_Milk_Fruite_View::dragSpoon() {
  CerealBowl& c = cereal;
  if (c.meal_over != 0) return;
  float drawnBefore = c.spoon->rotation() + c.spoon->drawnTurn();
  pf::Vec2 placeBefore = c.spoon->position();
  c.spoon->setLocalZOrder(Eating_Particle->localZOrder() + 1);
  c.spoon->setPosition(touch_point.x, touch_point.y - atY(L::StirHang));
  c.spoon->setRotation(L::StirTurn);
  if (which_tool == StirSpoon && c.Food_Trim_Parts[1]->opacity() != ReadyOpacity) {
    stirBowl();
  } else if (which_tool == FeedSpoon) {
    feedMove();
  }
  if (!c.moved_since_pick) {
    c.moved_since_pick = true;
    c.place_lag = placeBefore - c.spoon->position();
    c.place_left = 1;
  }
  turnSpoonInHand(drawnBefore);
}

// Drawing only: where the spoon's turn changes, the spoon is drawn turning
// from the look it had rather than snapping, and its first step to below the
// finger is drawn catching up; its place, turn and box are the scene's as
// before.
void Eating_Milk_Fruite_View::turnSpoonInHand(float drawnBefore) {
  CerealBowl& c = cereal;
  pf::Sprite* spoon = c.spoon;
  float fromPick = touch_point.distance(c.picked_at) / CarryCatchUp::Points;
  c.place_left = std::min(c.place_left, std::max(0.0f, 1 - fromPick));
  if (spoon->rotation() != c.turned_to) {
    float lag = drawnBefore - spoon->rotation();
    lag -= 360 * std::floor(lag / 360 + 0.5f);  // the short way round
    c.turned_to = spoon->rotation();
    c.turn_lag = lag;
    c.turn_left = 1;
    c.turn_from = touch_point;
  }
  float travelled = touch_point.distance(c.turn_from) / L::SpoonTurnTravel;
  c.turn_left = std::min(c.turn_left, std::max(0.0f, 1 - travelled));
  pf::Size size = spoon->contentSize();
  spoon->setDrawnTurn(c.turn_lag * c.turn_left, 1, {size.width / 2, size.height / 2},
                      c.place_lag * c.place_left);
}

// One step while the spoon is in the bowl; the sound at most every 2.02 s.
void Eating_Milk_Fruite_View::stirBowl() {
  CerealBowl& c = cereal;
  pf::Vec2 p = c.spoon->position();
  const pf::Rect& zone = L::StirZone;
  if (p.x < zone.minX() || p.x > zone.maxX() || p.y < zone.minY() || p.y > zone.maxY()) return;
  Eating_Hint->HideRoundHint();
  if (background->numberOfRunningActions() == 0) {
    background->run(pf::delay(L::StirSoundEvery));
    pf::sound().playEffect("stir in.mp3");
  }
  for (pf::Sprite* layer : {c.bowl_cherries, c.bowl_flakes, c.bowl_milk})
    layer->setOpacity(lower(layer->opacity(), L::StirStep));
  pf::log("Food_Trim_Parts[1] -> %d", int(c.Food_Trim_Parts[1]->opacity()));
  addProgress(L::StirShare);
  for (int k = 1; k <= FlakeCount; ++k)
    c.Food_Trim_Parts[k]->setOpacity(raise(c.Food_Trim_Parts[k]->opacity(), L::StirStep));
  if (c.Food_Trim_Parts[1]->opacity() == ReadyOpacity) finishStirring();
}

// The same drag goes on as feeding from the next move.
void Eating_Milk_Fruite_View::finishStirring() {
  pf::sound().playEffect("Time to feed.mp3");
  setBody("Laugh", false);
  queueBody({"Laugh"});
  left_decoration->run(pf::sequence(SoundAction::create("Baby_Laugh.mp3", 1.41f, 0),
                                    SoundAction::create("Baby_Laugh.mp3", 1.41f, 0)));
  Idle_After_Play();
  which_tool = FeedSpoon;
  pf::Vec2 offLeft{atX(-500), progress_bar->positionY()};
  progress_bar->run(pf::easeBackOut(pf::moveTo(0.5f, offLeft)));
  progress_back->run(pf::easeBackOut(pf::moveTo(0.5f, offLeft)));
  Eating_Particle->ResetParticle(false, cereal.bowl_milk->position(), L::PourBurstAfter);
}

// An empty spoon scoops the first dollop it meets that may be taken; a
// full one feeds at the mouth.
void Eating_Milk_Fruite_View::feedMove() {
  CerealBowl& c = cereal;
  c.spoon->setPosition(touch_point + at(L::FeedingSpoon));
  c.spoon->setRotation(0);
  c.spoon_scoop->setPosition(touch_point + at(L::FeedingScoop));
  pf::Rect scoop = c.spoon_scoop->boundingBox();
  if (c.spoon_food->isVisible()) {
    pf::Rect mouth(lowered(at(L::CerealMouth), 1.3), L::CerealMouthSize);
    if (scoop.intersectsRect(mouth)) biteSpoonful();
    return;
  }
  for (int k = 1; k <= FlakeCount; ++k) {
    if (!scoop.intersectsRect(c.Food_Trim_Parts[k]->boundingBox())) continue;
    if (k > L::InnerFlakesLast || c.inner_flakes_open == 1) {
      scoopFlake(k);
      return;
    }
  }
}

void Eating_Milk_Fruite_View::scoopFlake(int k) {
  CerealBowl& c = cereal;
  pf::sound().playEffect("Spoon put in Cereal Bowl.mp3");
  c.Food_Trim_Parts[k]->setPosition(ParkedPosition);
  c.spoon_food->setVisible(true);
  c.tissue_flag += 1;
  if (c.tissue_flag == L::InnerFlakesFrom) c.inner_flakes_open = 1;
}

// About every second bite is praised.
void Eating_Milk_Fruite_View::biteSpoonful() {
  CerealBowl& c = cereal;
  c.spoon_food->setVisible(false);
  puffCrumbs(L::SpoonCrumbs);
  pf::log("tissue_flag %d", c.tissue_flag);
  if ((pf::gameRandom().next() & 1) == 0) Eating_Particle->Appreciation_Sound();
  setBody("Eating", false);
  queueBody({"Idle_Happy"});
  Idle_After_Play();
  pf::sound().stopEffect(eating_sound_id);
  eating_sound_id = pf::sound().playEffect("Baby_Eating.mp3");
  drt_opacity = float(double(drt_opacity) + L::SmearPerSpoonful);
  setSmearAlpha(drt_opacity);
  if (c.tissue_flag == L::Spoonfuls) finishCereal();
}

// The spoon goes home for good; no touch until the tissue comes.
void Eating_Milk_Fruite_View::finishCereal() {
  CerealBowl& c = cereal;
  c.meal_over = 1;
  c.spoon->stopAllActions();
  c.spoon->setScale(fitScale().x, fitScale().y);
  setSmearAlpha(1.0f);
  c.spoon->setOpacity(SpentOpacity);
  pf::Vec2 home = at(L::SpoonHome);
  pf::Vec2 inHand =
      home + spoonInk(c.spoon, L::SpoonInkOnThumb) - spoonInk(c.spoon, L::SpoonInkInHand);
  pf::Sprite* spoon = c.spoon;
  c.spoon->run(pf::sequence(pf::moveTo(0.3f, inHand), pf::call([spoon, home] {
                              spoon->setPicture("food_spoon_on_thumb.png");
                              spoon->setPosition(home);
                            })));
  DisableTouch();
  scheduleOnce(&Eating_Milk_Fruite_View::Tissue_Come, 1.1f);
  Eating_Particle->ResetParticle(false, at(L::MealOverBurst), 0.5f);
}

// A full spoon goes back full.
void Eating_Milk_Fruite_View::releaseSpoon() {
  CerealBowl& c = cereal;
  c.spoon->stopAllActions();
  // Drawn, it lies down again on its way home.
  float lag = c.spoon->rotation() + c.spoon->drawnTurn();
  lag -= 360 * std::floor(lag / 360 + 0.5f);
  c.spoon->setRotation(0);
  pf::Size size = c.spoon->contentSize();
  c.spoon->setDrawnTurn(lag, 1, {size.width / 2, size.height / 2});
  c.spoon->run(pf::sequence(pf::delay(0.3f), SoundAction::create("Put Sound.mp3", 0.2f, 0)));
  c.spoon->run(pf::spawn(pf::moveTo(0.3f, at(L::SpoonHome)), pf::drawnTurnTo(0.3f, 0, 1)));
  c.spoon->run(ImageChange::create("food_spoon_on_thumb.png", 0));
  which_tool = NoTool;
  ScaleInOutEffect(c.spoon, 0.3f);
  Eating_Hint->HideRoundHint();
}
