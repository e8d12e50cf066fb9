// The playroom as it stands when the child arrives: every thing in its place,
// the layout and the three targets drawn, their thumbnails in the panel.
#include <cstdio>
#include <string>

#include "activities/dress_sleep_lost/lost_found_view.h"
#include "activities/dress_sleep_lost/lost_found_view_layout.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "shell/globals.h"
#include "toolkit/builders.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

int a1 = 0, a2 = 0, a3 = 0;
int var1 = 1;
ParticleSetup* LF_Particle = nullptr;

namespace {

using namespace lost_layout;

std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

// An object number 1 to 43 from one 32-bit draw.
int drawObject() { return int(pf::gameRandom().next() % Lost_Found_View::ObjectCount) + 1; }

DesignPoint spotPoint(int layout, int spot) {
  if (layout == RaisedSpotLayout && spot == RaisedSpot) return RaisedSpotPoint;
  return LayoutSpots[spot];
}

}  // namespace

pf::Handle<pf::Scene> Lost_Found_View::createScene() { return createSceneOf<Lost_Found_View>(); }

pf::Handle<Lost_Found_View> Lost_Found_View::create() { return createLayer<Lost_Found_View>(); }

Lost_Found_View::~Lost_Found_View() {
  if (LF_Particle && LF_Particle->parent() == this) LF_Particle = nullptr;
}

bool Lost_Found_View::init() {
  if (!Layer::init()) return false;
  which_view = ViewCode::LostFound;
  addHintLayer();
  announce("Lost_Found_View");
  pointAtHintButton();
  addBackground("LF_Background.png");
  opening_voice = OpeningVoice;
  scheduleOnce(&ActivityView::Start_Vocal, InputAfter);
  addPanelAndButtons();
  addObjects();
  addThumbnailsAndTicks();
  standObjectsInPlace();
  Set_pos();
  drawTargets();
  showTargets();
  addPraiseLayer();
  startListeners();
  return true;
}

void Lost_Found_View::addHintLayer() {
  pf::Handle<HintAnimation> hint = HintAnimation::create();
  addChild(hint.get(), HintLayerZ);
  hint_layer = hint.get();
}

// The tap hand shows over the hint button once input comes on, and pulses
// there until the hint is used or the last thing is found.
void Lost_Found_View::pointAtHintButton() {
  hint_layer->ShowTapHintHand(at(TapHandAt), 0, InputAfter);
}

void Lost_Found_View::addPanelAndButtons() {
  thumb_panel = createSprite(this, "LF_Penal.png", at(PanelAt), 0);
  hint_button = createSprite(this, "LF_Hint_Button.png", at(HintButtonAt), ButtonZ);
  addHomeAndNext(HomeButtonAt, HintButtonAt);
  box_1 = createSprite(this, "LF_Box1.png", at(Box1At), Box1Z);
  box_2 = createSprite(this, "LF_Box2.png", at(Box2At), Box2Z);
}

// In number order, so that among equal z a higher number is drawn on top.
void Lost_Found_View::addObjects() {
  for (int n = 1; n <= ObjectCount; ++n)
    lost_objects[n] =
        createSprite(this, numbered("Lost_Found_Use_%d.png", n), ParkedPosition, ObjectZ);
}

void Lost_Found_View::addThumbnailsAndTicks() {
  for (int n = 1; n <= ObjectCount; ++n)
    panel_thumbs[n] =
        createSprite(this, numbered("Lost_Found_Penal_Thumb_%d.png", n), ParkedPosition, ThumbZ);
  for (int k = 1; k <= TargetCount; ++k) {
    found_ticks[k] = createSprite(this, "LF_Right_Tick.png", ParkedPosition, TickZ);
    found_ticks[k]->setScale(0);
  }
}

void Lost_Found_View::standObjectsInPlace() {
  for (const Place& place : FixedObjectPlaces)
    lost_objects[place.object]->setPosition(at(place.at));
  for (const Depth& depth : DepthChanges) lost_objects[depth.object]->setLocalZOrder(depth.z);
}

// One draw; the low two bits choose, so the four are equally likely.
void Lost_Found_View::Set_pos() { standOnSpots(int(pf::gameRandom().next() % LayoutCount) + 1); }

void Lost_Found_View::standOnSpots(int layout) {
  if (layout < 1 || layout > LayoutCount) return;
  for (int spot = 1; spot <= SpotCount; ++spot)
    lost_objects[ObjectLayouts[layout][spot]]->setPosition(at(spotPoint(layout, spot)));
}

// A repeat of a target already drawn is dropped and drawn again, silently.
void Lost_Found_View::drawTargets() {
  a1 = drawObject();
  do a2 = drawObject();
  while (a2 == a1);
  do a3 = drawObject();
  while (a3 == a1 || a3 == a2);
}

// The other forty thumbnails stay parked.
void Lost_Found_View::showTargets() {
  const int targets[TargetCount + 1] = {0, a1, a2, a3};
  for (int k = 1; k <= TargetCount; ++k) {
    panel_thumbs[targets[k]]->setPosition(at(TargetPlaces[k]));
    found_ticks[k]->setPosition(at(TargetPlaces[k]));
  }
  pf::log("a1=%d, a2=%d, a3=%d", a1, a2, a3);
}

// Made after which_view is set, so that it praises with this scene's phrases;
// it starts the level music.
void Lost_Found_View::addPraiseLayer() {
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  addChild(particles.get(), ParticleZ);
  LF_Particle = particles.get();
}

void Lost_Found_View::startListeners() {
  addKeyListener(InputAfter);
  addTouchListener();
  DisableTouch();
  scheduleOnce(&ActivityView::EnableTouch, InputAfter);
}
