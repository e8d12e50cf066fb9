// The home room's build, its entrance and the timeline of a visit.
#include "menus/main_screen.h"

#include <cstdio>

#include "menus/main_screen_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "shell/create.h"
#include "shell/globals.h"
#include "shell/java_calls.h"
#include "toolkit/builders.h"
#include "toolkit/particle_setup.h"

// Builds the home room in two stages, then runs its opening timeline. init() makes the particle
// layer, background, play burst and babies, turns input off and sets the timers; LateRun(), on the
// first frame, adds the props, buttons and chairs and starts their movements and the babies' walk.
// Places come from the layout tables as design points, which roomPoint() and upperPoint() turn
// into layer points with the help of y_shift. Input comes back through Touchenable(), 1.5 s after
// LateRun(). The particle layer is shared through a global that init() fills and the destructor
// clears.
ParticleSetup* Main_Particle = nullptr;

namespace {

constexpr int ParticleZ = 100;
// Out of 255, so the black copies cover about 39 percent of what lies behind them.
constexpr uint8_t CopyOpacity = 100;
constexpr float SecondBabyEvery = 7.2f;  // seconds
constexpr float RoomZoomFrom = 3.0f;
constexpr float RoomZoomSeconds = 0.2f;
constexpr DesignPoint PlayBurstAt{524.17f, 152.03f};

using namespace home_layout;

// What each visible baby wears: one dress with its sleeves, perhaps a
// pacifier (0: none), never a diaper.
struct Outfit {
  SkeletonAnimation* MainScreen::*node;
  int dress;
  int pacifier;
};
constexpr Outfit Outfits[] = {{&MainScreen::baby2_skeleton, 5, 2},
                              {&MainScreen::baby3_skeleton, 7, 0}};

// The text is cut at 31 characters without an error; the longest name made here,
// "Ms_Back_item_7.png", takes 18.
std::string numbered(const char* format, int i) {
  char text[32];
  std::snprintf(text, sizeof text, format, i);
  return text;
}

// Works by hiding whatever the outfit does not name. For {5, 2}, dress 5 with its two sleeves and
// pacifier 2 stay visible; a pacifier of 0 never equals i, so all seven are hidden.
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
  // popUp(0.5, 0.2) would reach 1.1 after 0.7 s and rest at 1.0 after 1.6 s, since wobble() adds
  // 0.9 s. The target should start at scale 0 to seem to appear.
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
  // A new room can be built while the old one still lives, and its init() then already points the
  // global at its own layer. The parent test keeps the old room's destructor from clearing that
  // newer pointer.
  if (Main_Particle && Main_Particle->parent() == this) Main_Particle = nullptr;
}

bool MainScreen::init() {
  if (!Layer::init()) return false;
  // Must come before the build steps: roomPoint() subtracts y_shift, and addPlayBurst() and
  // addBabies() already place things through it.
  y_shift = YShift;
  scheduleOnce(&MainScreen::showCustomPopup, 1.0f);
  // The choice scene's back key leaves without stopping any sound, so a looping cry would
  // otherwise go on in this room.
  pf::sound().stopAllEffects();
  pf::Handle<ParticleSetup> particles = ParticleSetup::create();
  // Set before dressBabies(), which uses the global to strip the copies. It becomes null if the
  // layer could not be made.
  Main_Particle = particles.get();
  if (particles) addChild(particles.get(), ParticleZ);
  fillReactionTables();
  addBackground();
  addPlayBurst();
  addBabies();
  dressBabies();
  // The direct call gives the first turn during the build; the timer brings the later ones, every
  // 7.2 s.
  Random_Json_Animation();
  schedule(&MainScreen::Random_Json_Animation, SecondBabyEvery);
  scheduleOnce(&MainScreen::Start_Vocal, 1.0f);
  scheduleOnce(&MainScreen::baby_animation, 1.0f);
  // Stays off until Touchenable(). LateRun() sets that timer, so without LateRun() the room would
  // remain deaf to touches.
  pf::events().setEnabled(false);
  run(pf::sequence(pf::call([this] { LateRun(); })));  // on the scene's first frame
  listenForTouches();
  listenForBackKey();
  return true;
}

void MainScreen::addBackground() {
  background = addPicture("MS_bg.png", BackgroundZ);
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
  // Stopped as soon as it is made, so the burst stays quiet in the room until something starts it
  // again.
  play_burst->stopSystem();
}

void MainScreen::addBabies() {
  // Stores each new skeleton in the member its table row names. The lines below and dressBabies()
  // use those members, so this loop has to run first.
  for (const Baby& b : Babies) this->*b.node = addBaby(b.name, roomPoint(b.from), b.scale, b.z);
  for (SkeletonAnimation* copy : {baby3_copy, baby2_copy}) {
    copy->setOpacity(CopyOpacity);
    copy->setColor(pf::Black3B);
  }
  HideSlot(baby3_skeleton, "Food_Drt");
  baby2_shadow = createSprite(baby2_skeleton, "level_charcter_shadow.png", ShadowOffset.x,
                              ShadowOffset.y, ShadowZ);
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
  // Without a particle layer the copies keep their common slots and the build goes on.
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
  // Kept in a member, unlike the touch listener, because EnabledKeyBack() must reach it 1.0 s
  // later.
  key_listener = pf::make<pf::KeyListener>();
  key_listener->released = [this](int key) { onKeyReleased(key); };
  pf::events().add(key_listener.get(), this);
  key_listener->setEnabled(false);
  scheduleOnce(&MainScreen::EnabledKeyBack, 1.0f);
}

// With a y_shift of 40, a point that at() puts at y 500 lands at 460 here and at 540 through
// upperPoint().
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
  // Has to precede moveProps(), which uses the sprites stored here in full_boxes and back_items.
  addProps();
  moveProps();
  addButtonsTitleAndChairs();
  walkBabiesIn();
  setScaleY(LayerSquash);
  background->setScaleY(RoomZoomTo.y);
}

void MainScreen::addProps() {
  for (int i = 1; i <= 7; ++i) {
    full_boxes[i] = addPicture(numbered("FullBox_%d.png", i), PropZ);
    full_boxes[i]->setScale(0);
    back_items[i] = addPicture(numbered("Ms_Back_item_%d.png", i), PropZ);
    // Items 6 and 7 start invisible at scale 0; items 1 to 5 start at full size.
    back_items[i]->setScale(i >= 6 ? 0.0f : 1.0f);
  }
}

void MainScreen::moveProps() {
  for (const Slide& s : BackItemSlides) {
    pf::Sprite* item = back_items[s.entry];
    item->setPosition(roomPoint(s.from));
    if (s.z != PropZ) item->setLocalZOrder(s.z);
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
    // The move goes to where the box already stands, so it merely waits FullBoxWait seconds.
    // settle() then grows the box from 0 to 1.1 and back to 1.0.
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
      // The shift chosen in the table affects just the starting point; the destination goes
      // through roomPoint() in either case.
      s->run(pf::sequence(pf::delay(a.delay), pf::moveTo(a.seconds, roomPoint(a.to)), wobble()));
    } else {
      s->setScale(0);
      s->run(popUp(a.delay, a.seconds));
    }
  }
  play_button->setAnchorPoint(PlayButtonAnchor);
  // Comes after the loop because it changes pictures on button sprites that must exist by then.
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
      // The baby waits until 0.3 s, is at the wobbled seat at 0.6 s and back at 0.9 s. A change to
      // the steps of wobble() needs the same change here, or baby and chair drift apart.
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
  // With music switched off the track still runs, at volume 0.
  pf::sound().setMusicVolume(music == 1 ? 1.0f : 0.0f);
}

// Due at 1.0 s like showCustomPopup(), it starts the same track afresh, sets no volume itself, and
// locks the buttons for TitleVoiceSeconds.
void MainScreen::Start_Vocal(float) {
  pf::sound().stopMusic();
  pf::sound().playMusic("main screen.mp3", true);
  pf::sound().playEffect("QUENDREL.mp3");
  lockButtons(TitleVoiceSeconds);
}

void MainScreen::Touchenable(float) { pf::events().setEnabled(true); }

void MainScreen::EnabledKeyBack(float) { key_listener->setEnabled(true); }
