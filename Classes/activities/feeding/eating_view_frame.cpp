// The feeding scene as the child arrives, its three handlers, the ways out
// and the tool protocol that the meals fill in.
#include "activities/feeding/eating_view.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "shell/globals.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

ParticleSetup* Eating_Particle = nullptr;
HintAnimation* Eating_Hint = nullptr;
int which_fruite = 0;
int back_touch_manage = 0;
int is_fruitpopup = 0;
Fruite_View* Fruite_Cutting = nullptr;

namespace L = eating_layout;

// By eating_select: 1 fruit, 2 milk bottle, 3 cereal. Entry 0 builds and
// picks nothing.
const Eating_Milk_Fruite_View::Meal Eating_Milk_Fruite_View::Meals[] = {
    {nullptr, nullptr, nullptr, nullptr},
    {&Eating_Milk_Fruite_View::setUpFruit, &Eating_Milk_Fruite_View::pickFruitThing,
     &Eating_Milk_Fruite_View::dragPiece, &Eating_Milk_Fruite_View::releasePiece},
    {&Eating_Milk_Fruite_View::setUpMilk, &Eating_Milk_Fruite_View::pickMilkTool,
     &Eating_Milk_Fruite_View::dragMilkTool, &Eating_Milk_Fruite_View::releaseMilkTool},
    {&Eating_Milk_Fruite_View::setUpCereal, &Eating_Milk_Fruite_View::pickCerealThing,
     &Eating_Milk_Fruite_View::dragCerealThing, &Eating_Milk_Fruite_View::releaseCerealThing},
};

int Eating_Milk_Fruite_View::mealNumber() {
  return eating_select >= 1 && eating_select <= 3 ? eating_select : 0;
}

const Eating_Milk_Fruite_View::Meal& Eating_Milk_Fruite_View::meal() { return Meals[mealNumber()]; }

pf::Handle<pf::Scene> Eating_Milk_Fruite_View::createScene() {
  return createSceneOf<Eating_Milk_Fruite_View>();
}

pf::Handle<Eating_Milk_Fruite_View> Eating_Milk_Fruite_View::create() {
  return createLayer<Eating_Milk_Fruite_View>();
}

Eating_Milk_Fruite_View::~Eating_Milk_Fruite_View() {
  if (Eating_Particle && Eating_Particle->parent() == this) Eating_Particle = nullptr;
  if (Eating_Hint && Eating_Hint->parent() == this) Eating_Hint = nullptr;
}

bool Eating_Milk_Fruite_View::init() {
  if (!Layer::init()) return false;
  announce("Eating_Milk_Fruite_View");
  // A new visit has no cutting board, however the last one ended.
  back_touch_manage = 0;
  is_fruitpopup = 0;
  addSupportLayers();
  addRoom();
  addBabyAndShadow();
  addTissueAndButtons();
  addProgressBar(frame_layout::BarBackZ, frame_layout::BarZ, L::BarBackOffScreen);
  if (meal().set_up) (this->*meal().set_up)();
  readAhead({}, {"Eating.plist"});  // the crumbs of a bite
  startTimersAndListeners();
  PrintAllBones(baby_skeleton);
  return true;
}

// --- the build ----------------------------------------------------------------------------

// The hint layer sits lower and squashed, as the scene's props do.
void Eating_Milk_Fruite_View::addSupportLayers() {
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  addChild(particles.get(), L::SupportZ);
  Eating_Particle = particles.get();
  Eating_Hint = addSquashedHint(L::SupportZ, L::HintDrop);
  fillFeedingReactions();
}

void Eating_Milk_Fruite_View::addRoom() {
  addBackground("Eating_Background.png");
  chair = place(this, "Eating_chair.png", L::Chair, 0);
}

// The shadow is the same baby in black behind it, without the bib.
void Eating_Milk_Fruite_View::addBabyAndShadow() {
  pf::Vec2 scale = fitScale();
  addCopy(this, "Idle_EB", L::Shadow, scale, {0, 0, 0});
  copy_skeleton->setOpacity(L::ShadowOpacity);
  addBaby(this, "Idle_EB", L::Baby, scale);
  Eating_Particle->Hide_Common_Slots(baby_skeleton);
  Eating_Particle->Hide_Common_Slots(copy_skeleton);
  HideSlot(baby_skeleton, "Nose_Bubble");
  ShowSlot(baby_skeleton, "Appron");
  HideSlot(copy_skeleton, "Nose_Bubble");
  HideSlot(copy_skeleton, "Appron");
}

void Eating_Milk_Fruite_View::addTissueAndButtons() {
  shelf = place(this, "Eating_shalf.png", L::Shelf, 0);
  shelf->setScaleY(designScale().y);
  tissue_thumb = place(this, "Eating_tissue_thumb.png", L::TissueOffScreen, 0);
  tissue_thumb->setVisible(false);
  tissue_in_hand = createSprite(this, "Eating_tissue_use.png", ParkedPosition, L::TissueInHandZ);
  addHomeAndNext();
}

// Every meal adds them; the fruit meal just after its panel layer.
void Eating_Milk_Fruite_View::addDecorations() {
  left_decoration = place(this, "Lost_Found_Use_4.png", L::LeftDecoration, L::DecorationZ);
  right_decoration = place(this, "Lost_Found_Use_2.png", L::RightDecoration, L::DecorationZ);
  left_decoration->setScale(L::DecorationScale);
  right_decoration->setScale(L::DecorationScale);
}

// Input is on once the iris has opened (at 1.0 s); 3.0 s switches it on
// again.
void Eating_Milk_Fruite_View::startTimersAndListeners() {
  seq_animation_play = 1;
  reactEvery(7.2f);
  sadAfter(105);
  opening_voice = L::Voices[mealNumber()].opening;
  scheduleOnce(&ActivityView::Start_Vocal, 1.0f);
  scheduleOnce(&ActivityView::EnableTouch, 3.0f);
  addKeyListener();
  addTouchListener();
  scheduleUpdate();
}

// Crumbs of what is eaten, by the mouth, fading out.
void Eating_Milk_Fruite_View::puffCrumbs(pf::Color4F colour) {
  pf::ParticleSystem* crumbs =
      addParticles(this, "Eating.plist", lowered(at(L::BiteCrumbs), 1.2), L::SupportZ);
  crumbs->setScale(designScale().x, designScale().y);
  crumbs->setStartColor({colour.r, colour.g, colour.b, 0.5f});
  crumbs->setEndColor({colour.r, colour.g, colour.b, 0});
}

void Eating_Milk_Fruite_View::setSmearAlpha(float alpha) {
  if (pf::Slot* slot = baby_skeleton->findSlot("Food_Drt")) slot->colour.a = alpha;
}

void Eating_Milk_Fruite_View::tintSmear(float r, float g, float b) {
  if (pf::Slot* slot = baby_skeleton->findSlot("Food_Drt")) {
    slot->colour.r = r;
    slot->colour.g = g;
    slot->colour.b = b;
  }
}

// The fruit meal moves the shadow before the baby.
void Eating_Milk_Fruite_View::bodyCopyFirst(const char* first,
                                            std::initializer_list<const char*> then,
                                            bool lastLoops) {
  for (SkeletonAnimation* body : {copy_skeleton, baby_skeleton}) {
    body->setAnimation(BodyAnimationTrack, first, false);
    size_t i = 0;
    for (const char* next : then)
      body->addAnimation(BodyAnimationTrack, next, lastLoops && ++i == then.size());
  }
}

// --- the handlers ----------------------------------------------------------------------------

// While the cutting board is open the touch is the board's alone.
bool Eating_Milk_Fruite_View::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  if (back_touch_manage != 0) return true;
  cheerUpWhenSad();
  if (tapHome() || tapNext()) return true;
  eye_Rotation_Begin();
  if (pickTissue()) return true;
  if (meal().pick) (this->*meal().pick)();
  return true;
}

void Eating_Milk_Fruite_View::onTouchesMoved(const pf::Touch& touch) {
  storeTouch(touch);
  eye_Rotation_Move();
  if (which_tool == TissueTool) {
    rubFace();
  } else if (meal().drag) {
    (this->*meal().drag)();
  }
}

void Eating_Milk_Fruite_View::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  eye_Rotation_End();
  if (which_tool == TissueTool) {
    releaseTissue();
  } else if (meal().release) {
    (this->*meal().release)();
  }
  pf::log("Vec2(POSX*%.0f,POSY*%.0f)", touch_point.x, touch_point.y);
}

void Eating_Milk_Fruite_View::cheerUpWhenSad() {
  if (is_sad) cheerUp(7.2f, 105);
}

bool Eating_Milk_Fruite_View::tapHome() {
  if (!home_button->boundingBox().containsPoint(touch_point) ||
      home_button->numberOfRunningActions() != 0)
    return false;
  ExitSequence();
  return true;
}

// The arrow pops as the scene goes.
bool Eating_Milk_Fruite_View::tapNext() {
  if (!next_button->isVisible() || !next_button->boundingBox().containsPoint(touch_point))
    return false;
  ExitSequence(next_button);
  return true;
}

// The board and the scene both hear the key; the first to hear it leaves
// for both, and an open board goes with the scene.
void Eating_Milk_Fruite_View::onKeyReleased(int keyCode) {
  if (keyCode != pf::KeyBack || leaving) return;
  leaving = true;
  back_touch_manage = 0;
  is_fruitpopup = 0;
  ActivityView::onKeyReleased(keyCode);
}
