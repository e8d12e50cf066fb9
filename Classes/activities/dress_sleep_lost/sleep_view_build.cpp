// The bedroom as the child finds it: the light on, the blanket open, the
// baby lying sad in its cradle (its grey copy behind it), the pull cord by
// the curtain and the panel of toys and pacifiers.
#include <cmath>
#include <numbers>

#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/dress_sleep_lost/sleep_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "shell/globals.h"
#include "toolkit/builders.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

ParticleSetup* Sleep_Particle = nullptr;

namespace {

using namespace sleep_layout;

constexpr int HintZ = 1000;
constexpr int SupportZ = 100;
constexpr float InputAfter = 3.0f;

}  // namespace

pf::Handle<Cradle> Cradle::create(const std::string& picture, pf::Vec2 rest) {
  pf::Handle<Cradle> cradle = pf::make<Cradle>();
  cradle->setPicture(picture);
  cradle->setPosition(rest);
  cradle->rest_ = rest;
  return cradle;
}

float Cradle::tilt() const {
  float units = BedRockRadius * std::fabs(scaleY());
  if (units == 0) return 0;
  // Drawn in the screen's proportions, a turn by a small angle a moves a
  // point h below the anchor sideways by h * a / ScreenPointAspect.
  return (positionX() - rest_.x) * pf::ScreenPointAspect / units * 180 / std::numbers::pi_v<float>;
}

// A turn about the cradle's place, made in the screen's proportions (as
// drawing turns a node) so that the tipped cradle keeps its shape.
pf::Affine Cradle::tiltInParent() const {
  float turn = tilt() * std::numbers::pi_v<float> / 180;
  if (turn == 0) return {};
  constexpr float k = pf::ScreenPointAspect;
  float c = std::cos(turn), s = std::sin(turn);
  pf::Affine t{c, -s * k, s / k, c, 0, 0};
  pf::Vec2 pivot = position(), moved = t.apply(pivot);
  t.tx = pivot.x - moved.x;
  t.ty = pivot.y - moved.y;
  return t;
}

void Cradle::visit(pf::DrawList& list, const pf::Affine& parentWorld) {
  pf::Sprite::visit(list, parentWorld * tiltInParent());
}

pf::Handle<pf::Scene> Sleep_View::createScene() { return createSceneOf<Sleep_View>(); }

pf::Handle<Sleep_View> Sleep_View::create() { return createLayer<Sleep_View>(); }

Sleep_View::~Sleep_View() {
  if (Sleep_Particle && Sleep_Particle->parent() == this) Sleep_Particle = nullptr;
}

bool Sleep_View::init() {
  if (!Layer::init()) return false;
  which_view = ViewCode::Sleep;
  blanket_open = true;
  addSupportLayers();
  addBackground("Sleep_BG.png");
  addBed();
  addRoom();
  addBabies();
  addBlanketAndDark();
  Sad_Json_Animation();  // the baby is tired and sad from the start
  addPanel();
  addHomeAndNext();
  addThumbs();
  addProgressBar();
  startTimersAndListeners();
  return true;
}

pf::Sprite* Sleep_View::onBed(const char* picture, DesignPoint bedPoint, int z) {
  return createSprite(Bed, picture, at(bedPoint), z);
}

// The hint layer first, then the tables, the screen's name and the praise
// layer (which starts the music).
void Sleep_View::addSupportLayers() {
  pf::Handle<HintAnimation> hint = HintAnimation::create();
  addChild(hint.get(), HintZ);
  hint_layer = hint.get();
  fillSleepReactions();
  for (int i = 1; i <= ThumbCount; ++i) thumb_names[i] = Thumbs[i].name;
  announce("Sleep_View");
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  addChild(particles.get(), SupportZ);
  Sleep_Particle = particles.get();
}

// The Zs wait over the pillow, unseen until the baby sleeps.
void Sleep_View::addBed() {
  pf::Handle<Cradle> bed = Cradle::create("Sleep_BED.png", at(BedAt));
  bed->setScale(fitScale().x, fitScale().y);
  bed->setAnchorPoint(BedAnchor);
  addChild(bed.get(), 0);
  Bed = bed.get();
  pf::Handle<pf::ParticleSystem> zzzz = pf::ParticleSystem::create("zzzz.plist");
  zzzz->setPosition(at(ZzzzOnBed));
  zzzz->setScale(ZzzzScale);
  zzzz->setVisible(false);
  Bed->addChild(zzzz.get(), ZzzzZ);
  zzzz_particle = zzzz.get();
  bed_top = onBed("sleep_bed_upar.png", BedTopOnBed, BedRailZ);
}

void Sleep_View::addRoom() {
  curtain = createSprite(this, "Sleep_curtain.png", at(CurtainAt), 0);
  curtain->setScaleY(designScale().y);
  toy_in_bed = onBed("SleepView_Toythumb_1_Use.png", ToyHiddenOnBed, BedRailZ);
  toy_in_bed->setVisible(false);
  light_switch = createSprite(this, "Sleep_light_switch.png", at(SwitchAt), 0);
}

// The copy first, so that the baby lies in front of it; neither wears
// anything of the wardrobe, nor a bubble at the nose.
void Sleep_View::addBabies() {
  addCopy(Bed, "Sad", BabyOnBed, designScale(CopyScale, CopyScale), CopyTint);
  addBaby(Bed, "Sad", BabyOnBed, designScale());
}

// The dark comes after the cradle, the curtain and the cord, so that it
// darkens all of them and nothing of the panel or the bar.
void Sleep_View::addBlanketAndDark() {
  blanket = onBed("Sleep_blanket_1.png", BlanketOnBed, 0);
  dark_overlay = createSprite(this, "Sleep_LightOFF.png", at(DarkAt), 0);
  dark_overlay->setOpacity(0);
  dark_overlay->setScale(designScale(1, DarkScaleY).x, designScale(1, DarkScaleY).y);
  for (SkeletonAnimation* body : {baby_skeleton, copy_skeleton}) {
    Sleep_Particle->Hide_Common_Slots(body);
    HideSlot(body, "Nose_Bubble");
  }
}

void Sleep_View::addPanel() {
  panel = createSprite(this, "LF_Penal.png", at(PanelAt), 0);
  panel->setScale(designScale(PanelScaleX).x, designScale().y);
  page_forward = createSprite(this, "common_next.png", at(PageForwardAt), PageButtonZ);
  page_back = createSprite(this, "common_previouse.png", at(PageBackAt), PageButtonZ);
  page_back->setOpacity(InactiveButtonOpacity);
}

// The first page is shown at the fit scale that every page turn gives its
// thumbnails; the others wait at scale 0, where nothing hits them.
void Sleep_View::addThumbs() {
  for (int i = 1; i <= ThumbCount; ++i) {
    thumb_positions[i] = Thumbs[i].at;
    thumbs[i] = createSprite(this, thumb_names[i] + ".png", thumb_positions[i]);
    if (i > ThumbsOnAPage) {
      thumbs[i]->setScale(0);
    } else {
      thumbs[i]->setScale(fitScale().x, fitScale().y);
    }
  }
}

void Sleep_View::startTimersAndListeners() {
  scheduleOnce(&ActivityView::Start_Vocal, OpeningAfter);
  scheduleOnce(&ActivityView::EnableTouch, InputAfter);
  addKeyListener();
  addTouchListener();
  scheduleUpdate();
}
