// The bath scene as it stands when the child arrives.
#include <cstdio>

#include "activities/bath_care/bath_view.h"
#include "activities/bath_care/bath_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "toolkit/builders.h"
#include "toolkit/design_frame.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

// Builds the whole bath up front and leaves it waiting: init() runs the add methods in a fixed
// order, and later phases are prepared as hidden, parked, transparent or off-screen nodes that are
// only revealed when their step comes. Control passes from support layers to scenery, baby, riders
// on its bones, tools and drops, and ends with timers and listeners. Later methods use pointers
// set by earlier ones, so the order matters. The two globals below are set during the build and
// cleared by the destructor.
ParticleSetup* Bath_Particle = nullptr;
HintAnimation* Bath_Hint = nullptr;

namespace {

constexpr int SupportZ = 100;
constexpr float MaxRandom = 4294967295.0f;

// Seconds of one half of a bob or one fall: base plus a random share of span.
float randomSeconds(float base, float span) {
  // With base 1.8 and span 0.7, a draw of 0 gives 1.8 s and a draw of MaxRandom gives 2.5 s.
  return base + span * float(pf::gameRandom().next()) / MaxRandom;
}

LayerPoint particlesAt(const bath_layout::Particles& p) {
  return raised(at(p.at), TallShare{p.raised, 1});
}

// The waiting pulse of a tool: a pause, then up by a tenth and back.
pf::ActionRef waitingPulse(float pause) {
  // Both scale targets are absolute, so repeated pulses cannot add up, but the tool must rest at
  // fitScale() or it would jump. A pause of 2.0 makes a cycle of 3 s.
  pf::Vec2 fit = fitScale();
  return pf::repeatForever(pf::sequence(pf::delay(pause),
                                        pf::scaleTo(0.5f, fit.x * 1.1f, fit.y * 1.1f),
                                        pf::scaleTo(0.5f, fit.x, fit.y)));
}

}  // namespace

using namespace bath_layout;

LayerPoint Bath_View::shampooHome() { return lowered(at(Shampoo.at), tall::Half); }

pf::Handle<pf::Scene> Bath_View::createScene() { return createSceneOf<Bath_View>(); }

pf::Handle<Bath_View> Bath_View::create() { return createLayer<Bath_View>(); }

Bath_View::~Bath_View() {
  // Another bath may already have put its own layer in the global; the parent test keeps this
  // destructor from clearing that one. The children are still alive here, as the base destructors
  // run after this body.
  if (Bath_Particle && Bath_Particle->parent() == this) Bath_Particle = nullptr;
  if (Bath_Hint && Bath_Hint->parent() == this) Bath_Hint = nullptr;
}

bool Bath_View::init() {
  if (!Layer::init()) return false;
  announce("Bath_View");
  // Must come before addBathBaby(), which calls through Bath_Particle without a null test.
  addSupportLayers();
  addBackground("BathView_Background.png");
  addBar();
  addTub();
  addBathBaby();
  addFloatingToys();
  addTapAndTowel();
  addDirt();
  addToyPanel();
  addShowerAndTools();
  addProbeAndBubbles();
  addWaterDrops();
  addHomeAndNext();
  // Needs soap_tool from addShowerAndTools() as the parent and rub_probe from addProbeAndBubbles()
  // for its size.
  addFoam();
  readAhead({"Bath_tap_On.png"});
  startTimersAndListeners();
  return true;
}

// The praise layer first (it starts the level music), the reactions with it.
void Bath_View::addSupportLayers() {
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  addChild(particles.get(), SupportZ);
  // The local handle ends with this method; from then on the layer's child list keeps the object
  // alive, and the global is a plain pointer that owns nothing.
  Bath_Particle = particles.get();
  fillBathReactions();
}

void Bath_View::addBar() { addProgressBar(BarZ, BarZ); }

void Bath_View::addTub() {
  tub_back = place("Bath_back.png", TubBack.at, TubBack.z);
  tub_water = place("Bath_water.png", TubWater.at, TubWater.z);
}

// The hint layer comes in the middle, as the baby's drop anchor is made.
void Bath_View::addBathBaby() {
  addBaby(this, "Idle_EB", BabyAt, fitScale());
  Bath_Particle->Hide_Common_Slots(baby_skeleton);
  HideSlot(baby_skeleton, "Nose_Bubble");
  drop_anchor = ride("BathView_Dry.png", DropAnchor.bone, DropAnchor.offset);
  drop_anchor->CanUpdateRotation(false);
  drop_anchor->CanUpdateScaling(false);
  drop_anchor->setRotation(DropAnchorTurn);
  drop_anchor->setOpacity(0);
  Bath_Hint = addSquashedHint(SupportZ);
  tub_bubbles_particle = addParticles(this, "bubblesSoap.plist", particlesAt(TubBubbles),
                                      TubBubbles.z, TubBubbles.scale, true);
}

// Three slots in the water, empty and hidden, each bobbing on its own beat;
// the shampoo drops wait unseen above the hair.
void Bath_View::addFloatingToys() {
  for (int i = 1; i <= FloatingSlots; ++i) {
    floating_toys[i] = createSprite(this, "BathViewToy_Use1.png", ParkedPosition);
    floating_toys[i]->setVisible(false);
    // At z 40 the drops are drawn over a bottle in the hand, which is at InHandZ, 30. Scale 0 is
    // what hides them.
    shampoo_drops[i] = createSprite(this, "BathView_particlewaterdrop.png",
                                    shiftedLeftForWide(lowered(at({410, 700}), tall::Twice)), 40);
    shampoo_drops[i]->setScale(0);
  }
  for (int i = 1; i <= FloatingSlots; ++i)
    floating_toys[i]->setPosition(lowered(at({FloatingToyX[i], FloatingToyY}), tall::TwoThirds));
  for (int i = 1; i <= FloatingSlots; ++i) {
    // Four separate draws, so move and turn drift out of step. A half lasts as long as its longer
    // part: 1.9 s of moving with 2.4 s of turning takes 2.4 s. The two moves cancel out, so a toy
    // keeps to its slot however long it bobs.
    float d1 = randomSeconds(1.8f, 0.7f), d2 = randomSeconds(1.8f, 0.7f);
    float d3 = randomSeconds(1.8f, 0.7f), d4 = randomSeconds(1.8f, 0.7f);
    floating_toys[i]->run(
        pf::repeatForever(pf::sequence(pf::spawn(pf::moveBy(d1, {20, -5}), pf::rotateTo(d2, 5)),
                                       pf::spawn(pf::moveBy(d3, {-20, 5}), pf::rotateTo(d4, -5)))));
  }
}

void Bath_View::addTapAndTowel() {
  tub_water_top = place("Bath_Waterup.png", WaterTop.at, WaterTop.z);
  tap_overlay = place("Bath_tap_Off.png", Tap.at, Tap.z);
  tap_water_particle = addParticles(this, "tapWater.plist", particlesAt(TapWater), TapWater.z,
                                    TapWater.scale, false);
  tub_front = place("Bath_up.png", TubFront.at, TubFront.z);
  // Built at design x 680 + 1000 = 1680; only x is shifted, so the slide in is purely horizontal.
  towel_thumb = place("bath_TowlThumb.png", {TowelOnRail.at.x + TowelBuiltOffBy, TowelOnRail.at.y},
                      TowelOnRail.z);
  towel_tool = createSprite(this, "bath_TowlUse.png", ParkedPosition, TowelInHandZ);
  towel_tool->setOpacity(NotReadyOpacity);
  toy_panel = place("LF_Penal.png", ToyPanel.at, ToyPanel.z);
  toy_panel->setScaleX(designScale(ToyPanelScaleX).x);
  drain_tap = place("BathWaterTap_OFF.png", DrainTap.at, DrainTap.z);
  drain_tap->setOpacity(NotReadyOpacity);  // not ready
}

void Bath_View::addDirt() {
  for (int i = 1; i <= DirtCount; ++i) {
    dirt_patches[i] = ride(dirt_pictures[i], dirt_bones[i], dirt_offsets[i]);
    pf::log("RSN => %d", i);
  }
  // All 14 patches are created even though five start hidden, so the table has no null entry from
  // 1 to DirtCount. Nine are visible at first.
  for (int i = 1; i <= DirtCount; ++i)
    if (!dirt_shown_at_start[i]) dirt_patches[i]->setVisible(false);
}

void Bath_View::addToyPanel() {
  char name[32];
  for (int i = 1; i <= ToyCount; ++i) {
    std::snprintf(name, sizeof name, "BathViewToy_%d.png", i);
    toy_icons[i] = createSprite(this, name, ParkedPosition, ToyIconZ);
    // An icon takes its place from the one before, so it must be positioned before the next is
    // made. The design x values run 100, 240, 380, 520, 660.
    pf::Vec2 spot =
        i == 1 ? at(FirstToyIcon) : toy_icons[i - 1]->position() + pf::Vec2{atX(ToyIconStep), 0};
    toy_icons[i]->setPosition(spot);
  }
}

void Bath_View::addShowerAndTools() {
  shower_shadow = place("Bath_showersedow.png", ShowerShadow.at, ShowerShadow.z);
  shower_head = place("Bath_shower.png", ShowerHead.at, ShowerHead.z);
  spare_soap = place("Soap_thumb2.png", SpareSoap.at, SpareSoap.z);
  spare_soap->setVisible(false);
  soap_tool = place("Soap_thumb.png", Soap.at, Soap.z);
  shampoo_bottle = createSprite(this, "shampoo_thumb.png", shampooHome(), Shampoo.z);
  decoration = place("decoration.png", Decoration.at, Decoration.z);
  shower_particle = addParticles(this, "shower_view1_particle.plist", particlesAt(ShowerWater),
                                 ShowerWater.z, ShowerWater.scale, false);
  soap_tool->run(waitingPulse(2.0f));
  spare_soap->run(waitingPulse(3.1f));
}

void Bath_View::addProbeAndBubbles() {
  rub_probe = createSprite(this, "Soap_thumb.png", ParkedPosition, 2);
  // Half scale makes the hit box half as wide and half as high as the soap drawn at the average
  // design scale.
  rub_probe->setScale(designScaleAverage() * 0.5f);
  shampoo_blob = ride("BathView_ShampooRub.png", ShampooRub.bone, ShampooRub.offset);
  shampoo_blob->CanUpdateRotation(false);
  shampoo_blob->CanUpdateScaling(false);
  shampoo_blob->setOpacity(0);
  // k is deliberately not reset between ranges: range 1 takes bubbles 1 to 14, range 2 goes on
  // with 15 to 20, and the last ends at 70, filling the table.
  int k = 1;
  for (int r = 1; r <= SoapBubbleRanges; ++r) {
    for (; k <= soap_bubble_range_last[r]; ++k) {
      soap_bubbles[k] = ride("New_Soa_bubble.png", soap_bubble_bones[r], soap_bubble_offsets[k]);
      soap_bubbles[k]->setOpacity(0);
    }
  }
}

// The drops fall a little and start again for ever, unseen until the tub is
// drained; the anchor's opacity is not passed on to them.
void Bath_View::addWaterDrops() {
  for (int k = 1; k <= DropCount; ++k) {
    // The shift is in the anchor's own units and is not scaled: where at() leaves {273, 599}
    // unchanged, drop 1 hangs at {53, 379}.
    pf::Vec2 p = at(drop_positions[k]) - pf::Vec2{DropShift, DropShift};
    water_drops[k] = createSprite(drop_anchor, "bath_water_drops.png", p, 5);
    float fall = randomSeconds(1.6f, 0.6f);
    // The first fall covers 60 design units, later ones 40, because the drop restarts 20 below its
    // point. Shrinking takes 2.0 s, so a drop that lands after 1.6 s shrinks on the spot for 0.4 s
    // more. Absolute targets keep the loop from creeping down.
    water_drops[k]->run(pf::repeatForever(pf::sequence(
        pf::spawn(pf::moveTo(fall, {p.x, p.y - atY(60)}), pf::scaleTo(2.0f, 0)),
        pf::spawn(pf::place({p.x, p.y - atY(20)}), pf::scaleTo(0.2f, designScaleAverage())))));
    water_drops[k]->setVisible(false);
  }
  for (int k = 1; k <= ShampooBubbleCount; ++k) {
    shampoo_bubbles[k] = ride("shampoo_bubble-hd.png", "Hair", shampoo_bubble_offsets[k]);
    shampoo_bubbles[k]->setOpacity(0);
  }
}

// The foam sits behind the soap, at the middle of its picture, and moves with it.
void Bath_View::addFoam() {
  // The probe carries the same picture as the resting soap, so its content size, which its half
  // scale does not change, gives the soap's middle.
  pf::Size soap = rub_probe->contentSize();
  soap_foam_particle = addParticles(soap_tool, "plateFoam.plist", {soap.width / 2, soap.height / 2},
                                    FoamZ, FoamScale, false);
  // Grouped particles move with their emitter, so foam already in the air follows the dragged soap
  // instead of trailing behind it.
  soap_foam_particle->setPositionType(pf::PositionType::Grouped);
}

void Bath_View::startTimersAndListeners() {
  // Set before Start_Vocal is scheduled, so the line is in place when the timer fires a second
  // later.
  opening_voice = "The baby needs a bath,Can you help him.mp3";
  scheduleOnce(&ActivityView::Start_Vocal, 1.0f);
  addKeyListener();
  seq_animation_play = 1;
  reactEvery(7.2f);
  // Reactions come every 7.2 s and put this timer off, so about fourteen of them in a row must be
  // missing before 105 s can run out.
  sadAfter(105);
  // Touches are taken on last, once the sprite pointers the handlers work with have been set.
  addTouchListener();
  pf::events().setEnabled(true);
}
