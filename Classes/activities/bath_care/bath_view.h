#pragma once
// The bath (activity 1). The child soaps the baby, pours shampoo on its hair
// and rubs it in, runs the shower (which rinses the foam off and, once the
// body has been soaped, the dirt too), drains the tub and dries the water
// drops with the towel that slides in after the drain; toys from the panel
// float in the tub at any time. The steps have no fixed order: each acts
// once the ones it needs have happened. The fifteenth dried drop completes
// the bath; the bar counts the steps but does not decide the completion.
//
// One class over several files: bath_view_build.cpp (the scene), _touch (the
// three handlers and the toys), _wash (soap, shampoo, hair), _rinse (shower,
// drain, towel, completion) and _baby (the baby's own behaviour).
#include "activities/baby_activity.h"
#include "platform/scene/particles.h"
#include "toolkit/effects.h"

class HintAnimation;
class ParticleSetup;

// The bath's praise and hint layers while a bath scene lives (the scene owns
// them), else nullptr.
extern ParticleSetup* Bath_Particle;
extern HintAnimation* Bath_Hint;

class Bath_View : public BabyActivityView {
 public:
  static pf::Handle<pf::Scene> createScene();
  static pf::Handle<Bath_View> create();
  Bath_View();
  ~Bath_View() override;
  bool init() override;

  bool onTouchesBegan(const pf::Touch& touch) override;
  void onTouchesMoved(const pf::Touch& touch) override;
  void onTouchesEnded(const pf::Touch& touch) override;

  // The completion, once, from the towel.
  void View_Done();
  // The drops' visibility; their falling and their opacity go on.
  void Water_Drops_Hide();
  void Water_Drops_Show();

  // What is in the finger.
  enum Tool { NoTool = 0, SoapTool = 1, ShampooBottle = 2, HairRub = 3, TowelTool = 4 };
  // The animation a tool's first use starts.
  enum StepAnimation { NoStepAnimation = 0, SoapSteps = 1, ShampooSteps = 2 };
  // Whether the next shower washes the dirt off.
  enum DirtWash { DirtStays = 0, DirtWashDue = 10, DirtWashed = 20 };

  static constexpr int DirtCount = 14;
  static constexpr int SoapBubbleCount = 70;
  static constexpr int ShampooBubbleCount = 10;
  static constexpr int DropCount = 15;
  static constexpr int ToyCount = 5;
  static constexpr int FloatingSlots = 3;

  // --- the scene (tables are numbered from 1) -----------------------------------
  pf::Sprite* tub_back = nullptr;
  pf::Sprite* tub_water = nullptr;
  pf::Sprite* tub_water_top = nullptr;  // opacity 255: water in the tub
  pf::Sprite* tub_front = nullptr;
  pf::Sprite* tap_overlay = nullptr;
  pf::Sprite* decoration = nullptr;
  pf::Sprite* shower_head = nullptr;
  pf::Sprite* shower_shadow = nullptr;
  pf::ParticleSystem* tap_water_particle = nullptr;
  pf::ParticleSystem* shower_particle = nullptr;
  pf::ParticleSystem* tub_bubbles_particle = nullptr;
  pf::ParticleSystem* soap_foam_particle = nullptr;  // rides on the soap
  pf::Sprite* soap_tool = nullptr;
  pf::Sprite* spare_soap = nullptr;  // hidden
  pf::Sprite* rub_probe = nullptr;   // never shown: the hit box of the soap and towel rubs
  pf::Sprite* shampoo_bottle = nullptr;
  pf::Sprite* shampoo_drops[FloatingSlots + 1] = {};
  pf::Sprite* drain_tap = nullptr;
  pf::Sprite* towel_thumb = nullptr;  // the towel at its place
  pf::Sprite* towel_tool = nullptr;   // the towel in the hand
  CarryCatchUp towel_catch_up;
  CarryCatchUp soap_catch_up;
  pf::Sprite* toy_panel = nullptr;
  pf::Sprite* toy_icons[ToyCount + 1] = {};
  pf::Sprite* floating_toys[FloatingSlots + 1] = {};
  // Riding on the baby.
  SkeletonSprite* drop_anchor = nullptr;  // never seen; the drops are its children
  SkeletonSprite* dirt_patches[DirtCount + 1] = {};
  SkeletonSprite* shampoo_blob = nullptr;
  SkeletonSprite* soap_bubbles[SoapBubbleCount + 1] = {};
  SkeletonSprite* shampoo_bubbles[ShampooBubbleCount + 1] = {};
  pf::Sprite* water_drops[DropCount + 1] = {};

  // --- the state of the steps ------------------------------------------------------
  int tool_in_hand = NoTool;
  pf::Vec2 tool_home;  // where the soap or the bottle stood when picked up
  int pending_step_animation = NoStepAnimation;
  int lathered_count = 0;
  bool next_tool_hint_done = false;  // the hint after the 65th bubble
  bool bubble_lathered = false;
  bool soap_rubbed = false;  // the soap rubbed the body during this drag
  int dirt_wash_due = DirtStays;
  bool soap_applied = false;
  bool shampoo_applied = false;
  bool shampoo_poured = false;  // on the hair, not yet rinsed
  bool hair_rubbed = false;     // the hair rub started during this drag
  int shampoo_count = 0;        // shampoo bubbles raised to full since the pour
  bool bottle_dragged = false;  // cleared when the tenth shampoo bubble is full
  bool shower_on = false;
  bool drain_blocked = false;  // soaped or poured since the shower was turned on
  bool drained = false;
  int dried_drops = 0;
  bool bath_complete = false;
  int toy_slot_turn = 0;  // floating slots filled since the last wrap (0 to 2)
  int floating_toy_numbers[FloatingSlots + 1] = {};  // toy 1 to 5, 0 while empty
  pf::SoundId toy_voice_id = -1;
  pf::SoundId soap_voice_id = -1;
  pf::SoundId shower_sound_id = -1;
  bool soap_voice_done = false;
  bool shower_voice_done = false;
  bool shampoo_voice_done = false;
  bool pour_voice_done = false;
  bool toy_voice_done = false;
  bool towel_voice_done = false;

 private:
  // The baby's reaction table (bath_view_baby.cpp).
  void fillBathReactions();

  // Build (bath_view_build.cpp).
  void addSupportLayers();
  void addBar();
  void addTub();
  void addBathBaby();
  void addFloatingToys();
  void addTapAndTowel();
  void addDirt();
  void addToyPanel();
  void addShowerAndTools();
  void addProbeAndBubbles();
  void addWaterDrops();
  void addFoam();
  void startTimersAndListeners();

  // Touch began (bath_view_touch.cpp).
  void cheerUpWhenDone();
  void tapToyPanel();
  void putToyInTub(int toy);
  bool tapFloatingToy();
  bool touchSpareSoap();
  bool layerIsIdle() const;
  bool backgroundIsIdle() const;
  void checkDrainReady();

  // Soap, shampoo and hair (bath_view_wash.cpp).
  bool pickSoap();
  void moveSoap();
  // Where the soap in the hand stands above its thumbnail's place.
  pf::Vec2 soapRaisedInHand() const;
  // Where the finger carries the soap: 40 above it.
  pf::Vec2 soapCarried() const;
  // The shampoo bottle's place at rest (bath_view_build.cpp).
  static LayerPoint shampooHome();
  void soundSoapRub();
  void latherBubbles();
  void latherBubble(int k);
  void hintNextTool();
  void releaseSoap();
  bool pickShampoo();
  void moveBottle();
  void pourShampoo();
  void dropShampoo();
  void releaseBottle();
  bool tapHair();
  void rubHair();
  void raiseShampooBubbles();
  void releaseHair();
  // A node's box as drawn, in this layer's coordinates (where touch_point is).
  pf::Rect boxInLayer(const pf::Node* node) const;

  // Shower, drain, towel and completion (bath_view_rinse.cpp).
  bool tapShower();
  void turnShowerOn();
  void rinseBaby();
  void turnShowerOff();
  bool drainTub();
  void shutShowerForGood();
  void emptyTub();
  void pickTowel();
  void moveTowel();
  // Where the finger carries the towel: 40 above it.
  pf::Vec2 towelCarried() const;
  void dryDrops();
  void dryDrop(int k);
  void completeBath();
  void releaseTowel();

  // The one line of each first time.
  void speakOnce(bool& done, const char* voice);
  void speakLater(float delay, const char* voice, float seconds);
};
