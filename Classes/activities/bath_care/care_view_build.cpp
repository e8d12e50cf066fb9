// The care scene as it stands when the child arrives: a sad baby with its
// grey copy behind, the spots, the nose and the full diaper; the tools slide
// onto the shelf and a hand shows the tissue's way to the face.
#include <cstdio>

#include "activities/bath_care/care_view.h"
#include "activities/bath_care/care_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "shell/globals.h"
#include "toolkit/builders.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/timed_actions.h"

ParticleSetup* Care_Particle = nullptr;
HintAnimation* Care_Hint = nullptr;

namespace {

constexpr int SupportZ = 100;
constexpr int InHandZ = 10;
constexpr int HitBoxZ = -10;  // under the background
constexpr float CrySeconds = 8.0f;
constexpr float InputAfter = 3.0f;

}  // namespace

pf::Handle<pf::Scene> Care_View::createScene() { return createSceneOf<Care_View>(); }

pf::Handle<Care_View> Care_View::create() { return createLayer<Care_View>(); }

Care_View::~Care_View() {
  if (Care_Particle && Care_Particle->parent() == this) Care_Particle = nullptr;
  if (Care_Hint && Care_Hint->parent() == this) Care_Hint = nullptr;
}

bool Care_View::init() {
  if (!Layer::init()) return false;
  fillCareReactions();
  addSupportLayers();
  announce("Care_View");
  addBackground("CareView_BG.png");
  addBabies();
  addDiaperBar();
  addToys();
  addSpots();
  addToolsShelf();
  addHandAndParticles();
  addHomeAndNext();
  addNoseBubble();
  readAhead({"CareView_Tube_Open.png"});
  Care_Particle->Hide_Common_Slots(baby_skeleton);
  Care_Particle->Hide_Common_Slots(copy_skeleton);
  PrintAllSlots(baby_skeleton);
  slideToolsIn();
  showOpeningDemonstration();
  startTimersAndListeners();
  return true;
}

// The praise layer reads which_view as it is made.
void Care_View::addSupportLayers() {
  which_view = ViewCode::Care;
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  addChild(particles.get(), SupportZ);
  Care_Particle = particles.get();
  Care_Hint = addSquashedHint(SupportZ);
}

// The copy first, so that the baby is drawn over it.
void Care_View::addBabies() {
  using care_layout::CopyLarger;
  addCopy(this, "Sad", care_layout::BabyAt, fitScale(CopyLarger), care_layout::CopyGrey);
  addBaby(this, "Sad", care_layout::BabyAt, fitScale());
}

// The bar, its page buttons and the progress bar above; page 2's cards wait
// at page 1's places, at scale 0.
void Care_View::addDiaperBar() {
  diaper_bar = place("LF_Penal.png", care_layout::DiaperBarAt, 0);
  diaper_bar->setScale(designScale(care_layout::DiaperBarScaleX).x, designScale().y);
  diaper_page_next = place("common_next.png", care_layout::PageNextAt, 1);
  diaper_page_previous = place("common_previouse.png", care_layout::PagePreviousAt, 1);
  diaper_page_previous->setOpacity(care_layout::InactiveButtonOpacity);
  addProgressBar();
  char picture[32];
  for (int i = 1; i <= DiaperCount; ++i) {
    std::snprintf(picture, sizeof picture, "diaper_thumb_%d.png", i);
    bool firstOnPage = i == 1 || i == DiapersOnAPage + 1;
    pf::Vec2 spot = firstOnPage ? at(care_layout::FirstDiaperAt)
                                : diaper_thumbs[i - 1]->position() +
                                      pf::Vec2{atX(care_layout::DiaperSpacing), 0};
    diaper_thumbs[i] = createSprite(this, picture, spot);
    diaper_thumbs[i]->setScale(i <= DiapersOnAPage ? care_layout::DiaperScale : 0);
  }
}

void Care_View::addToys() {
  char picture[32];
  for (int i = 1; i <= ToyCount; ++i) {
    std::snprintf(picture, sizeof picture, "CareView_Toys_%d.png", i);
    toy_sprites[i] = place(picture, care_layout::ToyAt[i], care_layout::ToyZ);
  }
}

// Each spot has a blob that waits in the tube, unseen, and the cream on the
// spot, which follows the bone but does not turn with it.
void Care_View::addSpots() {
  chooseSpotPositions();
  for (int i = 1; i <= SpotCount; ++i) {
    const care_layout::Spot& spot = care_layout::Spots[i];
    spot_bones[i] = spot.bone;
    cream_blobs[i] = place("CareView_Body_Dirt.png", care_layout::CreamBlobsStart, InHandZ);
    cream_blobs[i]->setScale(0);
    spot_sprites[i] = ride("careView_warts.png", spot.bone, spot.offset);
    spot_creams[i] = ride("CareView_Body_Dirt.png", spot.bone, spot.offset);
    spot_creams[i]->setOpacity(0);
    spot_creams[i]->CanUpdateRotation(false);
  }
}

// Read once: a banner that squashes the scene later does not move them.
void Care_View::chooseSpotPositions() {
  pf::Scene* running = pf::sceneManager().runningScene();
  bool squashed = running && running->scaleY() < 1;
  for (int i = 1; i <= SpotCount; ++i) {
    const care_layout::Spot& spot = care_layout::Spots[i];
    float lift = squashed ? spot.squashed_lift : 1;
    spot_positions[i] = lowered(at({spot.x, spot.y}), double(lift));
  }
}

void Care_View::addToolsShelf() {
  using care_layout::OffShelf;
  tools_shelf = place("CareView_Tools.png", care_layout::ToolsShelfAt, 0);
  DesignPoint tissue = care_layout::TissueSlide.on_shelf;
  tissue_thumb = place("Eating_tissue_thumb.png", {tissue.x + OffShelf, tissue.y}, 0);
  tissue_thumb->setFlippedX(true);
  tissue_thumb->setScale(designScaleAverage() * care_layout::TissueThumbScale);
  tissue_in_hand = createSprite(this, "Eating_tissue_use.png", ParkedPosition, InHandZ);
  DesignPoint brush = care_layout::BrushSlide.on_shelf;
  brush_tool = place("CareView_Brush.png", {brush.x + OffShelf, brush.y}, 2);
  brush_in_hand = createSprite(this, "CareView_Brush_Paste_Use.png", ParkedPosition, InHandZ);
  DesignPoint tube = care_layout::TubeSlide.on_shelf;
  ointment_tube = place("CareView_Tube.png", {tube.x + OffShelf, tube.y}, 2);
  brush_hit_box = createSprite(this, "LF_BabyButton.png", ParkedPosition, HitBoxZ);
  brush_hit_box->setScale(care_layout::BrushHitBoxScale);
}

void Care_View::addHandAndParticles() {
  DesignPoint tissue = care_layout::TissueSlide.on_shelf;
  hint_hand = place("Common_Indication_Hand.png", {tissue.x + care_layout::OffShelf, tissue.y}, 0);
  brush_bubbles = addParticles(this, "brush_bubble_Particle.plist",
                               lowered(at(care_layout::BrushFoamAt)), care_layout::BrushFoamZ,
                               designScaleAverage() * care_layout::BrushFoamScale, false);
  for (int i = 0; i < 2; ++i) {
    smell_particles[i] =
        addParticles(this, "Baby_Poopy_Smell_Particle.plist", at(care_layout::SmellAt[i]), InHandZ,
                     designScaleAverage(), true);
  }
}

// The skeleton's own drip stays too: the wipe fades it out.
void Care_View::addNoseBubble() {
  nose_bubble = ride("Playarea_Nose_Bubble.png", care_layout::NoseBone, {0, 0});
}

void Care_View::slideToolsIn() {
  const std::pair<pf::Sprite*, care_layout::ToolSlide> tools[] = {
      {tissue_thumb, care_layout::TissueSlide},
      {brush_tool, care_layout::BrushSlide},
      {ointment_tube, care_layout::TubeSlide}};
  for (const auto& [tool, slide] : tools) {
    tool->run(pf::sequence(pf::delay(slide.delay),
                           pf::spawn(pf::moveTo(care_layout::SlideSeconds, at(slide.on_shelf)),
                                     SoundAction::create("Tool Entry & Exit.mp3", 0.2f, 0))));
  }
}

// From the tissue on the shelf to the face, twice, then off screen for good.
void Care_View::showOpeningDemonstration() {
  pf::Vec2 shelf = at({723, 534}), face = at({397, 383});
  hint_hand->run(pf::sequence(pf::moveTo(1.0f, shelf), pf::moveTo(1.0f, face),
                              pf::moveTo(0.000001f, shelf), pf::moveTo(1.5f, face),
                              pf::moveTo(0.0001f, at({1500, 383}))));
}

// The baby is sad from the first frame and cries every 8 s; no reaction
// cycle runs until the tasks cheer it up.
void Care_View::startTimersAndListeners() {
  scheduleOnce(&Care_View::Sad_Play, 0);
  schedule(&BabyActivityView::Cry_Animation_Play, CrySeconds);
  opening_voice = "Baby need some pamoering,Can you help the baby.mp3";
  scheduleOnce(&ActivityView::Start_Vocal, 1.0f);
  scheduleOnce(&ActivityView::EnableTouch, InputAfter);
  addKeyListener();
  addTouchListener();
}
