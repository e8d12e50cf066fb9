// The dress-up scene as it stands when the child arrives.
#include <cstdio>

#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dress_sleep_lost/dressup_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "shell/globals.h"
#include "toolkit/builders.h"
#include "toolkit/particle_setup.h"

ParticleSetup* Dressup_Particle = nullptr;

namespace {

constexpr int SupportZ = 100;
constexpr float VoiceAfter = 1.0f;
constexpr float ReactionEvery = 7.2f;
constexpr float SadAfter = 105;
constexpr float TouchesAfter = 1.5f;

}  // namespace

pf::Handle<pf::Scene> Dressup_View::createScene() { return createSceneOf<Dressup_View>(); }

pf::Handle<Dressup_View> Dressup_View::create() { return createLayer<Dressup_View>(); }

Dressup_View::~Dressup_View() {
  if (Dressup_Particle && Dressup_Particle->parent() == this) Dressup_Particle = nullptr;
}

bool Dressup_View::init() {
  if (!Layer::init()) return false;
  which_view = ViewCode::Dressup;
  announce("Dressup_View");
  fillTables();
  addSupportLayer();
  addBackground("Dressup_BG.png");
  addToys();
  addProps();
  addDressupBaby();
  addWardrobe();
  startTimersAndListeners();
  return true;
}

// The praise layer starts the level music and names the wear slots.
void Dressup_View::addSupportLayer() {
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  addChild(particles.get(), SupportZ);
  Dressup_Particle = particles.get();
}

// The toys wait out of sight while the box's front is made, so that it is
// drawn over them; toys 4 and 5 then come forward over the rim.
void Dressup_View::addToys() {
  using dressup_layout::Toys;
  toy_box = place("Dressup_ToyBOX.png", dressup_layout::ToyBox, dressup_layout::ToyZ);
  char name[32];
  for (int n = 1; n <= ToyCount; ++n) {
    std::snprintf(name, sizeof name, "Dressup_Toy%d.png", n);
    toys[n] = createSprite(this, name, ParkedPosition, dressup_layout::ToyZ);
    toys[n]->setPosition(at(Toys[n].at));
  }
  toy_box_front = place("Dressup_BOX-UP.png", dressup_layout::ToyBox, dressup_layout::ToyZ);
  for (int n = 1; n <= ToyCount; ++n)
    if (Toys[n].z != dressup_layout::ToyZ) toys[n]->setLocalZOrder(Toys[n].z);
}

void Dressup_View::addProps() {
  addHomeAndNext(dressup_layout::Home, dressup_layout::Next);
  baby_shadow = place("baby_shadow.png", dressup_layout::Shadow, dressup_layout::PropZ);
  camera = place("Dressup_Camera.png", dressup_layout::Camera, dressup_layout::PropZ);
  addSpider();
}

// Every 12 s the spider hops from the right back to its place.
void Dressup_View::addSpider() {
  using namespace dressup_layout;
  spider = place("Dressup_Spider.png", Spider, dressup_layout::PropZ);
  spider->run(
      pf::repeatForever(pf::sequence(pf::delay(SpiderRest), pf::place(at(SpiderHopFrom)),
                                     pf::jumpTo(SpiderHop, at(Spider), SpiderHopHeight, 1))));
}

// The baby comes in its plain diaper: every worn item's slot is hidden.
void Dressup_View::addDressupBaby() {
  addBaby(this, "Idle_EB", dressup_layout::Baby, fitScale(), dressup_layout::PropZ);
  Dressup_Particle->Hide_Common_Slots(baby_skeleton);
  HideSlot(baby_skeleton, "Nose_Bubble");
}

// The first reaction comes at once, as the iris opens; touches wait for
// the scene's own listener, half a second after the keys.
void Dressup_View::startTimersAndListeners() {
  opening_voice = "It's time to dress up the baby,Can you help the baby.mp3";
  scheduleOnce(&ActivityView::Start_Vocal, VoiceAfter);
  Random_Json_Animation();
  reactEvery(ReactionEvery);
  sadAfter(SadAfter);
  page_number = 1;
  open_category = DiaperCategory;
  addKeyListener();
  addTouchListener();
  DisableTouch();
  scheduleOnce(&ActivityView::EnableTouch, TouchesAfter);
}
