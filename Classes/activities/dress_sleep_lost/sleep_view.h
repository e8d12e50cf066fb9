#pragma once
// Bedtime (activity 5). A tired baby lies crying in its cradle. The child
// switches the light off with the pull cord, pulls the blanket up, gives a
// pacifier from the panel and rocks the cradle from side to side; each of
// the three steps is a quarter of the bar and rocking fills the last
// quarter, a little with each swing. At 100 % the baby falls asleep. Every
// step can be undone (the light on again, the blanket pulled down, the
// pacifier taken out), which takes back its quarter and all the rocking.
// Toys from the panel go into the cradle at any time and rattle when
// tapped; they give no progress.
//
// One class over several files: sleep_view_build.cpp (the scene), _touch
// (the three handlers, the panel's pages and the way out), _steps (light,
// blanket, rocking, the bar and the completion), _panel (toys and
// pacifiers) and _baby (the baby, the spoken prompts and the hint).
#include "activities/baby_activity.h"
#include "platform/scene/particles.h"

class HintAnimation;
class ParticleSetup;

// The bedroom's praise layer while a sleep scene lives (the scene owns it),
// else nullptr.
extern ParticleSetup* Sleep_Particle;

// The cradle's picture, which everything in the cradle rides on. Away from
// its rest it is drawn tipped about its anchor, over the rocker's low point,
// as if it rolled there on the rocker: the turn follows its x. The tilt is in
// drawing only: its box, its children's boxes and the touches on it are
// those of the upright cradle wherever it stands.
class Cradle : public pf::Sprite {
 public:
  static pf::Handle<Cradle> create(const std::string& picture, pf::Vec2 rest);
  // Degrees, clockwise; 0 at rest.
  float tilt() const;
  // The turn that drawing puts before the cradle's own place in its parent.
  pf::Affine tiltInParent() const;
  void visit(pf::DrawList& list, const pf::Affine& parentWorld) override;

 private:
  pf::Vec2 rest_;
};

class Sleep_View : public BabyActivityView {
 public:
  static pf::Handle<pf::Scene> createScene();
  static pf::Handle<Sleep_View> create();
  Sleep_View();
  ~Sleep_View() override;
  bool init() override;
  // The end-of-steps hint and the look-around that fits the pacifier.
  void update(float dt) override;

  bool onTouchesBegan(const pf::Touch& touch) override;
  void onTouchesMoved(const pf::Touch& touch) override;
  void onTouchesEnded(const pf::Touch& touch) override;
  void onKeyReleased(int keyCode) override;

  // --- timer members (the float is unused) ----------------------------------------
  // The opening voice-over, into opening_voice_id, then a prompt every 10 s.
  void Start_Vocal(float = 0) override;
  // One spoken prompt for a step that is not done yet (rocking at the last).
  void Random_VoiceOver(float = 0);
  void Cry_Animation_Play(float = 0) override;
  // Out of sad mode for good: a reaction now and every 3 s.
  void IdleAnimation_After_Sad(float = 0);
  // The swing sound may play again.
  void cradle_enable(float = 0);
  // The baby falls asleep, from a counted rocking move at a full bar.
  void View_Done();

  static constexpr int ThumbCount = 15;  // odd: the eight toys, even: the seven pacifiers
  static constexpr int ThumbsOnAPage = 5;
  static constexpr int LastPage = 2;

  // --- the scene (tables are numbered from 1) ------------------------------------------
  HintAnimation* hint_layer = nullptr;
  Cradle* Bed = nullptr;  // the cradle: the babies, blanket, rail, toy and Zs ride on it
  pf::Sprite* bed_top = nullptr;
  pf::Sprite* blanket = nullptr;
  pf::Sprite* light_switch = nullptr;  // its opacity: LightOn or LightOff
  pf::Sprite* curtain = nullptr;
  pf::Sprite* dark_overlay = nullptr;
  pf::Sprite* toy_in_bed = nullptr;
  pf::ParticleSystem* zzzz_particle = nullptr;
  pf::Sprite* panel = nullptr;
  pf::Sprite* page_forward = nullptr;
  pf::Sprite* page_back = nullptr;
  std::string thumb_names[ThumbCount + 1];
  LayerPoint thumb_positions[ThumbCount + 1] = {};
  pf::Sprite* thumbs[ThumbCount + 1] = {};
  int page = 0;  // 0 to LastPage

  // --- the touch ------------------------------------------------------------------------
  pf::Vec2 touch_start;      // touch_point at the touch's beginning
  pf::Vec2 drag_delta;       // (0, start y - now y) of the last blanket drag
  pf::Vec2 bed_grab_offset;  // the cradle's place less the touch that grabbed it
  pf::Vec2 Blenket_MovePoint;
  bool rocking = false;       // a touch that began on the cradle goes on
  bool bed_at_limit = false;  // rocking hit a side: no blanket drag until the next touch
  int cradle_sound_lock = 0;  // 1 while the swing sound rests

  // --- the steps ------------------------------------------------------------------------
  bool blanket_open = false;  // true once built: the blanket lies open
  bool light_off = false;
  bool covered = false;
  bool pacifier_in = false;
  bool asleep = false;
  float rock_share = 0;         // percent that rocking added since the last undo
  int toy_index = 0;            // thumbnail of the toy in the cradle (odd), 0 none
  int which_PecifierApply = 0;  // thumbnail of the pacifier in the mouth (even), 0 none
  int hint_shown = 0;           // 1 while the rocking hint runs

  // --- the baby and the voice -----------------------------------------------------------
  bool is_crying = false;
  pf::SoundId opening_voice_id = -1;
  pf::SoundId prompt_sound_id = -1;
  pf::SoundId sleeping_sound_id = -1;

 protected:
  bool reactionIsSilent() override { return pacifier_in; }

 private:
  // Build (sleep_view_build.cpp).
  void addSupportLayers();
  void addBed();
  void addRoom();
  void addBabies();
  void addBlanketAndDark();
  void addPanel();
  void addThumbs();
  void startTimersAndListeners();
  pf::Sprite* onBed(const char* picture, DesignPoint bedPoint, int z);

  // Touch (sleep_view_touch.cpp).
  bool turnPageForward();
  bool turnPageBack();
  void showPage(int shown);
  bool pullLightSwitch();
  bool tapToyInBed();
  bool grabBed();
  bool touchBlanket();
  void tapThumbs();
  void releaseBed();
  pf::Vec2 touchOnBed() const;
  bool backgroundIsIdle() const;

  // The steps (sleep_view_steps.cpp).
  void switchLightOff();
  void switchLightOn();
  void putSwitchBack();
  void wiggleSwitch();
  void dragBlanket();
  void coverBaby();
  void uncoverBaby();
  void bobBlanket();
  void restInputAfterDrag();
  void rockBed();
  void countRocking();
  void addStep(bool& step);
  bool undoStep(bool& step);
  void wakeBaby();      // and reacts every 3 s
  void stopSleeping();  // the sleeping sound ends; no reaction
  void hideHint();

  // Toys and pacifiers (sleep_view_panel.cpp).
  void tapThumb(int i);
  void stillChosenThumbs();
  void tapToy(int i);
  void putToyInBed(int i);
  void tapPacifier(int i);
  void givePacifier(int i);
  void takePacifierOut();
  void showPacifier(int i, bool shown);

  // The baby (sleep_view_baby.cpp).
  void fillSleepReactions();
  void showRockingHint();
};
