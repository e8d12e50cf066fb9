#pragma once
// Where the feeding scene puts things and what each meal says, as tables.
// Places are DesignPoints unless called raw (LayerPoints); tables of
// fruits, layers and flakes are numbered from 1, as their picture names are.
#include "platform/scene/particles.h"
#include "platform/system/geometry.h"
#include "toolkit/design_frame.h"
#include "toolkit/opacity_states.h"

namespace eating_layout {

// --- the frame ----------------------------------------------------------------------------

inline constexpr DesignPoint Chair{384, 420};
inline constexpr DesignPoint Baby{387, 139};
inline constexpr DesignPoint Shadow{387, 134};  // the black copy, 5 below the baby
inline constexpr uint8_t ShadowOpacity = 150;
inline constexpr DesignPoint Shelf{384, 140};
inline constexpr DesignPoint TissueOffScreen{-186, 236};
inline constexpr DesignPoint TissueBox{86, 236};
inline constexpr DesignPoint BarBackOffScreen{-584, 960};
inline constexpr DesignPoint BarBack{384, 960};
inline constexpr DesignPoint LeftDecoration{54, 164};
inline constexpr DesignPoint RightDecoration{728, 162};
inline constexpr float DecorationScale = 1.3f;
inline constexpr int DecorationZ = 4;
inline constexpr int TissueInHandZ = 10;
inline constexpr int SupportZ = 100;     // the praise and hint layers, the particles
inline constexpr double HintDrop = 1.2;  // the hint layer sits 1.2 tall-screen corrections lower

// What each meal says, by eating_select (entry 0 for any other value).
struct MealVoices {
  const char* opening;
  const char* wipe;
  float wipe_seconds;
  const char* closing;
};
inline constexpr MealVoices Voices[] = {
    {"", "Wipe the mouth.mp3", 1.55f, "You are great thanks for your help.mp3"},
    {"It's time to feed  the baby with some fresh fruits.mp3", "Wipe the mouth.mp3", 1.55f,
     "Fruits are babys favorite,Thank you for helping the baby.mp3"},
    {"Baby loves milk,let's make some.mp3", "Wipe the face.mp3", 1.8f,
     "Babys tummy is full,Thank you so much for your help.mp3"},
    {"It's time to feed the baby,Can you help.mp3", "Wipe the baby.mp3", 1.87f,
     "You are great thanks for your help.mp3"},
};

// --- the face wipe ---------------------------------------------------------------------------

inline constexpr DesignPoint FaceHint{375, 390};
inline constexpr DesignPoint FaceCorner{380, 450};  // the rub's rectangle, 30 by 30 layer units
inline constexpr float FaceSide = 30;
inline constexpr float TissueLift = 50;  // the tissue rides this far above the finger
inline constexpr double RubStep = 0.01;  // smear taken off by one rub move
inline constexpr float RubSoundEvery = 0.55f;
inline constexpr LayerPoint CompletionBurst{382, 399};  // raw

// --- fruit -------------------------------------------------------------------------------------

inline constexpr int FruitCount = 7;
inline constexpr int FruitPopupTag = 2000;
inline constexpr int PopupZ = 100;
// The fruit panel is a layer over the scene: the z-orders of what it holds
// (the backdrop and thumbs at 0, the page buttons, the preview) count within it.
inline constexpr int FruitPanelZ = 5;
inline constexpr int PanelButtonZ = 1;
inline constexpr uint8_t InactiveButton = 160;  // the dimmed page button's opacity
inline constexpr int PreviewZ = 5;
inline constexpr int HeldPieceZ = 10;  // piece i lies on the plate at HeldPieceZ - i

struct Fruit {
  int pieces;
  uint8_t smear[3];    // the tint of "Food_Drt", of 255
  pf::Color4F crumbs;  // the bite's particles (alpha set at the bite)
};
inline constexpr Fruit Fruits[FruitCount + 1] = {
    {},
    {5, {210, 60, 50}, {1.0f, 0, 0}},
    {6, {250, 150, 40}, {0.94f, 0.76f, 0}},
    {7, {190, 212, 80}, {0.72f, 0.8f, 0.2f}},
    {5, {250, 214, 60}, {0.9f, 0.84f, 0}},
    {5, {196, 230, 100}, {0.54f, 0.82f, 0}},
    {7, {210, 60, 50}, {0.84f, 0.25f, 0.078f}},
    {7, {250, 214, 96}, {0.94f, 0.72f, 0}},
};

// A piece on the plate; pieces past the fruit's count stay parked.
struct PiecePlace {
  DesignPoint at;
  float rotation;
  bool mirrored;
};
using PlateRow = PiecePlace[FruitCount + 1];
inline constexpr PlateRow Fan = {{},
                                 {{362, 252}, 0, false},
                                 {{323, 244}, -35, false},
                                 {{293, 228}, -60, false},
                                 {{400, 244}, 35, false},
                                 {{430, 228}, 60, false}};
inline constexpr PlateRow Rows = {{},
                                  {{275, 250}, 0, false},
                                  {{344, 230}, 0, false},
                                  {{425, 230}, 0, false},
                                  {{314, 274}, 0, false},
                                  {{383, 264}, 0, false},
                                  {{444, 262}, 0, false}};
inline constexpr PlateRow Heap = {{},
                                  {{381, 215}, 0, false},
                                  {{309, 220}, 0, false},
                                  {{433, 235}, 0, false},
                                  {{364, 241}, 0, false},
                                  {{283, 242}, 0, false},
                                  {{416, 264}, 0, false},
                                  {{335, 267}, 0, false}};
inline constexpr PlateRow Fanned = {{},
                                    {{285, 231}, 0, false},
                                    {{314, 238}, 30, false},
                                    {{337, 241}, 80, false},
                                    {{352, 235}, 104.5f, true},
                                    {{362, 243}, 288.3f, true},
                                    {{387, 241}, 333.4f, true},
                                    {{418, 234}, 0, true}};
// By fruit (fruit 4 takes the first five of the rows).
inline constexpr const PlateRow* PlateLayout[FruitCount + 1] = {nullptr, &Fan, &Rows,   &Heap,
                                                                &Rows,   &Fan, &Fanned, &Heap};

inline constexpr DesignPoint PanelBackdrop{384, 68};
inline constexpr DesignPoint FirstPageStart{170, 65};
inline constexpr DesignPoint SecondPageStart{180, 65};
inline constexpr float FirstPageStep = 140, SecondPageStep = 180;
inline constexpr int FirstPageLast = 4;
inline constexpr DesignPoint NextPage{715, 65};
inline constexpr DesignPoint PreviousPage{50, 65};
inline constexpr DesignPoint Preview{375, 250};
inline constexpr DesignPoint Plate{365, 220};
inline constexpr float PieceLift = 80;
inline constexpr DesignPoint FruitMouth{362, 395};  // 30 by 30, lowered by tall::Half
inline constexpr float FruitMouthSide = 30;
inline constexpr DesignPoint Swallowed{378, 368};   // less 40 layer units
inline constexpr DesignPoint BiteCrumbs{380, 400};  // lowered by 1.2 of the tall-screen correction
inline constexpr double SmearPerPiece = 0.15;

// --- milk bottle --------------------------------------------------------------------------------

enum MilkLayer { BottleShadow = 1, Bottle, Milk, Powder, Water, BottleTop, Cap, MilkLayers = 7 };
struct BottleLayer {
  const char* name;
  int z;
};
inline constexpr BottleLayer BottleLayers[MilkLayers + 1] = {
    {},
    {"MilkBottle_Sedow", 3},
    {"Milk_Bottel", 3},
    {"Milk_milk", 3},
    {"Milk_powder", 3},
    {"Milk_water", 3},
    {"Milk_Bottel_Uppart", 5},
    {"Milk_close", 5},
};
// The bottle's layer is over the scene: the z-orders of what it holds (the
// bottle's layers above, the water level, the tools) count within it.
inline constexpr int MilkLayerZ = 5;
inline constexpr int WaterLevelZ = 3;
inline constexpr int CapShadowZ = 4;   // in the scene, under the layer
inline constexpr int ToolZ = 7;        // the powder box and the jug; the cereal packs too
inline constexpr int PouringBoxZ = 3;  // the powder box while it pours, behind the bottle's top
inline constexpr int FlourZ = 4;
inline constexpr int WaterFlowZ = 8;
inline constexpr DesignPoint BottlePoint{252, 282};
inline constexpr LayerPoint BottleGrip{252, 285};  // raw
inline constexpr DesignPoint CapHome{406, 126};
inline constexpr DesignPoint CapShadow{406, 285 + 10};  // lowered by the tall-screen correction
inline constexpr DesignPoint ToolEntry{1050, 350};
inline constexpr DesignPoint PowderHome{656, 275};
inline constexpr DesignPoint JugHome{656, 257};
inline constexpr DesignPoint JugPour{374, 483};
inline constexpr DesignPoint WaterFlow{259, 377};
inline constexpr DesignPoint BottleHint{253, 324};
inline constexpr DesignPoint BottleMouth{240, 360};  // a 1 by 1 drop point
inline constexpr DesignRect CapPick{360, 160, 90, 100};
inline constexpr float CapSnap = 20;
inline constexpr float ShakeReach = 150;  // the layer must be farther than this from (0, 0)
// The shake: the milk starts clear (opacity 0) and each counted move adds one
// to its opacity while the powder loses one, so the milk is made at the move
// that brings it to ReadyOpacity.
inline constexpr int ShakeCount = ReadyOpacity;
// Percent of the bar per counted move: 100 / ShakeCount rounded up to a
// thousandth, so that the bar fills at the move that makes the milk.
inline constexpr float ShakeShare = float((100'000 + ShakeCount - 1) / ShakeCount) / 1000;
static_assert(ShakeShare * (ShakeCount - 1) < 100 && ShakeShare * ShakeCount >= 100,
              "the bar is full at the last counted move and not before");
// How the milk is drawn at a count. Drawn as it is, a count of 40 would be a
// sixth of the cream on a pale bottle, which looks empty until the milk is
// nearly made. So the first shakes cloud the water quickly (about three
// quarters at 40) and the rest of the shake thickens it to full cream at
// ShakeCount; the count itself stays the milk's opacity.
inline constexpr int MilkFirstShakes = 48, MilkCloud = 184;
constexpr uint8_t milkLook(uint8_t count) {
  int early = MilkFirstShakes - (count < MilkFirstShakes ? count : MilkFirstShakes);
  int first = MilkFirstShakes * MilkFirstShakes;
  return uint8_t(MilkCloud * (first - early * early) / first +
                 (ReadyOpacity - MilkCloud) * count / ShakeCount);
}
static_assert(milkLook(0) == 0 && milkLook(ShakeCount) == ReadyOpacity,
              "no milk before the shake, and the made milk drawn whole");
static_assert(milkLook(40) >= 176 && milkLook(128) > milkLook(40) && milkLook(254) < ReadyOpacity,
              "milk from the first shakes, still thickening to the end");
inline constexpr int ClapMove = 180;         // the counted move at which the baby claps
inline constexpr uint8_t ClapAt = ClapMove;  // the milk's opacity at that move
static_assert(0 < ClapMove && ClapMove < ShakeCount, "the clap comes before the milk is made");
// From this counted move on, the bottle brought to the mouth is drunk, made
// or not: the bar's whole percent at that move.
inline constexpr int FeedMove = 242;
inline constexpr float FeedFrom = float(int(FeedMove * ShakeShare));
static_assert((FeedMove - 1) * ShakeShare < FeedFrom && FeedFrom <= FeedMove * ShakeShare,
              "the bar first reaches FeedFrom at FeedMove");
static_assert(ClapMove < FeedMove && FeedMove <= ShakeCount,
              "the baby claps before it can drink, and can drink the milk once made");
inline constexpr pf::Rect FeedWindow{110, -15, 30, 30};  // the layer's place, corners of the frame
inline constexpr DesignPoint PowderPour{380, 390};
inline constexpr DesignPoint FlourAt{295, 400};  // right by tall::Sixth
inline constexpr DesignPoint JugTipped{373, 482};
inline constexpr DesignPoint OffScreenLeft{-1250, 800};
inline constexpr LayerPoint DrinkStand{350, 0};  // raw: the layer's place after the drink
inline constexpr DesignPoint HintFrom{235, 250};
inline constexpr DesignPoint ReadyHintTo{370, 405};
inline constexpr DesignPoint ReleaseHintTo{379, 417};
inline constexpr DesignPoint CapBurst{260, 364};

// --- cereal -------------------------------------------------------------------------------------

inline constexpr int FlakeCount = 8;
inline constexpr DesignPoint Bowl{384, 236};
inline constexpr DesignPoint FlakePlaces[FlakeCount + 1] = {{},         {396, 269}, {335, 269},
                                                            {365, 278}, {446, 271}, {325, 282},
                                                            {348, 295}, {396, 287}, {438, 289}};
inline constexpr int CherryLayerZ = 10;  // the cherry bowl's layer, over the scene
inline constexpr int PourFlowZ = 10;     // the milk's, the flakes' and the cherries' flows
inline constexpr int ScoopZ = -10;       // the spoonful, under the spoon
inline constexpr DesignPoint SpoonHome{270, 156};
inline constexpr DesignPoint PackHome{656, 285};
inline constexpr DesignPoint CherryHome{640, 220};
inline constexpr LayerPoint CherryLayerOffScreen{550, 700};  // raw
inline constexpr DesignPoint BowlHint{387, 298};
inline constexpr DesignPoint BowlDrop{380, 310};  // a 1 by 1 drop point
inline constexpr float PackLift = 65, CherryLift = 40;
inline constexpr float SmearColour[3] = {1.0f, 241 / 255.0f, 182 / 255.0f};

// A pour: where the container tips, how long it holds, where it flies off.
struct Pour {
  DesignPoint tip;
  float hold;
  DesignPoint away;
};
inline constexpr Pour BabyFoodPour{{480, 390}, 3.0f, {-1250, 800}};
inline constexpr Pour FlakesPour{{480, 440}, 2.5f, {-500, 600}};
inline constexpr Pour CherryPour{{460, 420}, 2.8f, {-500, 600}};
inline constexpr float TipSeconds = 0.15f, TipTurn = -60;
inline constexpr DesignPoint MilkFlowAt{400, 355};  // right by half the tall-screen correction
inline constexpr DesignPoint FlakeFlowAt{400, 400};
inline constexpr DesignPoint CherryFlowAt{410, 422};
inline constexpr float PourBurstAfter = 3.6f;

// The spoon.
inline constexpr pf::Rect StirZone{400, 364, 170, 71};  // raw, of the spoon's place, edges in
inline constexpr float StirTurn = 268.27f;
inline constexpr float StirHang = 40;  // the stirring spoon hangs this far below the finger
// Points of finger travel over which the spoon is drawn turning upright to
// stir, or lying down to feed: the long spoon's ends swing far.
inline constexpr float SpoonTurnTravel = 120;
// The middle of the spoon's ink, in pixels from its picture's middle (x
// right, y up), by the bowl and in the hand (a longer view): on the pick and
// on its last way home the spoon keeps that middle where it was.
inline constexpr pf::Vec2 SpoonInkOnThumb{4.1f, 3.6f};
inline constexpr pf::Vec2 SpoonInkInHand{21.9f, 2.3f};
inline constexpr uint8_t StirStep = 5;
inline constexpr float StirShare = 1.95f;
inline constexpr float StirSoundEvery = 2.02f;
inline constexpr DesignPoint FeedingSpoon{-70, 20};  // from the finger
inline constexpr DesignPoint FeedingScoop{-75, 20};
inline constexpr DesignPoint CerealMouth{
    362, 380};  // lowered by 1.3 of the tall-screen correction; 50 by 40
inline constexpr pf::Size CerealMouthSize{50, 40};
inline constexpr int Spoonfuls = 8;
inline constexpr int InnerFlakesFrom = 4;  // the scoop that opens flakes 1 to 4
inline constexpr int InnerFlakesLast = 4;
inline constexpr double SmearPerSpoonful = 0.125;
inline constexpr pf::Color4F SpoonCrumbs{0.95f, 0.8f, 0.2f, 0.5f};
inline constexpr DesignPoint MealOverBurst{384, 410};

}  // namespace eating_layout
