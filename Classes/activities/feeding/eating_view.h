#pragma once
// Feeding (activity 4). One of three meals, drawn by the choice scene into
// eating_select, and then, after every meal, the same face wipe:
//  1 fruit: a fruit is chosen on the panel, cut on a board that opens over
//    the scene (Fruite_View) and laid on the plate; the child carries the
//    pieces one by one to the baby's mouth;
//  2 milk: powder and water into the bottle, the cap on, shaking, drinking;
//  3 cereal: three pours into the bowl, stirring and eight spoonfuls.
// Each bite or sip smears the baby's face ("Food_Drt"); the tissue that
// comes after the meal wipes it off, and the clean face completes.
//
// One class over several files, each meal with its own state: _frame (the
// scene, the handlers, the ways out, the tool protocol), _baby, _wipe,
// _fruit, _milk, _cereal and _spoon.
//
// The tool protocol: `which_tool` names what is in the finger (0 nothing,
// 10 the tissue, the meal's own numbers otherwise). A touch's start picks
// (at most one thing), its moves drag and drop, its end sends home what was
// not used. A resting tool of the milk and cereal meals pulses, so it runs
// exactly one action; the pick tests count them.
#include <span>
#include <string>

#include "activities/baby_activity.h"
#include "activities/feeding/eating_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/particles.h"

class HintAnimation;
class ParticleSetup;
class Fruite_View;

// The feeding scene's praise and hint layers while it lives (the scene owns
// them), else nullptr.
extern ParticleSetup* Eating_Particle;
extern HintAnimation* Eating_Hint;
// The fruit being eaten, 1 to 7: set by the fruit panel and the cutting
// board's own panel, never reset.
extern int which_fruite;
// 1 while the cutting board owns the touches: the scene's touch starts do
// nothing.
extern int back_touch_manage;
// 1 from the choice of a fruit until its pieces lie on the plate: the baby
// reacts without sound.
extern int is_fruitpopup;
// The open cutting board (the scene owns it), else nullptr.
extern Fruite_View* Fruite_Cutting;

class Eating_Milk_Fruite_View : public BabyActivityView {
 public:
  static pf::Handle<pf::Scene> createScene();
  static pf::Handle<Eating_Milk_Fruite_View> create();
  Eating_Milk_Fruite_View();
  ~Eating_Milk_Fruite_View() override;
  bool init() override;
  void update(float dt) override;

  bool onTouchesBegan(const pf::Touch& touch) override;
  void onTouchesMoved(const pf::Touch& touch) override;
  void onTouchesEnded(const pf::Touch& touch) override;
  // Leaves once, whichever listener hears the key first (the cutting board
  // hands its back key here): the board and the scene go together.
  void onKeyReleased(int keyCode) override;

  // --- timer members (the float is unused) ----------------------------------------
  // The tissue box slides in after the meal; input comes on again.
  void Tissue_Come(float = 0);
  // Lays the cut fruit of which_fruite on the plate (once, from the board).
  void Fruite_TextureChange(float = 0);

  // --- eyes: from a touch's start to its end, every frame -----------------------------
  void eye_Rotation_Begin();
  void eye_Rotation_Move();
  void eye_Rotation_End();

  // What is in the finger (the meals' own numbers: fruit pieces 1 to 7).
  enum Tool { NoTool = 0, TissueTool = 10 };
  enum MilkTool { PowderBox = 1, WaterJug = 2, CapTool = 3, BottleTool = 4 };
  enum CerealTool {
    BabyFoodPack = 1,
    FlakesPack = 2,
    CherryBowl = 3,
    StirSpoon = 4,
    FeedSpoon = 5
  };

  static constexpr int FruitCount = eating_layout::FruitCount;
  static constexpr int MilkLayers = eating_layout::MilkLayers;
  static constexpr int FlakeCount = eating_layout::FlakeCount;

  // --- the frame -------------------------------------------------------------------------
  float drt_opacity = 0;  // alpha of "Food_Drt"
  bool eye_tracking = false;
  int eye_active = 0;
  pf::Sprite* left_decoration = nullptr;  // also plays the claps and laughs
  pf::Sprite* right_decoration = nullptr;
  pf::Sprite* shelf = nullptr;
  pf::Sprite* chair = nullptr;
  pf::Sprite* tissue_thumb = nullptr;  // the box
  pf::Sprite* tissue_in_hand = nullptr;
  int which_tool = NoTool;
  pf::SoundId eating_sound_id = -1;  // the last bite's sound (fruit and cereal)
  bool leaving = false;              // the back key has been heard

  // --- fruit ---------------------------------------------------------------------------------
  struct FruitMeal {
    pf::Layer* fruit_panel = nullptr;  // the panel and all on it; leaves for good
    pf::Sprite* panel_backdrop = nullptr;
    pf::Sprite* fruit_thumbs[FruitCount + 1] = {};
    pf::Sprite* next_page_button = nullptr;
    pf::Sprite* previous_page_button = nullptr;
    pf::Sprite* fruit_preview = nullptr;
    pf::Sprite* fruit_plate = nullptr;
    pf::Sprite* plate_pieces[FruitCount + 1] = {};  // piece i is tool i
    pf::Vec2 pick_origin;
    int eaten_pieces = 0;
    bool board_opened = false;  // one fruit, one board, a visit
    bool plate_laid = false;    // the cut fruit is laid out once
  } fruit;

  // --- milk bottle ---------------------------------------------------------------------------
  struct MilkBottle {
    pf::Layer* Milk_Layer = nullptr;  // the bottle and the tools; dragged to shake and feed
    std::string milk_layer_names[MilkLayers + 1];
    pf::Sprite* milk_layers[MilkLayers + 1] = {};
    pf::Sprite* milk_box = nullptr;
    pf::Sprite* water_jug = nullptr;
    pf::Sprite* jug_pour = nullptr;
    pf::Sprite* water_flow = nullptr;
    pf::ProgressBar* water_level = nullptr;
    pf::Sprite* cap_shadow = nullptr;
    pf::Vec2 bottle_grab;  // the finger less the cap's place on screen, at the pick
    bool milk_drinking = false;
    bool cap_voice_done = false;
    bool shake_voice_done = false;
  } milk;

  // --- cereal --------------------------------------------------------------------------------
  struct CerealBowl {
    pf::Sprite* bowl_back = nullptr;
    pf::Sprite* bowl_milk = nullptr;
    pf::Sprite* bowl_flakes = nullptr;
    pf::Sprite* bowl_cherries = nullptr;
    pf::Sprite* Food_Trim_Parts[FlakeCount + 1] = {};
    pf::Sprite* bowl_rim = nullptr;
    pf::Sprite* spoon = nullptr;
    pf::Sprite* spoon_scoop = nullptr;  // never seen: the hit shape of the spoon's bowl
    pf::Sprite* spoon_food = nullptr;   // on the spoon, shown while it is full
    pf::Sprite* baby_food_pack = nullptr;
    pf::Sprite* flakes_pack = nullptr;
    pf::Layer* cherry_layer = nullptr;
    pf::Sprite* cherry_bowl = nullptr;
    pf::Sprite* cherry_inside = nullptr;
    pf::Sprite* cherry_rim = nullptr;
    int pour_voice_done = 0;
    int tissue_flag = 0;  // scoops taken
    int inner_flakes_open = 0;
    int meal_over = 0;
    int stir_voice_done = 0;
    // The spoon's turn in the hand (upright to stir, lying to feed) is drawn
    // coming from the look it had, over the finger's first SpoonTurnTravel points
    // from turn_from: turn_lag degrees are left to go, times turn_left. So is
    // its first step from where it was picked to below the finger: place_lag,
    // times place_left.
    float turned_to = 0;
    float turn_lag = 0, turn_left = 0;
    pf::Vec2 turn_from;
    bool moved_since_pick = false;
    pf::Vec2 place_lag, picked_at;
    float place_left = 0;
  } cereal;

 private:
  // One meal's part of the build and of the three handlers.
  struct Meal {
    void (Eating_Milk_Fruite_View::*set_up)();
    bool (Eating_Milk_Fruite_View::*pick)();
    void (Eating_Milk_Fruite_View::*drag)();
    void (Eating_Milk_Fruite_View::*release)();
  };
  static const Meal Meals[];
  static int mealNumber();
  static const Meal& meal();

  // The frame (eating_view_frame.cpp).
  void addSupportLayers();
  void addRoom();
  void addBabyAndShadow();
  void addTissueAndButtons();
  void addDecorations();
  void startTimersAndListeners();
  void cheerUpWhenSad();
  bool tapHome();
  bool tapNext();
  void puffCrumbs(pf::Color4F colour);
  void setSmearAlpha(float alpha);
  void tintSmear(float r, float g, float b);
  void bodyCopyFirst(const char* first, std::initializer_list<const char*> then,
                     bool lastLoops = false);
  void followEyes(float);

  // The baby (eating_view_baby.cpp).
  void fillFeedingReactions();
  bool reactionIsSilent() override;

  // The face wipe and the completion (eating_view_wipe.cpp).
  bool pickTissue();
  void rubFace();
  void wipeSmear();
  void completeFeeding();
  float clapHands();
  void releaseTissue();
  void sendTissueHome();

  // Fruit (eating_view_fruit.cpp).
  void setUpFruit();
  void addFruitPanel();
  void addPlate();
  bool pickFruitThing();
  void dragPiece();
  void releasePiece();
  bool panelIsHome() const;
  void turnPage();
  bool tapPageButton(pf::Sprite* tapped, pf::Sprite* other, int first, int last);
  void chooseFruit();
  void openCuttingBoard();
  bool pickPiece();
  void biteFruit(pf::Sprite* piece);
  void finishFruit();

  // Milk (eating_view_milk.cpp).
  void setUpMilk();
  void addBottle();
  void addMilkTools();
  bool pickMilkTool();
  bool pickPowder();
  bool pickJug();
  bool pickCap();
  bool pickBottle();
  void dragMilkTool();
  void pourPowder();
  void tipPowderBox();
  void pourWater();
  void tipJug();
  void closeCap();
  void moveBottle();
  void shakeBottle();
  void milkReady();
  void feedBottle();
  void drinkMilk();
  void standBottleAside(float drinking);
  void releaseMilkTool();
  void sendToolHome(pf::Sprite* tool, DesignPoint home, const char* restPicture);
  void sendCapHome();
  void putBottleDown();
  void milkReArm(bool withReactions);
  pf::ActionRef idleJump(bool withSound);

  // Cereal (eating_view_cereal.cpp).
  void setUpCereal();
  void addBowl();
  void addContainers();
  bool pickCerealThing();
  bool pickContainer();
  bool containerReady(pf::Sprite* container) const;
  void takePack(pf::Sprite* pack, int tool);
  void dragCerealThing();
  void carryContainer();
  void pourContainer(int tool);
  void reactToPour(const char* reaction, std::span<const char* const> then, const char* sound);
  void pourBabyFood();
  void pourFlakes();
  void pourCherries();
  void releaseCerealThing();
  void sendContainerHome();

  // The spoon (eating_view_spoon.cpp).
  bool pickSpoon();
  void startSpoonCarry();
  static pf::Vec2 spoonInk(const pf::Sprite* spoon, pf::Vec2 pixels);
  void showSpoonInHand(pf::Vec2 ink);
  void dragSpoon();
  void turnSpoonInHand(float drawnBefore);
  void stirBowl();
  void finishStirring();
  void feedMove();
  void scoopFlake(int k);
  void biteSpoonful();
  void finishCereal();
  void releaseSpoon();
};
