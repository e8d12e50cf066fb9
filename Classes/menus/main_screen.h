#pragma once
// The home room: a nursery whose props, two babies, title and buttons arrive
// on a timed entrance each time the scene is made. Its buttons switch the
// music and the sound effects, share a screenshot of the room, speak the
// title and lead to the choice scene; the back key never leaves it.
//
// The build (main_screen.cpp) arms everything; the touch handlers, buttons
// and the way out live in main_screen_buttons.cpp, the babies' own life in
// main_screen_babies.cpp.
#include <array>
#include <string>

#include "platform/scene/events.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"
#include "platform/system/image.h"
#include "toolkit/design_frame.h"
#include "toolkit/skeleton_animation.h"

class ParticleSetup;

// The home room's praise and particle layer while a home room lives (the
// scene owns it), else nullptr.
extern ParticleSetup* Main_Particle;

class MainScreen : public pf::Layer {
 public:
  static pf::Handle<pf::Scene> createScene();
  // nullptr when the layer cannot be set up.
  static pf::Handle<MainScreen> create();
  ~MainScreen() override;

  bool init() override;
  // Only the back key acts, and it never leaves the home room.
  virtual void onKeyReleased(int keyCode);
  virtual bool onTouchesBegan(const pf::Touch& touch);
  virtual void onTouchesEnded(const pf::Touch& touch);
  virtual void onTouchesMoved(const pf::Touch& touch);

  // Timeline of a visit, in seconds from the scene's first frame.
  void LateRun();               // 0: the entrance
  void showCustomPopup(float);  // 1.0: promotion, home music
  void Start_Vocal(float);      // 1.0: the spoken title, and the buttons' first lock
  void EnabledKeyBack(float);   // 1.0
  void Touchenable(float);      // 1.5
  void Baby_opacity(float);     // the first baby is ready again after a tap
  void showmore(float);         // the more-games button comes back after a share
  void navigate(float);         // to the choice scene, 0.5 s after play

  // The babies' own life (main_screen_babies.cpp).
  void Random_Json_Animation(float = 0);  // the second baby, every 7.2 s
  void Idle_After_Play();
  void baby_animation(float = 0);  // the first baby: each reaction arms the next

  // A button acts only while the background runs no action: each lock is a
  // delay run on it.
  bool buttonsLocked() const;

  SkeletonAnimation* baby3_skeleton = nullptr;
  SkeletonAnimation* baby3_copy = nullptr;  // black, behind the baby
  SkeletonAnimation* baby2_skeleton = nullptr;
  SkeletonAnimation* baby2_copy = nullptr;
  pf::Sprite* baby2_shadow = nullptr;

  int left_right_animation = 0;  // the second baby's draws since its last wide draw
  int seq_animation_play = 0;    // the second baby's last reaction, 1 to 10
  std::string reaction_animations[30];
  std::string reaction_sounds[30];
  float baby3_reaction_time = 0;  // seconds from one reaction of the first baby to the next

  pf::Handle<pf::KeyListener> key_listener;

  // Design units: room items sit this much lower than their design y, the
  // title and the buttons this much higher.
  int y_shift = 0;

  pf::Sprite* background = nullptr;
  pf::Sprite* play_button = nullptr;
  pf::Sprite* share_button = nullptr;
  pf::Sprite* music_button = nullptr;
  pf::Sprite* effects_button = nullptr;
  pf::Sprite* title_plate = nullptr;  // the part of the title that answers a tap
  pf::Sprite* title_word = nullptr;
  pf::Sprite* title_board = nullptr;
  pf::Sprite* chair1 = nullptr;
  pf::Sprite* chair2 = nullptr;
  // Entries 1 to 7, numbered as their pictures are; [0] is unused.
  std::array<pf::Sprite*, 8> back_items{};
  std::array<pf::Sprite*, 8> full_boxes{};
  pf::ParticleSystem* play_burst = nullptr;  // silent until the play tap

  LayerPoint touch_point;  // the current touch, in this layer's points

 private:
  static constexpr float TitleVoiceSeconds = 2.37f;  // the lock of the spoken title

  // Build.
  void addBackground();
  pf::Sprite* addPicture(const std::string& file, int z);
  void addPlayBurst();
  void addBabies();
  SkeletonAnimation* addBaby(const std::string& name, LayerPoint place, float scale, int z);
  void dressBabies();
  void listenForTouches();
  void listenForBackKey();
  // Entrance.
  void addProps();
  void moveProps();
  void addButtonsTitleAndChairs();
  void showSwitchPictures();
  void walkBabiesIn();
  // A point of the design frame shifted down by y_shift, or up.
  LayerPoint roomPoint(DesignPoint p) const;
  LayerPoint upperPoint(DesignPoint p) const;

  // Touches.
  void storeTouch(const pf::Touch& touch);
  void tapFirstBaby();
  void tapButtons();
  void shareRoom();
  void switchEffects();
  void switchMusic();
  void pressPlay();
  void sayTitle();
  void lockButtons(float seconds);
  bool saveScreenshot();
  bool captureRoom(pf::Image& image);
  void showButtons(bool visible);

  // Babies.
  void fillReactionTables();
  int drawSecondBabyReaction();
  void maybeLaughLater(int index);
};
