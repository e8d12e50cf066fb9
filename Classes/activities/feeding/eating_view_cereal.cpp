// The cereal bowl: a pack of baby food, a pack of flakes and a bowl of
// cherries come one after another; each poured over the bowl fills a layer
// of it and brings the next. After the cherries the spoon (_spoon) is ready.
#include <cstdio>
#include <span>
#include <vector>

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

namespace {

// What a container's pour sets going in the baby, and its pictures.
struct Container {
  const char* in_hand;
  const char* resting;
  const char* reaction;
  std::span<const char* const> then;  // queued behind it
  const char* reaction_sound;
};
// Containers holds only spans over these arrays, so they must live as long as the table does; at
// namespace scope they do.
constexpr const char* AfterPack[] = {"Idle_EB"};
constexpr const char* AfterCherries[] = {"Clap", "Idle_EB"};
// Indexed by the CerealTool number, BabyFoodPack 1 to CherryBowl 3. The empty first row stands for
// tool 0, so that no index needs shifting; a new row has to keep this order.
const Container Containers[] = {
    {},
    {"food_Baby_Food_1.png", "food_Baby_Food_shadow_1.png", "Laugh", AfterPack, "Baby_Laugh.mp3"},
    {"food_Baby_Food_2.png", "food_Baby_Food_shadow_2.png", "Happy_2", AfterPack,
     "Baby_Happy_2.mp3"},
    {"Red_Fruite_Bowl.png", "Red_Fruite_Bowl_Shadow.png", "Clap", AfterCherries,
     "Baby_Clap & Clap_EB.mp3"},
};

// Tips over the bowl, holds while it pours (with `pouring` when given),
// straightens and flies off, saying `next` on its way.
pf::ActionRef pourAndGo(const L::Pour& pour, pf::ActionRef pouring, pf::ActionRef next) {
  // A spawn ends with its longest part, so a `pouring` action longer than pour.hold also lengthens
  // the time the container stays tipped.
  pf::ActionRef hold = pf::delay(pour.hold);
  if (pouring) hold = pf::spawn(hold, pouring);
  pf::ActionRef away = pf::moveTo(1.0f, at(pour.away));
  // `next` may outlast the one-second flight, and the whole sequence then ends with it: the flakes
  // line of 1.73 s keeps the baby food pack's action running 0.73 s after it has left.
  if (next) away = pf::spawn(away, next);
  return pf::sequence(
      pf::spawn(pf::moveTo(L::TipSeconds, at(pour.tip)), pf::rotateTo(L::TipSeconds, L::TipTurn)),
      hold, pf::rotateTo(L::TipSeconds, 0), away);
}

// A pour's stream grows in from nothing.
void growIn(pf::Node* particles) {
  // Scale 0 keeps the stream unseen for the first 0.15 s, while the container is still tipping; it
  // is at full size 0.3 s after the pour begins.
  particles->setScale(0);
  particles->run(pf::sequence(pf::delay(0.15f), pf::scaleTo(0.15f, fitScale().x, fitScale().y)));
}

}  // namespace

// --- the build ----------------------------------------------------------------------------------

void Eating_Milk_Fruite_View::setUpCereal() {
  addDecorations();
  tintSmear(L::SmearColour[0], L::SmearColour[1], L::SmearColour[2]);
  addBowl();
  addContainers();
  // The resting pictures and the particle files are not used by the build above; they are first
  // needed when a container lands or pours.
  readAhead({Containers[BabyFoodPack].resting, Containers[FlakesPack].resting,
             Containers[CherryBowl].resting, "flake1.png", "Red_Fruite_Texture.png",
             "food_spoon_on_use.png"},
            {"MilkFlow_Particle.plist", "Milk_Particle.plist"});
}

// The bowl's layers share one canvas at one point, the rim over the food.
void Eating_Milk_Fruite_View::addBowl() {
  // Nearly all of these share z 0, so the order of creation is the order of drawing: back, milk,
  // flakes, cherries, loose flakes, rim, spoon. Moving a line here changes what covers what.
  CerealBowl& c = cereal;
  c.bowl_back = place(this, "food_bowl_back.png", L::Bowl, 0);
  c.bowl_milk = place(this, "Baby_Food_Milk.png", L::Bowl, 0);
  // Milk starts at scale 0 and grows in pourBabyFood, while flakes and cherries start at opacity 0
  // and fade in with their own pours. Each layer is hidden by the property its pour animates.
  c.bowl_milk->setScale(0);
  c.bowl_flakes = place(this, "Baby_Food_parts.png", L::Bowl, 0);
  c.bowl_flakes->setOpacity(0);
  c.bowl_cherries = place(this, "Baby_Food_redFruite.png", L::Bowl, 0);
  c.bowl_cherries->setOpacity(0);
  char name[32];
  // Pieces are numbered from 1 like their pictures; slot 0 stays null and must be skipped by any
  // loop over the array.
  for (int k = 1; k <= FlakeCount; ++k) {
    std::snprintf(name, sizeof name, "food_trim_part_%d.png", k);
    c.Food_Trim_Parts[k] = createSprite(this, name, ParkedPosition, 0);
    c.Food_Trim_Parts[k]->setOpacity(0);
    c.Food_Trim_Parts[k]->setScale(designScale().x, designScale().y);
  }
  for (int k = 1; k <= FlakeCount; ++k) c.Food_Trim_Parts[k]->setPosition(at(L::FlakePlaces[k]));
  c.bowl_rim = place(this, "food_Bowl_up.png", L::Bowl, 0);
  c.spoon = place(this, "food_spoon_on_thumb.png", L::SpoonHome, 0);
  c.spoon_scoop = createSprite(this, "food_trim_part_3.png", ParkedPosition, L::ScoopZ);
  pf::Size spoon = c.spoon->contentSize();
  // A child of the spoon, placed in the spoon's own coordinates at its middle, so it moves and
  // turns with the spoon without further code.
  c.spoon_food = createSprite(c.spoon, "Food_mix.png", {spoon.width / 2, spoon.height / 2}, 0);
  c.spoon_food->setVisible(false);
  // The spoon lies in view from the start but dimmed; pourCherries brings it to ReadyOpacity.
  c.spoon->setOpacity(NotReadyOpacity);
}

// The baby food comes first; the flakes and the cherries wait off screen.
void Eating_Milk_Fruite_View::addContainers() {
  CerealBowl& c = cereal;
  c.baby_food_pack = place(this, "food_Baby_Food_1.png", L::ToolEntry, L::ToolZ);
  // The entrance lasts 1.0 + 0.8 + 0.5 = 2.3 s, the last part being the landing sound. While it
  // runs beside the pulse started below, containerReady counts more than one action, so the pack
  // cannot be taken on its way in.
  c.baby_food_pack->run(
      pf::sequence(pf::delay(1.0f), pf::moveTo(0.8f, at(L::PackHome)),
                   pf::spawn(ImageChange::create(Containers[BabyFoodPack].resting, 0),
                             SoundAction::create("food_on_table.mp3", 0.5f, 0))));
  // Run on the background so that the sound adds nothing to the pack's action count, which
  // containerReady depends on.
  background->run(
      pf::sequence(pf::delay(1.5f), SoundAction::create("Tool Entry & Exit.mp3", 0.3f, 0)));
  ScaleInOutEffect(c.baby_food_pack, 2.0f);
  // No action is started on this pack yet, so its count is 0 and it cannot be picked before
  // pourBabyFood sends it in.
  c.flakes_pack = place(this, "food_Baby_Food_2.png", L::ToolEntry, L::ToolZ);
  pf::Handle<pf::Layer> cherries = pf::Layer::create();
  addChild(cherries.get(), L::CherryLayerZ);
  // A plain pointer is enough once addChild has put the layer in the scene; the local handle ends
  // with this method.
  c.cherry_layer = cherries.get();
  // Bowl, cherries and rim share one point, and their order puts the cherries between the bowl and
  // its rim. They are separate sprites, so every move, stop or scale has to be given to all three.
  c.cherry_bowl = place(c.cherry_layer, "Red_Fruite_Bowl.png", L::CherryHome, 0);
  c.cherry_inside = place(c.cherry_layer, "Red_Fruite_Inside.png", L::CherryHome, 0);
  c.cherry_rim = place(c.cherry_layer, "Red_Fruite_Bowl_Up.png", L::CherryHome, 0);
  // Only the layer is off screen; the three sprites already stand at CherryHome inside it. A
  // bounding box is in the parent's coordinates and ignores this shift, so what keeps the hidden
  // bowl from being picked is that it runs no action.
  c.cherry_layer->setPosition(L::CherryLayerOffScreen);
}

// --- picks --------------------------------------------------------------------------------------

bool Eating_Milk_Fruite_View::pickCerealThing() { return pickContainer() || pickSpoon(); }

// A container is ready when it rests and pulses: one action, opacity 255.
bool Eating_Milk_Fruite_View::containerReady(pf::Sprite* container) const {
  // The opacity test matters during a pour: the container then also runs just one action, the
  // pourAndGo sequence, and only SpentOpacity tells it from a resting one.
  return container->boundingBox().containsPoint(touch_point) &&
         container->numberOfRunningActions() == 1 && container->opacity() == ReadyOpacity;
}

bool Eating_Milk_Fruite_View::pickContainer() {
  CerealBowl& c = cereal;
  if (containerReady(c.baby_food_pack)) {
    TapButtonSound();
    takePack(c.baby_food_pack, BabyFoodPack);
    // The pack may be picked, dropped and picked again; the flag lets the instruction be spoken on
    // the first pick only.
    if (c.pour_voice_done == 0) {
      pf::sound().playEffect("Pore some baby food in the bawl.mp3");
      c.pour_voice_done = 1;
    }
    return true;
  }
  if (containerReady(c.flakes_pack)) {
    takePack(c.flakes_pack, FlakesPack);
    TapButtonSound();
    return true;
  }
  if (!containerReady(c.cherry_bowl)) return false;
  // Each part has its own pulse, so all three are stopped and set to the same scale; otherwise the
  // bowl, cherries and rim would drift apart in size in the hand.
  for (pf::Sprite* s : {c.cherry_bowl, c.cherry_rim, c.cherry_inside}) {
    s->stopAllActions();
    s->setScale(1.0f);
  }
  Eating_Hint->RoundHint(at(L::BowlHint), 0);
  TapButtonSound();
  // Run after the stopping loop, which would otherwise cancel the picture change.
  c.cherry_bowl->run(ImageChange::create(Containers[CherryBowl].in_hand, 0));
  which_tool = CherryBowl;
  return true;
}

// In the hand a pack has scale 1 on both axes (taller than at rest).
void Eating_Milk_Fruite_View::takePack(pf::Sprite* pack, int tool) {
  // Ends the pulse first, as it would go on overwriting the scale set below; the picture change
  // has to come after this too.
  pack->stopAllActions();
  Eating_Hint->RoundHint(at(L::BowlHint), 0);
  pack->setScale(1.0f);
  pack->run(ImageChange::create(Containers[tool].in_hand, 0));
  which_tool = tool;
}

// --- carry and pour
// -------------------------------------------------------------------------------

void Eating_Milk_Fruite_View::dragCerealThing() {
  if (which_tool >= BabyFoodPack && which_tool <= CherryBowl) {
    carryContainer();
  } else if (which_tool == StirSpoon || which_tool == FeedSpoon) {
    dragSpoon();
  }
}

void Eating_Milk_Fruite_View::carryContainer() {
  CerealBowl& c = cereal;
  pf::Sprite* held = nullptr;
  if (which_tool == CherryBowl) {
    // The layer has come to rest at {0, 0}, so scene coordinates such as touch_point can be given
    // to its children unchanged.
    for (pf::Sprite* s : {c.cherry_bowl, c.cherry_inside, c.cherry_rim})
      s->setPosition(touch_point.x, touch_point.y + atY(L::CherryLift));
    held = c.cherry_bowl;
  } else {
    held = which_tool == BabyFoodPack ? c.baby_food_pack : c.flakes_pack;
    held->setPosition(touch_point.x, touch_point.y + atY(L::PackLift));
  }
  // BowlDrop is tested as a box of one by one, so the pour starts as soon as the held picture's
  // bounds reach that spot, wherever the finger is. The position must be set before this test.
  if (held->boundingBox().intersectsRect(pf::Rect(at(L::BowlDrop), {1, 1})))
    pourContainer(which_tool);
}

// Over the bowl the container pours at once, without waiting for the lift.
void Eating_Milk_Fruite_View::pourContainer(int tool) {
  CerealBowl& c = cereal;
  const Container& poured = Containers[tool];
  pf::Sprite* held = tool == BabyFoodPack ? c.baby_food_pack
                     : tool == FlakesPack ? c.flakes_pack
                                          : c.cherry_bowl;
  // For a pack only the first entry is set and the loop skips the two nulls; for the cherries all
  // three parts are treated alike.
  pf::Sprite* carried[] = {held, tool == CherryBowl ? c.cherry_inside : nullptr,
                           tool == CherryBowl ? c.cherry_rim : nullptr};
  for (pf::Sprite* s : carried) {
    if (!s) continue;
    s->stopAllActions();
    // Carrying used scale 1 on both axes; the pour goes back to the fitted scale.
    s->setScale(fitScale().x, fitScale().y);
  }
  Eating_Hint->HideRoundHint();
  Eating_Hint->HideHint();
  // Marks the container as used up. For the cherries only the bowl is marked, which is enough
  // because containerReady is asked about the bowl alone.
  held->setOpacity(SpentOpacity);
  pf::sound().playEffect("Put Sound.mp3");
  reactToPour(poured.reaction, poured.then, poured.reaction_sound);
  // With the hand empty, the rest of this touch does nothing: further moves cannot pour again, and
  // the release cannot call sendContainerHome, which would stop the pour and bring the container
  // back.
  which_tool = NoTool;
  if (tool == BabyFoodPack) pourBabyFood();
  if (tool == FlakesPack) pourFlakes();
  if (tool == CherryBowl) pourCherries();
  Eating_Particle->ResetParticle(false, c.bowl_milk->position(), L::PourBurstAfter);
}

// The baby is pleased; sad mode is put off by 120 s.
void Eating_Milk_Fruite_View::reactToPour(const char* reaction, std::span<const char* const> then,
                                          const char* sound) {
  // The reaction plays first and the others follow in order: the cherries give Clap, Clap,
  // Idle_EB, a pack its own reaction and then Idle_EB.
  setBody(reaction, false);
  queueBody(then);
  Idle_After_Play();
  pf::sound().playEffect(sound);
  cancelSadMode();
  stopCrySound();
  sadAfter(120);
  reactEvery(7.2f);
}

// The milk rises in the bowl; the flakes come.
void Eating_Milk_Fruite_View::pourBabyFood() {
  CerealBowl& c = cereal;
  pf::ParticleSystem* flow = addParticles(this, "MilkFlow_Particle.plist",
                                          shiftedRight(at(L::MilkFlowAt), 0.5), L::PourFlowZ);
  flow->setVisible(false);
  flow->run(pf::sequence(pf::delay(0.15f), pf::show()));
  // The milk takes 3 s to reach full size, so the bowl is filled before the flakes set off at 3.5
  // s.
  c.bowl_milk->run(pf::scaleTo(3.0f, fitScale().x, fitScale().y));
  c.baby_food_pack->run(pourAndGo(L::BabyFoodPour,
                                  SoundAction::create("baby food pour.mp3", 1.82f, 1),
                                  SoundAction::create("Add some flakes to eat.mp3", 1.73f, 0)));
  // The pack leaves at 3.5 s, lands at 4.0 s and finishes its landing sound at 4.5 s; only then is
  // the pulse its single action and can it be picked.
  c.flakes_pack->run(pf::sequence(pf::delay(3.5f), pf::moveTo(0.5f, at(L::PackHome)),
                                  pf::spawn(ImageChange::create(Containers[FlakesPack].resting, 0),
                                            SoundAction::create("food_on_table.mp3", 0.5f, 0))));
  ScaleInOutEffect(c.flakes_pack, 3.5f);
  background->run(
      pf::sequence(pf::delay(3.5f), SoundAction::create("Tool Entry & Exit.mp3", 0.3f, 0)));
}

// The flakes fall into the bowl; the cherries come.
void Eating_Milk_Fruite_View::pourFlakes() {
  CerealBowl& c = cereal;
  pf::ParticleSystem* flow =
      addParticles(this, "Milk_Particle.plist", at(L::FlakeFlowAt), L::PourFlowZ);
  flow->setDuration(2.0f);
  // Speed is lowered relative to the value in the particle file, which the cherries share with
  // other amounts, so editing that file changes both pours.
  flow->setSpeed(flow->speed() - 80);
  // If the picture cannot be had, the stream still runs with the one its particle file gave it.
  if (pf::Handle<pf::Picture> flake = pf::pictures().get("flake1.png"))
    flow->setPicture(flake.get());
  growIn(flow);
  c.bowl_flakes->run(pf::fadeIn(3.2f));
  c.flakes_pack->run(pourAndGo(L::FlakesPour, SoundAction::create("flake pour.mp3", 1.59f, 1),
                               SoundAction::create("Pick some cherries.mp3", 1.48f, 0)));
  // Sliding the layer to {0, 0} brings the parts to CherryHome on screen and makes their
  // coordinates agree with the scene's, which the touch and drop tests rely on. It arrives after
  // 2.9 + 0.7 = 3.6 s.
  c.cherry_layer->run(pf::sequence(pf::delay(2.9f), pf::moveTo(0.7f, {0, 0}),
                                   SoundAction::create("food_on_table.mp3", 0.5f, 0)));
  // Besides changing the picture, this second action beside the pulse keeps the bowl from counting
  // as ready until 3.8 s, just after the layer has arrived.
  c.cherry_bowl->run(
      pf::sequence(pf::delay(3.8f), ImageChange::create(Containers[CherryBowl].resting, 0)));
  for (pf::Sprite* s : {c.cherry_bowl, c.cherry_rim, c.cherry_inside}) ScaleInOutEffect(s, 3.5f);
}

// The cherries drop in; the bar slides in and the spoon wakes.
void Eating_Milk_Fruite_View::pourCherries() {
  CerealBowl& c = cereal;
  pf::ParticleSystem* flow =
      addParticles(this, "Milk_Particle.plist", at(L::CherryFlowAt), L::PourFlowZ);
  flow->setTotalParticles(flow->totalParticles() - 30);
  flow->setDuration(2.5f);
  flow->setSpeed(flow->speed() - 100);
  if (pf::Handle<pf::Picture> cherry = pf::pictures().get("Red_Fruite_Texture.png"))
    flow->setPicture(cherry.get());
  growIn(flow);
  // The three parts get the same path and times so that they tip and leave as one bowl; only the
  // rim carries the sound, so it is heard once.
  c.cherry_bowl->run(pourAndGo(L::CherryPour, nullptr, nullptr));
  c.cherry_inside->run(pourAndGo(L::CherryPour, nullptr, nullptr));
  c.cherry_rim->run(
      pourAndGo(L::CherryPour, SoundAction::create("Chery drop in blwo.mp3", 0.68f, 1), nullptr));
  // One drop sound after another: 0.15 + 8 × 0.3 = 2.55 s, about as long as the 2.5 s stream.
  std::vector<pf::ActionRef> drops{pf::delay(0.15f)};
  for (int i = 0; i < 8; ++i)
    drops.push_back(SoundAction::create("Chery drop in blwo.mp3", 0.3f, 0));
  background->run(pf::make<pf::Sequence>(std::move(drops)));
  c.bowl_cherries->run(pf::fadeIn(3.2f));
  // The carried bowl empties over 3 s while the cherries in the cereal bowl fade in over 3.2 s,
  // both beginning with the pour.
  c.cherry_inside->run(pf::fadeOut(3.0f));
  progress_back->run(pf::sequence(
      pf::delay(4.0f), pf::spawn(pf::easeBackOut(pf::moveTo(0.3f, at(L::BarBack))),
                                 SoundAction::create("Tool Entry & Exit.mp3", 0.16f, 0))));
  // The spoon reaches ReadyOpacity at 4.0 + 0.5 = 4.5 s, the moment its pulse is due to start.
  c.spoon->run(pf::sequence(pf::delay(4.0f), pf::fadeTo(0.5f, ReadyOpacity)));
  ScaleInOutEffect(c.spoon, 4.5f);
}

// --- release: a container that has not poured goes back -----------------------------------------

void Eating_Milk_Fruite_View::releaseCerealThing() {
  // After a pour which_tool is already NoTool and neither branch runs. The spoon is left alone
  // once meal_over is set.
  if (which_tool >= BabyFoodPack && which_tool <= CherryBowl) {
    sendContainerHome();
  } else if ((which_tool == StirSpoon || which_tool == FeedSpoon) && cereal.meal_over == 0) {
    releaseSpoon();
  }
}

// "Put Sound.mp3" as it lands; it can be taken again half a second on.
void Eating_Milk_Fruite_View::sendContainerHome() {
  CerealBowl& c = cereal;
  // Looked up while which_tool still names the container; it is cleared further down.
  const Container& held = Containers[which_tool];
  bool cherries = which_tool == CherryBowl;
  pf::Sprite* main = cherries                     ? c.cherry_bowl
                     : which_tool == BabyFoodPack ? c.baby_food_pack
                                                  : c.flakes_pack;
  pf::Sprite* parts[] = {main, cherries ? c.cherry_rim : nullptr,
                         cherries ? c.cherry_inside : nullptr};
  for (pf::Sprite* s : parts)
    if (s) s->stopAllActions();
  // Must follow the stopping loop. This sequence lasts 0.3 + 0.2 = 0.5 s, longer than the 0.3 s
  // flight, and so it decides when the action count is back to one.
  main->run(pf::sequence(pf::delay(0.3f), SoundAction::create("Put Sound.mp3", 0.2f, 0)));
  for (pf::Sprite* s : parts)
    if (s) s->run(pf::moveTo(0.3f, at(cherries ? L::CherryHome : L::PackHome)));
  // Waits out the flight, so the resting picture with its shadow appears only as the container
  // lands.
  main->run(ImageChange::create(held.resting, 0.3f));
  which_tool = NoTool;
  // The pick stopped the pulses; without new ones the action count would fall to 0 and the
  // container could never be taken again.
  for (pf::Sprite* s : parts)
    if (s) ScaleInOutEffect(s, 0.3f);
  Eating_Hint->HideRoundHint();
  Eating_Hint->HideHint();
}
