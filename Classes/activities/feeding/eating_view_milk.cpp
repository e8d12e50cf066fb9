// The milk bottle: powder and water poured into the bottle, the cap put on,
// the bottle shaken until the milk is made, and brought to the baby's mouth.
// The phase lives in the tools' opacities (ready, or not ready while they
// wait or once used) and in their running actions; the milk's own opacity
// counts the shake.
#include <cmath>

#include "activities/feeding/eating_view.h"
#include "activities/feeding/picture_frames.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/opacity_states.h"
#include "toolkit/particle_setup.h"
#include "toolkit/timed_actions.h"

namespace L = eating_layout;

namespace {

// A tool at rest runs its pulse and nothing else.
bool resting(pf::Sprite* tool, pf::Vec2 touch) {
  return tool->boundingBox().containsPoint(touch) && tool->numberOfRunningActions() == 1 &&
         tool->opacity() == ReadyOpacity;
}

bool overBottleMouth(pf::Sprite* tool) {
  return tool->boundingBox().intersectsRect(pf::Rect(at(L::BottleMouth), {1, 1}));
}

}  // namespace

// --- the build ----------------------------------------------------------------------------------

void Eating_Milk_Fruite_View::setUpMilk() {
  addDecorations();
  milk.cap_shadow =
      createSprite(this, "MilkBottle_Sedow.png", lowered(at(L::CapShadow)), L::CapShadowZ);
  pf::Handle<pf::Layer> layer = pf::Layer::create();
  layer->setPosition(0, 0);
  addChild(layer.get(), L::MilkLayerZ);
  milk.Milk_Layer = layer.get();
  addBottle();
  addMilkTools();
  tintSmear(1, 1, 1);
  ScaleInOutEffect(milk.milk_box, 2.0f);
  readAhead(
      {"MilkBox_thumb.png", "juicejug_sedow.png", "Jug_water_ani_2.png", "Jug_water_ani_3.png",
       "Jug_water_ani_4.png", "Jug_water_ani_5.png", "Jug_water_ani_6.png", "jug_water_flow_2.png"},
      {"FlourPartical2.plist"});
}

// Seven pictures on one canvas at one point; the water seen is the bar.
void Eating_Milk_Fruite_View::addBottle() {
  MilkBottle& m = milk;
  for (int i = 1; i <= MilkLayers; ++i) {
    m.milk_layer_names[i] = L::BottleLayers[i].name;
    m.milk_layers[i] =
        place(m.Milk_Layer, m.milk_layer_names[i] + ".png", L::BottlePoint, L::BottleLayers[i].z);
  }
  m.milk_layers[L::Milk]->setOpacity(0);
  m.milk_layers[L::Milk]->setOpacityLook(&L::milkLook);
  m.milk_layers[L::Powder]->setOpacity(0);
  m.milk_layers[L::Water]->setScaleY(0);
  m.milk_layers[L::BottleShadow]->setOpacity(NotReadyOpacity);
  m.milk_layers[L::BottleShadow]->setPosition(L::BottleGrip);
  m.milk_layers[L::Cap]->setPosition(at(L::CapHome));
  m.milk_layers[L::Cap]->setOpacity(NotReadyOpacity);
}

void Eating_Milk_Fruite_View::addMilkTools() {
  MilkBottle& m = milk;
  m.milk_box = place(m.Milk_Layer, "MilkBox_Use.png", L::ToolEntry, L::ToolZ);
  m.milk_box->run(pf::sequence(pf::delay(1.0f), pf::moveTo(0.8f, at(L::PowderHome)),
                               ImageChange::create("MilkBox_thumb.png", 0)));
  background->run(pf::sequence(
      pf::delay(5.0f), SoundAction::create("Add some milk powder to the bottle.mp3", 3.13f, 0)));
  run(pf::sequence(pf::delay(1.2f), SoundAction::create("Tool Entry & Exit.mp3", 0.3f, 0)));
  m.water_jug = place(m.Milk_Layer, "Jug_jug.png", L::ToolEntry, L::ToolZ);
  m.jug_pour = place(m.Milk_Layer, "Jug_water_ani_1.png", L::JugPour, L::ToolZ);
  m.jug_pour->setOpacity(0);
  m.water_flow = place(m.Milk_Layer, "jug_water_flow_1.png", L::WaterFlow, L::WaterFlowZ);
  m.water_flow->setScaleY(0);
  pf::Handle<pf::ProgressBar> level =
      pf::ProgressBar::create(pf::Sprite::create("Milk_water.png").get());
  level->setVertical(true);
  level->setScale(fitScale().x, fitScale().y);
  level->setPercentage(0);
  level->setPosition(at(L::BottlePoint));
  m.Milk_Layer->addChild(level.get(), L::WaterLevelZ);
  m.water_level = level.get();
}

// --- picks
// ----------------------------------------------------------------------------------------

bool Eating_Milk_Fruite_View::pickMilkTool() {
  return pickPowder() || pickJug() || pickCap() || pickBottle();
}

bool Eating_Milk_Fruite_View::pickPowder() {
  pf::Sprite* box = milk.milk_box;
  if (!resting(box, touch_point)) return false;
  box->stopAllActions();
  box->setScale(fitScale().x, fitScale().y);
  TapButtonSound();
  box->run(ImageChange::create("MilkBox_Use.png", 0));
  Eating_Hint->RoundHint(at(L::BottleHint), 0);
  which_tool = PowderBox;
  return true;
}

bool Eating_Milk_Fruite_View::pickJug() {
  pf::Sprite* jug = milk.water_jug;
  if (!resting(jug, touch_point)) return false;
  Eating_Hint->RoundHint(at(L::BottleHint), 0);
  jug->stopAllActions();
  jug->setScale(fitScale().x, fitScale().y);
  TapButtonSound();
  jug->run(ImageChange::create("Jug_jug.png", 0));
  which_tool = WaterJug;
  return true;
}

// The cap is taken where it is drawn above its shadow.
bool Eating_Milk_Fruite_View::pickCap() {
  MilkBottle& m = milk;
  pf::Sprite* cap = m.milk_layers[L::Cap];
  pf::Rect spot = at(L::CapPick);
  if (m.milk_drinking || !spot.containsPoint(touch_point) || !resting(cap, touch_point))
    return false;
  Eating_Hint->RoundHint(at(L::BottleHint), 0);
  cap->stopAllActions();
  cap->setScale(fitScale().x, fitScale().y);
  TapButtonSound();
  which_tool = CapTool;
  m.cap_shadow->setOpacity(0);
  if (!m.cap_voice_done) {
    m.cap_voice_done = true;
    pf::sound().playEffect("Close with a cap.mp3");
  }
  return true;
}

// The bottle is taken by its grip, whatever it is doing, and stays where it
// is drawn, also in the middle of a jump: the grab is measured from the
// cap (by which each move places the layer) where it is on screen. The
// layer stays unscaled: its sprites have their fit scale already, and a
// layer scales about the window's centre, so scaling it would shrink the
// bottle and throw it away from the finger.
bool Eating_Milk_Fruite_View::pickBottle() {
  MilkBottle& m = milk;
  pf::Sprite* grip = m.milk_layers[L::BottleShadow];
  if (m.milk_drinking || grip->opacity() != ReadyOpacity ||
      !grip->boundingBox().containsPoint(touch_point))
    return false;
  Eating_Hint->HideHint();
  m.Milk_Layer->stopAllActions();
  TapButtonSound();
  which_tool = BottleTool;
  m.bottle_grab = touch_point - m.milk_layers[L::Cap]->position() - m.Milk_Layer->position();
  grip->setOpacity(0);
  if (!m.shake_voice_done) {
    m.shake_voice_done = true;
    pf::sound().playEffect("Shake the milk properly.mp3");
  }
  return true;
}

// --- drags --------------------------------------------------------------------------------------

void Eating_Milk_Fruite_View::dragMilkTool() {
  MilkBottle& m = milk;
  pf::Vec2 p = touch_point;
  switch (which_tool) {
    case PowderBox:
      m.milk_box->setPosition(p.x, p.y + atY(60));
      if (overBottleMouth(m.milk_box)) pourPowder();
      break;
    case WaterJug:
      m.water_jug->setPosition(p.x - atX(60), p.y - atY(20));
      if (overBottleMouth(m.water_jug)) pourWater();
      break;
    case CapTool:
      m.milk_layers[L::Cap]->setPosition(p.x, p.y + atY(50));
      if (m.milk_layers[L::Cap]->position().distance(m.milk_layers[L::BottleShadow]->position()) <
          L::CapSnap)
        closeCap();
      break;
    case BottleTool:
      moveBottle();
      break;
    default:
      break;
  }
}

// Sad mode is put off by 120 s at each step of the bottle.
void Eating_Milk_Fruite_View::milkReArm(bool withReactions) {
  cancelSadMode();
  stopCrySound();
  sadAfter(120);
  if (withReactions) reactEvery(7.2f);
}

// The box tips over the bottle's mouth and pours; the jug comes.
void Eating_Milk_Fruite_View::pourPowder() {
  MilkBottle& m = milk;
  Eating_Hint->HideRoundHint();
  m.milk_box->setOpacity(NotReadyOpacity);
  ScaleInOutEffect(m.water_jug, 4.0f);
  m.milk_box->stopAllActions();
  m.milk_box->setScale(fitScale().x, fitScale().y);
  milkReArm(true);
  setBody("Laugh", false);
  pf::sound().playEffect("Baby_Laugh.mp3");
  Idle_After_Play();
  which_tool = NoTool;
  tipPowderBox();
  m.water_jug->run(pf::sequence(pf::delay(3.5f), pf::moveTo(0.5f, at(L::JugHome)),
                                ImageChange::create("juicejug_sedow.png", 0),
                                SoundAction::create("Add some water.mp3", 1.87f, 1)));
  Eating_Particle->ResetParticle(false, at(L::BottlePoint), 3.0f);
}

// The powder falls from the tipped box (drawn behind the bottle's upper
// part while it pours) and settles in the bottle.
void Eating_Milk_Fruite_View::tipPowderBox() {
  MilkBottle& m = milk;
  pf::ParticleSystem* flour = addParticles(m.Milk_Layer, "FlourPartical2.plist",
                                           shiftedRight(at(L::FlourAt), tall::Sixth), L::FlourZ);
  flour->setScale(0);
  flour->run(pf::sequence(pf::delay(0.15f), pf::scaleTo(0.15f, fitScale().x, fitScale().y)));
  m.milk_box->run(pf::sequence(
      pf::spawn(pf::moveTo(0.15f, at(L::PowderPour)), pf::rotateTo(0.15f, -60)),
      ZorderLocal::create(L::PouringBoxZ),
      pf::spawn(pf::delay(3.0f), SoundAction::create("Powder Pour in Bottle.mp3", 2.87f, 1)),
      ZorderLocal::create(L::ToolZ), pf::rotateTo(0.15f, 0),
      pf::moveTo(1.0f, at(L::OffScreenLeft))));
  m.milk_layers[L::Powder]->run(pf::sequence(
      pf::delay(0.5f), pf::spawn(pf::fadeIn(2.5f), pf::scaleTo(2.5f, fitScale().x, fitScale().y))));
}

// The jug pours and the water rises; the cap can be taken 4 s on.
void Eating_Milk_Fruite_View::pourWater() {
  MilkBottle& m = milk;
  pf::Sprite* cap = m.milk_layers[L::Cap];
  Eating_Hint->HideRoundHint();
  m.water_jug->stopAllActions();
  m.water_jug->setOpacity(NotReadyOpacity);
  m.water_jug->setScale(fitScale().x, fitScale().y);
  ScaleInOutEffect(cap, 3.0f);
  setBody("Happy_2", false);
  pf::sound().playEffect("Baby_Happy_2.mp3");
  Idle_After_Play();
  milkReArm(true);
  cap->run(pf::sequence(pf::delay(4.0f), pf::fadeIn(0)));
  m.water_jug->run(pf::sequence(pf::moveTo(0.3f, at(L::JugTipped)), pf::place(ParkedPosition)));
  tipJug();
  m.water_level->run(pf::sequence(pf::delay(0.5f), pf::progressTo(3.2f, 100)));
  which_tool = NoTool;
  Eating_Particle->ResetParticle(false, at(L::BottlePoint), 2.2f);
}

// The jug drawn pouring takes the jug's place, and a stream runs from its
// spout into the bottle for 2.1 s.
void Eating_Milk_Fruite_View::tipJug() {
  MilkBottle& m = milk;
  m.jug_pour->run(
      pictureFrames(m.jug_pour,
                    {"Jug_water_ani_1.png", "Jug_water_ani_2.png", "Jug_water_ani_3.png",
                     "Jug_water_ani_4.png", "Jug_water_ani_5.png", "Jug_water_ani_6.png"},
                    0.4f));
  m.jug_pour->run(pf::sequence(pf::delay(0.3f), pf::fadeTo(0, ReadyOpacity), pf::delay(2.1f),
                               pf::rotateTo(0.15f, 90), pf::moveTo(1.0f, at(L::OffScreenLeft))));
  m.milk_layers[L::Water]->run(
      pf::sequence(pf::delay(0.3f), SoundAction::create("Water pour in bottle.mp3", 1.85f, 0)));
  m.water_flow->run(
      pictureFrames(m.water_flow, {"jug_water_flow_1.png", "jug_water_flow_2.png"}, 0.1f, 40));
  m.water_flow->run(pf::sequence(pf::delay(0.3f), pf::scaleTo(0, designScale().x, designScale().y),
                                 pf::delay(2.1f), pf::scaleTo(0, designScale().x, 0)));
}

// The cap snaps onto the bottle, the bar comes in and the bottle hops now
// and then; it can be taken 1.3 s on.
void Eating_Milk_Fruite_View::closeCap() {
  MilkBottle& m = milk;
  pf::Sprite* cap = m.milk_layers[L::Cap];
  pf::Sprite* grip = m.milk_layers[L::BottleShadow];
  cap->stopAllActions();
  cap->setScale(fitScale().x, fitScale().y);
  Eating_Hint->HideRoundHint();
  milkReArm(true);
  setBody("Laugh_EB", false);
  pf::sound().playEffect("Baby_Laugh_2.mp3");
  Idle_After_Play();
  pf::sound().playEffect("lid close.mp3");
  progress_back->run(pf::easeBackOut(pf::moveTo(0.5f, at(L::BarBack))));
  cap->run(pf::moveTo(0.1f, {grip->positionX(), grip->positionY() - 5}));
  grip->setVisible(false);
  grip->run(pf::sequence(pf::delay(1.2f), pf::show()));
  m.Milk_Layer->run(idleJump(true));
  pf::log("Done Done");
  which_tool = NoTool;
  grip->run(pf::sequence(pf::delay(1.3f), pf::fadeTo(0, ReadyOpacity)));
  Eating_Particle->ResetParticle(false, at(L::CapBurst), 0.1f);
}

pf::ActionRef Eating_Milk_Fruite_View::idleJump(bool withSound) {
  pf::ActionRef jumps = pf::jumpBy(0.9f, {0, 0}, 60, 3);
  if (withSound) jumps = pf::spawn(jumps, SoundAction::create("bottle shake.mp3", 0.6f, 1));
  return pf::repeatForever(pf::sequence(pf::delay(0.2f), jumps, pf::delay(7.0f)));
}

// The whole layer follows the finger (offset by the cap's 5 once it is on).
void Eating_Milk_Fruite_View::moveBottle() {
  MilkBottle& m = milk;
  pf::Vec2 cap = m.milk_layers[L::Cap]->position();
  m.Milk_Layer->setPosition(touch_point.x - cap.x - m.bottle_grab.x,
                            touch_point.y - cap.y - m.bottle_grab.y);
  pf::log("Milk_Layer X=> %f", m.Milk_Layer->positionX());
  pf::log("Milk_Layer Y=> %f", m.Milk_Layer->positionY());
  bool farOut = m.Milk_Layer->position().length() > L::ShakeReach;
  if (farOut && m.milk_layers[L::Milk]->opacity() != ReadyOpacity) {
    shakeBottle();
  } else {
    feedBottle();
  }
}

// One counted move: the milk grows, the powder fades, the bar fills.
void Eating_Milk_Fruite_View::shakeBottle() {
  MilkBottle& m = milk;
  pf::Sprite* milkInside = m.milk_layers[L::Milk];
  pf::Sprite* powder = m.milk_layers[L::Powder];
  milkReArm(false);
  addProgress(L::ShakeShare);
  milkInside->setLocalZOrder(m.milk_layers[L::Water]->localZOrder() + 1);
  milkInside->setOpacity(uint8_t(milkInside->opacity() + 1));
  pf::log("OPACITY => %d", int(milkInside->opacity()));
  if (powder->opacity() > 0) powder->setOpacity(uint8_t(powder->opacity() - 1));
  if (background->numberOfRunningActions() == 0) {
    pf::sound().playEffect("bottle shake.mp3");
    background->run(pf::delay(0.6f));
  }
  if (milkInside->opacity() == L::ClapAt) {
    setBody("Clap", false);
    queueBody({"Clap"});
    pf::sound().playEffect("Baby_Clap & Clap_EB.mp3");
    Idle_After_Play();
  } else if (milkInside->opacity() == ReadyOpacity) {
    milkReady();
  }
}

// The bottle goes back and a hand shows the way to the mouth. What is in
// the finger stays the bottle.
void Eating_Milk_Fruite_View::milkReady() {
  MilkBottle& m = milk;
  pauseInput(0.5f);
  m.Milk_Layer->run(pf::moveTo(0.3f, {0, 0}));
  m.milk_layers[L::BottleShadow]->run(pf::sequence(pf::delay(0.3f), pf::fadeTo(0, ReadyOpacity)));
  pf::sound().playEffect("Time to feed the baby.mp3");
  pf::Vec2 offLeft{atX(-500), progress_bar->positionY()};
  progress_bar->run(pf::easeBackOut(pf::moveTo(0.5f, offLeft)));
  progress_back->run(pf::easeBackOut(pf::moveTo(0.5f, offLeft)));
  LayerPoint from = at(L::HintFrom), to = at(L::ReadyHintTo);
  Eating_Hint->OneWayHintAnimation(1.5f, from.x, from.y, to.x, to.y, -1, 1);
}

// At 95 % the bottle in the mouth window is drunk, made or not.
void Eating_Milk_Fruite_View::feedBottle() {
  pf::Vec2 p = milk.Milk_Layer->position();
  const pf::Rect& w = L::FeedWindow;
  LayerPoint low = at({w.minX(), w.minY()}), high = at({w.maxX(), w.maxY()});
  bool inWindow = p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
  if (progress_bar->percentage() >= L::FeedFrom && inWindow) drinkMilk();
}

// The baby drinks with the bottle out of sight, then the empty bottle
// stands beside the plate; no touch until the tissue comes.
void Eating_Milk_Fruite_View::drinkMilk() {
  MilkBottle& m = milk;
  Eating_Hint->HideHint();
  milkReArm(true);
  pf::log("Done Done");
  m.milk_drinking = true;
  m.milk_layers[L::Powder]->setOpacity(0);
  m.milk_layers[L::Milk]->setOpacity(0);
  m.water_level->setPercentage(0);
  setBody("Drink_Milk", false);
  queueBody({"Laugh"});
  Idle_After_Play();
  baby_skeleton->run(FadeInSlot::create(1.2f, "Food_Drt"));
  which_tool = NoTool;
  drt_opacity = 1.0f;
  float drinking = GetAnimationDuration(baby_skeleton, "Drink_Milk");
  background->run(pf::sequence(SoundAction::create("Baby_Drink_Milk.mp3", 1.22f, 0),
                               pf::delay(drinking),
                               SoundAction::create("Baby_Laugh.mp3", 1.41f, 0)));
  tintSmear(1, 1, 1);
  standBottleAside(drinking);
  DisableTouch();
  scheduleOnce(&Eating_Milk_Fruite_View::Tissue_Come, 2.0f);
}

void Eating_Milk_Fruite_View::standBottleAside(float drinking) {
  MilkBottle& m = milk;
  m.Milk_Layer->setPosition(ParkedPosition);
  m.Milk_Layer->run(pf::sequence(pf::delay(drinking + 0.1f), pf::place(L::DrinkStand),
                                 SoundAction::create("The baby loves milk.mp3", 1.73f, 0)));
  m.milk_layers[L::BottleShadow]->setPosition(L::BottleGrip);
  m.milk_layers[L::BottleShadow]->setOpacity(ReadyOpacity);
}

// --- releases: the tools glide home in silence --------------------------------------------------

void Eating_Milk_Fruite_View::releaseMilkTool() {
  MilkBottle& m = milk;
  if (which_tool == PowderBox) sendToolHome(m.milk_box, L::PowderHome, "MilkBox_thumb.png");
  if (which_tool == WaterJug) sendToolHome(m.water_jug, L::JugHome, "juicejug_sedow.png");
  if (which_tool == CapTool) sendCapHome();
  if (which_tool == BottleTool) putBottleDown();
}

// The box or the jug, with its resting picture and its pulse back.
void Eating_Milk_Fruite_View::sendToolHome(pf::Sprite* tool, DesignPoint home,
                                           const char* restPicture) {
  tool->stopAllActions();
  tool->run(pf::moveTo(0.3f, at(home)));
  tool->run(ImageChange::create(restPicture, 0.3f));
  ScaleInOutEffect(tool, 0.3f);
  Eating_Hint->HideHint();
  which_tool = NoTool;
}

void Eating_Milk_Fruite_View::sendCapHome() {
  pf::Sprite* cap = milk.milk_layers[L::Cap];
  cap->stopAllActions();
  ScaleInOutEffect(cap, 0.3f);
  Eating_Hint->HideHint();
  cap->run(pf::moveTo(0.3f, at(L::CapHome)));
  milk.cap_shadow->run(pf::sequence(pf::delay(0.3f), pf::fadeTo(0, ReadyOpacity)));
  which_tool = NoTool;
}

// Once the milk is made, a hand shows the way to the mouth again.
void Eating_Milk_Fruite_View::putBottleDown() {
  MilkBottle& m = milk;
  Eating_Hint->HideHint();
  if (progress_bar->percentage() >= 100) {
    LayerPoint from = at(L::HintFrom), to = at(L::ReleaseHintTo);
    Eating_Hint->OneWayHintAnimation(0.3f, from.x, from.y, to.x, to.y, -1, 1);
  }
  m.Milk_Layer->run(pf::moveTo(0.3f, {0, 0}));
  m.Milk_Layer->run(idleJump(false));
  m.milk_layers[L::BottleShadow]->run(pf::sequence(pf::delay(0.3f), pf::fadeTo(0, ReadyOpacity)));
  which_tool = NoTool;
}
