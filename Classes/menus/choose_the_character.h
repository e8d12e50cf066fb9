#pragma once
// The choice scene: a room with four babies, two of whom show a need in a
// thought cloud. Tapping one of those two starts the need's activity with
// that baby; the back button and the back key lead home. The scene is made
// anew on every visit and draws its two needs while it is built.
#include <string>

#include "platform/scene/events.h"
#include "platform/scene/sound.h"
#include "platform/scene/sprite.h"
#include "toolkit/design_frame.h"
#include "toolkit/skeleton_animation.h"

class ParticleSetup;

// The scene's praise and particle layer while a choice scene lives (the scene
// owns it), else nullptr.
extern ParticleSetup* CharScreen_Particle;
// The need draw of the last choice scene built: the pair of babies (1 to 6),
// the first baby's need (1 to 3) and the second baby's (4 to 6).
extern int rndmPopup;
extern int whichPopup1;
extern int whichPopup2;

class ChooseTheCharacter : public pf::Layer {
 public:
  // Entries 1 to N, so that an index is the number the game gives the thing.
  template <class T, int N>
  struct NumberedFromOne {
    T entries[N + 1]{};
    T& operator[](int i) { return entries[i]; }
    const T& operator[](int i) const { return entries[i]; }
    static constexpr int size() { return N; }
  };

  static pf::Handle<pf::Scene> createScene();
  // nullptr when the layer cannot be set up.
  static pf::Handle<ChooseTheCharacter> create();
  ~ChooseTheCharacter() override;
  bool init() override;

  // Only the back key acts, from 1.0 s after the scene enters: at once home.
  virtual void onKeyReleased(int keyCode);
  // Always claims the touch.
  virtual bool onTouchesBegan(const pf::Touch& touch);
  virtual void onTouchesMoved(const pf::Touch& touch);
  virtual void onTouchesEnded(const pf::Touch& touch);

  void EnabledKeyBack(float = 0);
  void DisableKeyBack();

  // One draw of the game's random source: 0 to count - 1, from the low bits
  // for 2, 4 or 8 choices and from the remainder otherwise.
  static int drawAmong(int count);
  // eating_select for feeding: one of the activities' meals, each as likely.
  static int drawMeal();

  // Needs and the ways out (choose_the_character_needs.cpp).
  void genPopup();
  void redirToView(float);
  void Main_redirect(float);
  void Show_MoreApp(float);

  // The babies' cycles (choose_the_character_babies.cpp): idle variety on
  // each baby's own timer, reactions of the babies without a cloud.
  void playAnimation1(float);
  void playAnimation2(float);
  void playAnimation3(float);
  void playAnimation4(float);
  // Seconds of the named animation in that baby's skeleton data; 0 if none.
  float getAnimationDuration1(const std::string& name);
  float getAnimationDuration2(const std::string& name);
  float getAnimationDuration3(const std::string& name);
  float getAnimationDuration4(const std::string& name);
  void Baby1_Animation(float = 0);
  void Baby2_Animation(float = 0);
  void Baby3_Animation(float = 0);
  void Baby4_Animation(float = 0);
  void Idle_After_Play(SkeletonAnimation* skeleton);

  // Babies 1 to 4 are the skeletons "Baby", "Baby_2", "Baby_3", "Baby_4".
  NumberedFromOne<SkeletonAnimation*, 4> babies;
  NumberedFromOne<pf::Sprite*, 4> shadows;
  NumberedFromOne<pf::Sprite*, 6> floor_toys;  // "Toy_%d.png"
  pf::Handle<pf::KeyListener> key_listener;
  NumberedFromOne<std::string, 10> reaction_animations;
  NumberedFromOne<std::string, 10> reaction_sounds;
  NumberedFromOne<int, 4> idle_counts;  // idle turns played by each baby
  pf::Sprite* background = nullptr;
  pf::Sprite* title = nullptr;
  pf::Sprite* back_button = nullptr;
  pf::Sprite* pillow = nullptr;
  pf::Sprite* full_box = nullptr;  // back of the toy box
  pf::Sprite* toy4 = nullptr;
  pf::Sprite* toy5 = nullptr;
  pf::Sprite* toy3 = nullptr;
  pf::Sprite* half_box = nullptr;  // front of the toy box
  pf::Sprite* toy12 = nullptr;
  // Cloud k floats above baby k; a shown cloud's tag is its need.
  NumberedFromOne<pf::Sprite*, 4> clouds;
  NumberedFromOne<LayerPoint, 4> cloud_positions;
  int chosen_baby = 0;            // 0 until a baby with a cloud is tapped
  pf::SoundId cry_sound_id = -1;  // -1: no cry started
  LayerPoint touch_point;         // the current touch in the layer's coordinates
  pf::Handle<pf::TouchListener> touch_listener;

 private:
  // Build steps.
  void listenForBackKey();
  void fillReactions();
  void addParticleLayer();
  void addRoom();
  void addBaby(int baby);
  void addShadows();
  void addToyBox();
  void addClouds();
  void addFloorToys();
  void listenForTouches();
  pf::Sprite* addPicture(const std::string& file, pf::Vec2 layerPoint, int z);

  // The need draw.
  void startCrying(int baby);
  void showNeed(int baby, int need);
  void startReactions();
  bool cries(int baby) const;

  // What a touch does.
  void storeTouch(const pf::Touch& touch);
  void tapBabyWithCloud();
  void chooseBaby(int baby);
  bool tapBackButton();
  void tapToy();
  void leaveForActivity(int need);
  void stayForMissingActivity();

  // The cycles of one baby.
  void startIdleVariety(int baby);
  void stopIdleVariety(int baby);
  void scheduleReaction(int baby);
  void playIdleVariety(int baby);
  void react(int baby);
  float animationDuration(int baby, const std::string& name);
};
