// The home room's build, its entrance and the timeline of a visit.
#include "menus/main_screen.h"

#include <cstdio>

#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "shell/create.h"
#include "shell/globals.h"
#include "shell/java_calls.h"
#include "toolkit/builders.h"
#include "toolkit/particle_setup.h"

ParticleSetup* Main_Particle = nullptr;

namespace {

constexpr int YShift = 127;
constexpr int ParticleZ = 100;
constexpr int BabyZ = 2;
constexpr int CopyZ = 0;
constexpr uint8_t CopyOpacity = 100;
constexpr int ShadowZ = -1;
constexpr float ShadowScale = 1.5f;
constexpr float SecondBabyEvery = 7.2f;  // seconds
constexpr float LayerSquash = 0.8f;
constexpr float RoomZoomFrom = 3.0f;
constexpr float RoomZoomSeconds = 0.2f;
constexpr pf::Vec2 RoomZoomTo{1.0f, 1.3f};
constexpr DesignPoint PlayBurstAt{524.17f, 152.03f};

// Room items go down by y_shift, the title and the buttons up.
enum class Shift { Down, Up, None };
using enum Shift;

// --- props ---------------------------------------------------------------------

// Items that slide in from off screen and settle (all shifted down).
struct Slide {
  int entry;
  DesignPoint from, to;
  float seconds;
  int z;
};
constexpr Slide BackItemSlides[] = {
    {1, {-100, 448}, {-17, 448}, 1.2f, 0}, {2, {584, -83}, {584, 83}, 1.2f, 0},
    {3, {698, -80}, {698, 159}, 1.2f, 0},  {4, {-100, 300}, {26, 300}, 1.3f, 1},
    {5, {-100, -392}, {26, 392}, 1.2f, 0},
};

// Items that pop up in place.
struct PopUp {
  int entry;
  DesignPoint at;
  Shift shift;
};
constexpr PopUp BackItemPops[] = {{6, {688, 330}, Down}, {7, {118, 547}, None}};
constexpr float PropPopDelay = 0.5f, PropPopSeconds = 0.6f;

// The full boxes wait 1.2 s where they stand (a move to their own place),
// then settle from scale 0.
constexpr DesignPoint FullBoxPlaces[] = {{},         {740, 429}, {741, 469}, {669, 467},
                                         {705, 449}, {771, 476}, {733, 430}, {733, 420}};
constexpr float FullBoxWait = 1.2f;

// --- buttons, title and chairs, in the order they are made ------------------------

// How a piece arrives: it pops up from scale 0 after a delay, or slides in
// at its own scale and wobbles.
struct Arrival {
  bool slides;
  float delay, seconds;
  DesignPoint to;  // of the slide
};
constexpr Arrival pops(float delay, float seconds) { return {false, delay, seconds, {}}; }
constexpr Arrival slides(float delay, float seconds, DesignPoint to) {
  return {true, delay, seconds, to};
}

struct Piece {
  pf::Sprite* MainScreen::*sprite;
  const char* picture;
  int z;
  DesignPoint at;
  Shift shift;
  Arrival arrival;
};
// The armchair slides in from off the right edge; the first baby rides in on it.
constexpr DesignPoint ArmchairFrom{1200, 250};
constexpr Arrival ArmchairArrival = slides(0.5f, 0.6f, {594, 397});
// The switches are made with their "on" pictures (see showSwitchPictures).
constexpr Piece Pieces[] = {
    {&MainScreen::play_button, "MS_play.png", 12, {233.6f, 412.16f}, Up, pops(2.0f, 0.5f)},
    {&MainScreen::music_button, "MS_sound-on.png", 0, {58, 764}, Up, pops(1.2f, 0.3f)},
    {&MainScreen::share_button, "MS_share.png", 0, {58, 664}, Up, pops(1.3f, 0.3f)},
    {&MainScreen::effects_button, "MS_vocal-on.png", 0, {58, 568}, Up, pops(1.4f, 0.3f)},
    {&MainScreen::title_board, "Ms_back.png", 0, {406, 897.37f}, Up, pops(0.3f, 0.5f)},
    {&MainScreen::title_word, "MS_my.png", 0, {412, 906}, Up, pops(0.3f, 0.5f)},
    {&MainScreen::title_plate, "MS_title-bg.png", 1, {418, 816}, Up, pops(0.3f, 0.5f)},
    {&MainScreen::chair2, "MS_chair2.png", 0, ArmchairFrom, Down, ArmchairArrival},
    {&MainScreen::chair1, "MS_chair1.png", 0, {349, 439}, Down, pops(0.5f, 0.6f)},
};
// The play button stands on its foot, a little left of its middle.
constexpr pf::Vec2 PlayButtonAnchor{0.4f, 0.0f};

// --- babies --------------------------------------------------------------------

struct Baby {
  SkeletonAnimation* MainScreen::*node;
  const char* name;
  DesignPoint from;
  DesignPoint to;
  float scale;
  int z;
  float delay, seconds;  // of the move
  bool rides_armchair;
};
constexpr float WalkSeconds = 1.2f, StandSeconds = 1.0f;
// The first baby sits in the armchair: it starts in the seat of the chair
// off screen and moves with it, so that the two arrive together.
constexpr DesignPoint ArmchairSeat{568.7f, 320.31f};
constexpr DesignPoint SeatOffScreen{ArmchairFrom.x + ArmchairSeat.x - ArmchairArrival.to.x,
                                    ArmchairFrom.y + ArmchairSeat.y - ArmchairArrival.to.y};
// The armchair's wobble grows it by a tenth about its middle, which moves
// the seat by a tenth of its offset from there; the baby in it goes along.
constexpr DesignPoint SeatAtWobble{ArmchairSeat.x + 0.1f * (ArmchairSeat.x - ArmchairArrival.to.x),
                                   ArmchairSeat.y + 0.1f * (ArmchairSeat.y - ArmchairArrival.to.y)};
// The second baby walks in from below the left corner; its copy starts 0.75
// lower.
constexpr DesignPoint FloorFrom{-150.3f, -200}, CopyFloorFrom{-150.3f, -200.75f};
constexpr DesignPoint FloorPlace{202.3f, 52.75f};
// Each copy moves before its baby.
constexpr Baby Babies[] = {
    {&MainScreen::baby3_copy, "Baby_3", SeatOffScreen, ArmchairSeat, 0.6f, CopyZ,
     ArmchairArrival.delay, ArmchairArrival.seconds, true},
    {&MainScreen::baby3_skeleton, "Baby_3", SeatOffScreen, ArmchairSeat, 0.6f, BabyZ,
     ArmchairArrival.delay, ArmchairArrival.seconds, true},
    {&MainScreen::baby2_copy, "Baby_2", CopyFloorFrom, FloorPlace, 0.7f, CopyZ, 0, WalkSeconds,
     false},
    {&MainScreen::baby2_skeleton, "Baby_2", FloorFrom, FloorPlace, 0.7f, BabyZ, 0, WalkSeconds,
     false},
};

// What each visible baby wears: one dress with its sleeves, perhaps a
// pacifier (0: none), never a diaper.
struct Outfit {
  SkeletonAnimation* MainScreen::*node;
  int dress;
  int pacifier;
};
constexpr Outfit Outfits[] = {{&MainScreen::baby2_skeleton, 5, 2},
                              {&MainScreen::baby3_skeleton, 7, 0}};

std::string numbered(const char* format, int i) {
  char text[32];
  std::snprintf(text, sizeof text, format, i);
  return text;
}

void wear(SkeletonAnimation* baby, const Outfit& outfit) {
  HideSlot(baby, "Food_Drt");
  HideSlot(baby, "Appron");
  HideSlot(baby, "Nose_Bubble");
  for (int i = 1; i <= 10; ++i) {
    if (i != outfit.dress) {
      HideSlot(baby, numbered("0%d_Dress", i));
      HideSlot(baby, numbered("0%d_L_sliv", i));
      HideSlot(baby, numbered("0%d_R_sliv", i));
    }
    HideSlot(baby, numbered("%d_diaper", i));
    if (i <= 7 && i != outfit.pacifier) HideSlot(baby, numbered("pacifiera_%d", i));
  }
  HideSlot(baby, "diaper");
}

// Scales 1.0, 1.1, 1.0 in 0.3 s each.
pf::ActionRef wobble() {
  return pf::sequence(pf::scaleTo(0.3f, 1.0f), pf::scaleTo(0.3f, 1.1f), pf::scaleTo(0.3f, 1.0f));
}
// P(d, t): wait d, grow to 1.1 in t, then wobble.
pf::ActionRef popUp(float delay, float seconds) {
  return pf::sequence(pf::delay(delay), pf::scaleTo(seconds, 1.1f), wobble());
}
// S: grow to 1.1 in 0.6 s, back to 1.0 in 0.3 s.
pf::ActionRef settle() { return pf::sequence(pf::scaleTo(0.6f, 1.1f), pf::scaleTo(0.3f, 1.0f)); }

}  // namespace

// --- making the scene ----------------------------------------------------------------

pf::Handle<pf::Scene> MainScreen::createScene() { return createSceneOf<MainScreen>(); }

pf::Handle<MainScreen> MainScreen::create() { return createLayer<MainScreen>(); }

// The global names the layer only while its room lives.
MainScreen::~MainScreen() {
  if (Main_Particle && Main_Particle->parent() == this) Main_Particle = nullptr;
}

bool MainScreen::init() {
  if (!Layer::init()) return false;
  y_shift = YShift;
  scheduleOnce(&MainScreen::showCustomPopup, 1.0f);
  pf::sound().stopAllEffects();
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  Main_Particle = particles.get();
  if (particles) addChild(particles.get(), ParticleZ);
  fillReactionTables();
  addBackground();
  addPlayBurst();
  addBabies();
  dressBabies();
  Random_Json_Animation();
  schedule(&MainScreen::Random_Json_Animation, SecondBabyEvery);
  scheduleOnce(&MainScreen::Start_Vocal, 1.0f);
  scheduleOnce(&MainScreen::baby_animation, 1.0f);
  pf::events().setEnabled(false);
  run(pf::sequence(pf::call([this] { LateRun(); })));  // on the scene's first frame
  listenForTouches();
  listenForBackKey();
  return true;
}

void MainScreen::addBackground() {
  background = addPicture("MS_bg.png", 0);
  background->setPosition(at({384, 512}));  // the window centre, not shifted
  background->setScale(designScale(RoomZoomFrom, RoomZoomFrom).x,
                       designScale(RoomZoomFrom, RoomZoomFrom).y);
}

// The room's own pictures take the scales the entrance gives them, not the
// fit scale of the builders.
pf::Sprite* MainScreen::addPicture(const std::string& file, int z) {
  pf::Handle<pf::Sprite> sprite = pf::Sprite::create(file);
  addChild(sprite.get(), z);
  return sprite.get();
}

void MainScreen::addPlayBurst() {
  pf::Handle<pf::ParticleSystem> burst = pf::ParticleSystem::create("ToolCompleteParticle.plist");
  play_burst = burst.get();
  play_burst->setPosition(roomPoint(PlayBurstAt));
  addChild(play_burst, ParticleZ);
  play_burst->stopSystem();
}

void MainScreen::addBabies() {
  for (const Baby& b : Babies) this->*b.node = addBaby(b.name, roomPoint(b.from), b.scale, b.z);
  for (SkeletonAnimation* copy : {baby3_copy, baby2_copy}) {
    copy->setOpacity(CopyOpacity);
    copy->setColor(pf::Black3B);
  }
  HideSlot(baby3_skeleton, "Food_Drt");
  baby2_shadow = createSprite(baby2_skeleton, "level_charcter_shadow.png", -5, 45, ShadowZ);
  baby2_shadow->setScale(ShadowScale);
}

SkeletonAnimation* MainScreen::addBaby(const std::string& name, LayerPoint place, float scale,
                                       int z) {
  pf::Handle<SkeletonAnimation> baby =
      SkeletonAnimation::createWithFile(name + ".json", name + ".atlas", 1.0f);
  baby->setPosition(place);
  baby->setAnimation(BodyAnimationTrack, "Idle_EB", false);
  baby->setScale(designScaleAverage() * scale);
  addChild(baby.get(), z);
  return baby.get();
}

// The copies are shadows: they hide everything that can be worn.
void MainScreen::dressBabies() {
  if (Main_Particle) {
    Main_Particle->Hide_Common_Slots(baby3_copy);
    Main_Particle->Hide_Common_Slots(baby2_copy);
  }
  for (const Outfit& outfit : Outfits) wear(this->*outfit.node, outfit);
  HideSlot(baby2_copy, "diaper");
}

void MainScreen::listenForTouches() {
  pf::Handle<pf::TouchListener> touches = pf::make<pf::TouchListener>();
  touches->began = [this](const pf::Touch& t) { return onTouchesBegan(t); };
  touches->moved = [this](const pf::Touch& t) { onTouchesMoved(t); };
  touches->ended = [this](const pf::Touch& t) { onTouchesEnded(t); };
  pf::events().add(touches.get(), this);
}

void MainScreen::listenForBackKey() {
  key_listener = pf::make<pf::KeyListener>();
  key_listener->released = [this](int key) { onKeyReleased(key); };
  pf::events().add(key_listener.get(), this);
  key_listener->setEnabled(false);
  scheduleOnce(&MainScreen::EnabledKeyBack, 1.0f);
}

LayerPoint MainScreen::roomPoint(DesignPoint p) const {
  return LayerPoint{at(p) - pf::Vec2{0, float(y_shift)}};
}

LayerPoint MainScreen::upperPoint(DesignPoint p) const {
  return LayerPoint{at(p) + pf::Vec2{0, float(y_shift)}};
}

// --- the entrance ----------------------------------------------------------------------

void MainScreen::LateRun() {
  scheduleOnce(&MainScreen::Touchenable, 1.5f);
  background->run(pf::scaleTo(RoomZoomSeconds, RoomZoomTo.x, RoomZoomTo.y));
  addProps();
  moveProps();
  addButtonsTitleAndChairs();
  walkBabiesIn();
  setScaleY(LayerSquash);
  background->setScaleY(RoomZoomTo.y);
}

void MainScreen::addProps() {
  for (int i = 1; i <= 7; ++i) {
    full_boxes[i] = addPicture(numbered("FullBox_%d.png", i), 0);
    full_boxes[i]->setScale(0);
    back_items[i] = addPicture(numbered("Ms_Back_item_%d.png", i), 0);
    back_items[i]->setScale(i >= 6 ? 0.0f : 1.0f);
  }
}

void MainScreen::moveProps() {
  for (const Slide& s : BackItemSlides) {
    pf::Sprite* item = back_items[s.entry];
    item->setPosition(roomPoint(s.from));
    if (s.z != 0) item->setLocalZOrder(s.z);
    item->run(pf::sequence(pf::moveTo(s.seconds, roomPoint(s.to)), settle()));
  }
  for (const PopUp& p : BackItemPops) {
    pf::Sprite* item = back_items[p.entry];
    item->setPosition(p.shift == Down ? roomPoint(p.at) : at(p.at));
    item->run(popUp(PropPopDelay, PropPopSeconds));
  }
  for (int i = 1; i <= 7; ++i) {
    pf::Vec2 place = roomPoint(FullBoxPlaces[i]);
    full_boxes[i]->setPosition(place);
    full_boxes[i]->run(pf::sequence(pf::moveTo(FullBoxWait, place), settle()));
  }
}

void MainScreen::addButtonsTitleAndChairs() {
  for (const Piece& p : Pieces) {
    pf::Sprite* s = this->*p.sprite = addPicture(p.picture, p.z);
    s->setPosition(p.shift == Up ? upperPoint(p.at) : roomPoint(p.at));
    const Arrival& a = p.arrival;
    if (a.slides) {
      s->setScale(designScale().x, designScale().y);
      s->run(pf::sequence(pf::delay(a.delay), pf::moveTo(a.seconds, roomPoint(a.to)), wobble()));
    } else {
      s->setScale(0);
      s->run(popUp(a.delay, a.seconds));
    }
  }
  play_button->setAnchorPoint(PlayButtonAnchor);
  showSwitchPictures();
}

// The switches show the settings as they are, which outlive a visit.
void MainScreen::showSwitchPictures() {
  if (music == 0) music_button->setPicture("MS_sound-off.png");
  if (effects == 0) effects_button->setPicture("MS_vocal-of.png");
}

void MainScreen::walkBabiesIn() {
  for (const Baby& b : Babies) {
    SkeletonAnimation* baby = this->*b.node;
    pf::Vec2 place = roomPoint(b.to);
    pf::ActionRef stand = pf::scaleTo(StandSeconds, b.scale);
    if (b.rides_armchair) {
      // along with the chair's wobble(): three 0.3 s steps to 1.0, 1.1 and 1.0
      pf::Vec2 wobbled = roomPoint(SeatAtWobble);
      stand = pf::spawn(
          stand, pf::sequence(pf::delay(0.3f), pf::moveTo(0.3f, wobbled), pf::moveTo(0.3f, place)));
    }
    pf::ActionRef move = pf::sequence(pf::moveTo(b.seconds, place), stand);
    baby->run(b.delay > 0 ? pf::sequence(pf::delay(b.delay), move) : move);
  }
}

// --- the timeline ------------------------------------------------------------------------

void MainScreen::showCustomPopup(float) {
  demoClass::KROPromotion_ShowHomeScreenPopup(true);
  demoClass::KROPromotion_ShowMoreButton();
  pf::sound().playMusic("main screen.mp3", true);
  pf::sound().setMusicVolume(music == 1 ? 1.0f : 0.0f);
}

void MainScreen::Start_Vocal(float) {
  pf::sound().stopMusic();
  pf::sound().playMusic("main screen.mp3", true);
  pf::sound().playEffect("QUENDREL.mp3");
  lockButtons(TitleVoiceSeconds);
}

void MainScreen::Touchenable(float) { pf::events().setEnabled(true); }

void MainScreen::EnabledKeyBack(float) { key_listener->setEnabled(true); }
