#pragma once
// The care scene (activity 2). The baby sits sad with a runny nose, ten red
// spots and a full diaper, and cries every 8 s. The child wipes the nose with
// the tissue, taps the tube (cream flies onto every spot) and rubs each spot
// clean, picks a diaper from the bar below (two pages of five) and, once
// the other three are done, brushes the teeth; the last brushing move
// completes the scene. The two toys can be tapped at any time.
//
// One class over several files: care_view_build.cpp (the scene), _touch
// (the three handlers, the toys and the way out), _nose, _spots, _diapers,
// _teeth (with the completion) and _baby (the baby's own behaviour).
#include "activities/baby_activity.h"
#include "platform/scene/particles.h"
#include "toolkit/effects.h"

class HintAnimation;
class ParticleSetup;

// The care scene's praise and hint layers while a care scene lives (the
// scene owns them), else nullptr.
extern ParticleSetup* Care_Particle;
extern HintAnimation* Care_Hint;

class Care_View : public BabyActivityView {
 public:
  static pf::Handle<pf::Scene> createScene();
  static pf::Handle<Care_View> create();
  Care_View();
  ~Care_View() override;
  bool init() override;

  bool onTouchesBegan(const pf::Touch& touch) override;
  void onTouchesMoved(const pf::Touch& touch) override;
  void onTouchesEnded(const pf::Touch& touch) override;

  // --- the baby (care_view_baby.cpp) ------------------------------------------------
  // A reaction also ends the sad refill; crying too.
  void Random_Json_Animation(float dt = 0) override;
  void Cry_Animation_Play(float dt = 0) override;
  // Starts the short sad queue again on both once the baby's queue is down
  // to its last entry (or empty), after stopping the cry heard.
  void Sad_Play(float = 0);
  // Input back on; a touch whose lift came while it was off has ended, so
  // the eyes rest again.
  void EnableTouch(float dt = 0) override;
  // The eyes take their origins once per touch, at its first call.
  void Eye_Rotation_Began();
  void Eye_Rotation_Move();
  void Eye_Rotation_End();
  // A diaper card's pop: to 0.6 of the fit scale and back to 0.7 of it.
  void ScaleInOutEffecOnce(pf::Node* node);

  // What is in the finger.
  enum Tool { NoTool = 0, TissueTool = 1, BrushTool = 2 };

  static constexpr int SpotCount = 10;
  static constexpr int DiaperCount = 10;
  static constexpr int DiapersOnAPage = 5;
  static constexpr int ToyCount = 2;
  static constexpr int TeethDone = 120;  // the brushing count that completes

  // --- the scene (tables are numbered from 1) ----------------------------------------
  int brush_armed = 0;  // 1: the mouth is open for the brush (the last task before the teeth)
  pf::Sprite* diaper_bar = nullptr;
  pf::Sprite* diaper_page_next = nullptr;
  pf::Sprite* diaper_page_previous = nullptr;
  pf::Sprite* diaper_thumbs[DiaperCount + 1] = {};
  SkeletonSprite* nose_bubble = nullptr;
  pf::Sprite* tools_shelf = nullptr;
  pf::Sprite* tissue_thumb = nullptr;
  pf::Sprite* tissue_in_hand = nullptr;
  pf::Sprite* brush_tool = nullptr;
  pf::Sprite* brush_in_hand = nullptr;
  CarryCatchUp brush_catch_up;
  pf::Sprite* brush_hit_box = nullptr;  // never seen: what meets the mouth;
                                        // runs the brushing sound's cool-down
  pf::Sprite* hint_hand = nullptr;      // the scene's own demonstrations
  bool nose_done = false;
  bool spots_done = false;
  pf::Sprite* ointment_tube = nullptr;  // 255 until tapped, then 254
  pf::Sprite* toy_sprites[ToyCount + 1] = {};
  SkeletonSprite* spot_creams[SpotCount + 1] = {};
  SkeletonSprite* spot_sprites[SpotCount + 1] = {};
  pf::Sprite* cream_blobs[SpotCount + 1] = {};  // then the spots' rubbing areas
  LayerPoint spot_positions[SpotCount + 1] = {};
  const char* spot_bones[SpotCount + 1] = {};
  pf::ParticleSystem* smell_particles[2] = {};
  pf::ParticleSystem* brush_bubbles = nullptr;
  int tool_in_hand = NoTool;
  int clean_teeth = 0;
  int spots_rubbed = 0;
  bool wipe_voice_done = false;
  bool brush_voice_done = false;
  bool ointment_voice_done = false;
  pf::SoundId toy_voice_id = -1;
  bool teeth_done = false;
  bool diaper_done = false;
  bool diaper_voice_done = false;
  int eye_active = 0;  // 1 while a touch is followed

 private:
  // Build (care_view_build.cpp).
  void addSupportLayers();
  void addBabies();
  void addDiaperBar();
  void addToys();
  void addSpots();
  void chooseSpotPositions();
  void addToolsShelf();
  void addHandAndParticles();
  void addNoseBubble();
  void slideToolsIn();
  void showOpeningDemonstration();
  void startTimersAndListeners();

  // Touch (care_view_touch.cpp).
  void tapToys();
  void tapToy(int toy);
  void pickTool();
  bool touchedAndIdle(pf::Sprite* sprite) const;
  bool backgroundIsIdle() const;
  bool tasksBeforeTeethDone() const;
  // A finished step ends a cry, heard and seen: the baby is sad again.
  void endCry();
  bool showsAnimation(const char* name) const;

  // The nose (care_view_nose.cpp).
  bool pickTissue();
  void moveTissue();
  void wipeNose();
  void rubNoseWithTissue();
  void sniffAndFeelClean(bool thenBrush);
  void releaseTissue();
  void showSecondDemonstration();

  // The ointment and the spots (care_view_spots.cpp).
  bool tapTube();
  void rubSpots();
  void rubSpot(int i);
  void spotRubbedClean();
  void allSpotsClean();

  // The diapers (care_view_diapers.cpp).
  void turnDiaperPage();
  void showDiaperPage(int page);
  void chooseDiaper();
  int diaperUnderFinger() const;
  void swingDiaper(int chosen);
  void putDiaperOn(int chosen);

  // The teeth and the completion (care_view_teeth.cpp).
  bool pickBrush();
  void leanBrush();
  pf::Vec2 brushAtMug() const;
  void moveBrush();
  void brushTeeth();
  void countBrushing();
  // When the last of the nose, the spots and the diaper is done, the baby
  // opens its mouth for the brush: the sad, crying and reaction timers end
  // and the brush pulses. True when it does; the caller sets the pose.
  bool openMouthWhenReady();
  void startBrushingAnimation();
  bool showsBrushing() const;
  void releaseBrush();
  void completeCare();

  // One sentence the first time only.
  void speakOnce(bool& done, const char* voice);
  void fillCareReactions();
};
