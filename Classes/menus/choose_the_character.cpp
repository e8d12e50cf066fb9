// The choice scene's creation and build step: the room, the babies, the toy
// box, the clouds and the floor toys, its timers and its listeners.
#include "menus/choose_the_character.h"

#include <string>

#include "menus/choose_the_character_layout.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "shell/create.h"
#include "shell/globals.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/particle_setup.h"

// Builds the choice scene in one pass through init and keeps plain pointers to the sprites and
// skeletons it adds, which live on as children of the layer or of a baby. The order of the steps
// matters: the particle layer comes first because each baby has slots hidden through it, and the
// shadows follow the babies they are attached to. Placement tables drive most of the build, and
// the arrays filled here are used from index 1. The back key stays off until a timer enables it.
// This global is set during the build and given up in the destructor.
ParticleSetup* CharScreen_Particle = nullptr;

namespace {

using C = ChooseTheCharacter;
using namespace choice_layout;

constexpr int ParticleLayerZ = 100;
constexpr int WhichBabyOnEntry = 2;
constexpr float KeyBackDelay = 1.0f;  // seconds after the scene enters
constexpr float MoreAppDelay = 1.0f;

struct Reaction {
  const char* animation;
  const char* sound;
};
// Row 0 is blank so that rows match the arrays used from 1. fillReactions reads a row for each
// index up to reaction_animations.size(), so a longer array needs more rows here. Two animations
// may share a sound, as "Happy_2" and "Idle_Happy" do.
constexpr Reaction Reactions[] = {
    {},
    {"Lookarround", "Baby_Lookarround.mp3"},
    {"Laugh", "Baby_Laugh.mp3"},
    {"Laugh_2", "Baby_Laugh_2.mp3"},
    {"Idle_2", "Baby_Idle_2.mp3"},
    {"Socks_Wear", "Baby_Socks_Wear.mp3"},
    {"Happy_2", "Baby_Happy_2.mp3"},
    {"Idle_Happy", "Baby_Happy_2.mp3"},
    {"Left", "Baby_Left.mp3"},
    {"Right", "Baby_Right.mp3"},
    {"Down", "Baby_Down.mp3"},
};

}  // namespace

pf::Handle<pf::Scene> ChooseTheCharacter::createScene() { return createSceneOf<C>(); }

pf::Handle<ChooseTheCharacter> ChooseTheCharacter::create() { return createLayer<C>(); }

// The global names the layer only while this scene holds it.
ChooseTheCharacter::~ChooseTheCharacter() {
  // If another scene has stored its own particle layer by now, that layer has a different parent
  // and the global is left alone.
  if (CharScreen_Particle && CharScreen_Particle->parent() == this) CharScreen_Particle = nullptr;
}

bool ChooseTheCharacter::init() {
  if (!Layer::init()) return false;
  listenForBackKey();
  pf::sound().stopAllEffects();  // the music plays on
  fillReactions();
  scheduleOnce(&C::Show_MoreApp, MoreAppDelay);
  which_view = ViewCode::Choice;
  WhichBaby = WhichBabyOnEntry;
  pf::log("Which_Level %d", Which_Level);
  addParticleLayer();
  // addBaby calls through this pointer without a test, so the build stops here when the layer
  // could not be made.
  if (!CharScreen_Particle) return false;
  addRoom();
  for (int k = 1; k <= babies.size(); ++k) addBaby(k);
  // Waits for the babies, since each shadow becomes a child of its baby and is centred by the
  // baby's width.
  addShadows();
  addToyBox();
  for (int k = 1; k <= babies.size(); ++k) startIdleVariety(k);
  addClouds();
  genPopup();
  addFloorToys();
  listenForTouches();
  return true;
}

void ChooseTheCharacter::listenForBackKey() {
  key_listener = pf::make<pf::KeyListener>();
  key_listener->released = [this](int key) { onKeyReleased(key); };
  pf::events().add(key_listener.get(), this);
  // Until EnabledKeyBack runs a second later, a back press does nothing in this scene.
  key_listener->setEnabled(false);
  scheduleOnce(&C::EnabledKeyBack, KeyBackDelay);
}

void ChooseTheCharacter::EnabledKeyBack(float) { key_listener->setEnabled(true); }

void ChooseTheCharacter::DisableKeyBack() { key_listener->setEnabled(false); }

void ChooseTheCharacter::fillReactions() {
  for (int i = 1; i <= reaction_animations.size(); ++i) {
    reaction_animations[i] = Reactions[i].animation;
    reaction_sounds[i] = Reactions[i].sound;
  }
}

void ChooseTheCharacter::addParticleLayer() {
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  // A failed creation leaves null here, which init tests. Otherwise the handle ends with this
  // method and the layer lives on as a child.
  CharScreen_Particle = particles.get();
  if (particles) addChild(particles.get(), ParticleLayerZ);
}

// Takes a point in layer units, so callers convert design points with at() first. The returned
// pointer does not own the sprite; it is good only while the sprite remains a child.
pf::Sprite* ChooseTheCharacter::addPicture(const std::string& file, pf::Vec2 layerPoint, int z) {
  pf::Handle<pf::Sprite> sprite = pf::Sprite::create(file);
  sprite->setPosition(layerPoint);
  addChild(sprite.get(), z);
  return sprite.get();
}

void ChooseTheCharacter::addRoom() {
  for (const Placement& p : Room) {
    pf::Sprite* sprite = addPicture(p.file, at(p.at), p.z);
    if (p.look == Look::Pulsing) ScaleInOutEffect(sprite);
    // Each row names, by member pointer, the field that receives its sprite, so a new picture
    // needs a row and a field but no code here.
    this->*p.sprite = sprite;
  }
}

// Held on the last pose of "Idle_EB" until its idle variety or a reaction.
void ChooseTheCharacter::addBaby(int k) {
  std::string name = BabyPlaces[k].skeleton;
  // One name from the table gives both the skeleton and its atlas, so the two files must share it.
  pf::Handle<SkeletonAnimation> baby =
      SkeletonAnimation::createWithFile(name + ".json", name + ".atlas", 1.0f);
  baby->setPosition(at(BabyPlaces[k].at));
  baby->setAnimation(BodyAnimationTrack, "Idle_EB", false);
  baby->setScale(fitScale(BabyScale).x, fitScale(BabyScale).y);
  addChild(baby.get(), BabyZ);
  CharScreen_Particle->Hide_Common_Slots(baby.get());
  if (!baby->isInert()) HideSlot(baby.get(), "Nose_Bubble");
  babies[k] = baby.get();
}

void ChooseTheCharacter::addShadows() {
  for (int k = 1; k <= babies.size(); ++k) {
    SkeletonAnimation* baby = babies[k];
    // The point is in the baby's own space: half its width centres the shadow, which then moves
    // and scales with the baby. ShadowScale therefore multiplies the baby's scale.
    shadows[k] = createSprite(baby, "level_charcter_shadow.png", baby->contentSize().width / 2,
                              ShadowY, ShadowZ);
    shadows[k]->setScale(ShadowScale);
  }
}

void ChooseTheCharacter::addToyBox() {
  for (const Placement& p : ToyBox) {
    // Either way the sprite becomes a child of this layer and fills the field its row names; the
    // look only decides which builder makes it.
    this->*p.sprite = p.look == Look::Fit ? createSprite(this, p.file, at(p.at), p.z)
                                          : addPicture(p.file, at(p.at), p.z);
  }
}

// All four start hidden with the same picture; the need draw shows two.
void ChooseTheCharacter::addClouds() {
  for (int k = 1; k <= clouds.size(); ++k) {
    // The lowered place is kept in cloud_positions as well as given to the sprite.
    cloud_positions[k] = lowered(at(CloudPlaces[k]), tall::Half);
    clouds[k] = addPicture("ChooseLevel_Cloud2.png", cloud_positions[k], CloudZ);
    clouds[k]->setVisible(false);
  }
}

void ChooseTheCharacter::addFloorToys() {
  for (int k = 1; k <= floor_toys.size(); ++k) {
    // The file number is the index, so floor_toys[3] shows Toy_3.png at FloorToyPlaces[3].
    std::string file = "Toy_" + std::to_string(k) + ".png";
    floor_toys[k] = addPicture(file, at(FloorToyPlaces[k]), 0);
  }
}

void ChooseTheCharacter::listenForTouches() {
  touch_listener = pf::make<pf::TouchListener>();
  // The answer of onTouchesBegan is handed back to the listener. The three callbacks hold a plain
  // this, so they must not be called after the layer is gone.
  touch_listener->began = [this](const pf::Touch& t) { return onTouchesBegan(t); };
  touch_listener->moved = [this](const pf::Touch& t) { onTouchesMoved(t); };
  touch_listener->ended = [this](const pf::Touch& t) { onTouchesEnded(t); };
  pf::events().add(touch_listener.get(), this);
}
