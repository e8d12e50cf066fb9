#pragma once
// Where the bath's sprites stand, their z-orders and scales, the touch areas,
// what rides on the baby and where its drops hang (the same for all four
// babies). Offsets are skeleton units from the bone; tables are numbered from
// 1, as the patches and bubbles are.
//
// This header owns every place, z-order, scale and touch area of the scene;
// the bath's exporter and mock-up read them from here. The pictures own what
// is theirs: each canvas's size in true pixels and how it is drawn.
#include "activities/bath_care/bath_view.h"

namespace bath_layout {

// --- the scene's sprites: design points and z-orders ------------------------------
struct Placed {
  DesignPoint at;
  int z;
};
inline constexpr Placed TubBack{{395, 252}, 0};
inline constexpr Placed TubWater{{395, 252}, 0};
inline constexpr Placed WaterTop{{404, 232}, 0};
inline constexpr Placed Tap{{390, 248}, 1};
inline constexpr Placed TubFront{{392, 251}, 1};
// The towel on its rail is built this far to the right, off screen, and
// slides in once the tub is drained.
inline constexpr Placed TowelOnRail{{680, 558}, 0};
inline constexpr float TowelBuiltOffBy = 1000;
inline constexpr int TowelInHandZ = 10;
inline constexpr Placed ToyPanel{{384, 68}, 2};
inline constexpr float ToyPanelScaleX = 2;  // of the design scale
inline constexpr Placed DrainTap{{107, 204}, 2};
inline constexpr Placed ShowerShadow{{396, 934}, 0};
inline constexpr Placed ShowerHead{{395, 927}, 0};
inline constexpr Placed SpareSoap{{702, 270}, 2};
inline constexpr Placed Soap{{660, 230}, 2};
// The shampoo bottle stands lowered by tall::Half from its point.
inline constexpr Placed Shampoo{{673, 367}, 2};
inline constexpr Placed Decoration{{377, 248}, 3};
inline constexpr int ToolZ = 2;     // the soap and the bottle at rest
inline constexpr int InHandZ = 30;  // and in the hand
// The soap's foam rides on the soap, behind it, at the middle of the soap's
// resting picture, at this scale of the soap's.
inline constexpr int FoamZ = -1;
inline constexpr float FoamScale = 0.5f;
inline constexpr DesignPoint BabyAt{400, 140};
inline constexpr int BarZ = 2;  // the progress bar and its back

// The toys' icons on the panel: the first at its point, each next one a step
// to the right.
inline constexpr DesignPoint FirstToyIcon{100, 70};
inline constexpr float ToyIconStep = 140;
inline constexpr int ToyIconZ = 5;
// The three slots in the water, 1 to 3: x of the slot, and the slots' y,
// lowered by tall::TwoThirds.
inline constexpr float FloatingToyX[Bath_View::FloatingSlots + 1] = {0, 234, 405, 575};
inline constexpr float FloatingToyY = 320;
inline constexpr float FloatingToyDrainedY = 260;  // on the tub's floor, when it is drained

// What rides on a bone apart from the tables below: the drops' anchor (turned
// a little) and the shampoo's blob on the hair.
struct Riding {
  const char* bone;
  pf::Vec2 offset;
};
inline constexpr Riding DropAnchor{"tounge", {13, -5}};
inline constexpr float DropAnchorTurn = -3;
inline constexpr Riding ShampooRub{"Hair", {0, -15}};

// --- the particle systems ------------------------------------------------------------
// The design point, then raised by so many tall-screen corrections
// (negative: lowered), the z
// and the scale.
struct Particles {
  DesignPoint at;
  int raised;
  int z;
  float scale;
};
inline constexpr Particles TubBubbles{{380, 220}, 1, 0, 0.7f};
inline constexpr Particles TapWater{{205, 413}, -1, 1, 0.7f};
inline constexpr Particles ShowerWater{{393, 775}, 1, 0, 1.0f};

// --- the touch areas -----------------------------------------------------------------
// The hair a shampoo rub starts on, and the hair the bottle pours over: a
// design origin lowered by tall::Twice (tall::Whole for the pour), and a size
// in points.
inline constexpr DesignRect HairRubArea{350, 650, 60, 40};
inline constexpr DesignRect HairPourArea{394, 670, 30, 30};

// Soap_Use.png draws the bar this many of its pixels lower under its centre
// than Soap_thumb.png does (the lather in the hand needs it low): the soap
// is raised by as much while it shows that picture, so that the bar stays
// where it was drawn when it is picked and when it is put back.
inline constexpr float SoapBarLowerInHand = 29.5f;

// The shower's knob by the tub: a design point (scaled to the screen) and a
// size in points, over the knob drawn 98 px across (80 turned on).
inline constexpr DesignRect ShowerTapArea{26, 316, 98, 78};

// The middle of the towel's ink, in pixels from its picture's middle (x
// right, y up): on the rail and in the hand, where it is drawn wide to the
// left of the finger over the zone it dries. The towel in the hand starts
// with its middle where the towel on the rail had it.
inline constexpr pf::Vec2 TowelInkOnRail{2.0f, 3.7f};
inline constexpr pf::Vec2 TowelInkInHand{-66.0f, -0.2f};
inline constexpr float TowelInHandScale = 1.3f;

// The dirt patches, 1 to 14: patch i is dirt_pictures[i] riding on
// dirt_bones[i] at dirt_offsets[i]. Picture 4 rides on the bone of picture 7,
// picture 14 on that of 13.
inline constexpr const char* dirt_pictures[Bath_View::DirtCount + 1] = {
    "",
    "bath_body.png",
    "bath_Face.png",
    "bath_L_Ear.png",
    "bath_L_H_1.png",
    "bath_L_Hand_1.png",
    "bath_L_Hand_2.png",
    "bath_L_Hand_3.png",
    "bath_L_Leg_1.png",
    "bath_L_Leg_2.png",
    "bath_R_Ear.png",
    "bath_R_H_1.png",
    "bath_R_Hand_1.png",
    "bath_R_Hand_2.png",
    "bath_R_Hand_3.png",
};
inline constexpr const char* dirt_bones[Bath_View::DirtCount + 1] = {
    "",        "body",    "bone22", "L_Ear", "L_Hand_3", "L_Hand_1", "L_Hand_2", "L_Hand_3",
    "L_Leg_1", "L_Leg_2", "R_Ear",  "R_H_1", "R_Hand_1", "R_Hand_2", "R_Hand_2",
};
inline constexpr pf::Vec2 dirt_offsets[Bath_View::DirtCount + 1] = {
    {},     {-5, 40}, {10, 35}, {-12, 10}, {-10, 5}, {0, 0},  {0, 0}, {-5, 10},
    {0, 0}, {0, 0},   {18, 14}, {70, 0},   {0, 0},   {-5, 0}, {0, 0},
};
// The patches that are hidden at the start are 4, 8, 9, 11 and 12.
inline constexpr bool dirt_shown_at_start[Bath_View::DirtCount + 1] = {
    false, true, true, true, false, true, true, true, false, false, true, false, false, true, true,
};

// The soap bubbles by range, 1 to 10, each range on one bone: range r is on
// soap_bubble_bones[r] and runs from the bubble after the last of range r - 1
// to soap_bubble_range_last[r].
inline constexpr int SoapBubbleRanges = 10;
inline constexpr const char* soap_bubble_bones[SoapBubbleRanges + 1] = {
    "",       "bone13",   "bone22",   "bone7", "bone9", "Face",
    "bone34", "L_Hand_2", "R_Hand_2", "L_Ear", "R_Ear",
};
inline constexpr int soap_bubble_range_last[SoapBubbleRanges + 1] = {0,  14, 20, 30, 40, 46,
                                                                     52, 58, 64, 67, 70};
static_assert(soap_bubble_range_last[SoapBubbleRanges] == Bath_View::SoapBubbleCount);

inline constexpr pf::Vec2 soap_bubble_offsets[Bath_View::SoapBubbleCount + 1] = {
    {},
    // bone13, the forehead
    {-100, 20},
    {-120, -60},
    {-140, -70},
    {-130, -10},
    {-100, -30},
    {-70, -50},
    {-50, -30},
    {-30, -50},
    {-10, -40},
    {10, -27},
    {30, 10},
    {50, -30},
    {80, -60},
    {90, 10},
    // bone22, the nose
    {0, 20},
    {10, -10},
    {-10, -30},
    {20, -40},
    {-10, 40},
    {10, 40},
    // bone7 and bone9, the cheeks
    {-30, -30},
    {-10, -20},
    {25, -30},
    {10, -20},
    {40, -20},
    {50, -30},
    {30, -40},
    {40, -20},
    {55, -40},
    {60, -30},
    {-30, -30},
    {-10, -20},
    {-25, -10},
    {0, -20},
    {20, -20},
    {-30, -30},
    {10, -40},
    {-10, -20},
    {25, -15},
    {20, -15},
    // Face, the neck
    {-10, 17},
    {10, 12},
    {-14, -10},
    {12, -26},
    {10, -40},
    {0, -50},
    // bone34, the belly
    {-20, 10},
    {30, 5},
    {-34, -10},
    {12, -16},
    {40, -10},
    {-10, -20},
    // the arms
    {-50, 20},
    {20, 5},
    {-34, -10},
    {12, -5},
    {-70, -5},
    {-10, 5},
    {-20, 10},
    {60, 5},
    {-34, -10},
    {42, -5},
    {20, -8},
    {-10, -15},
    // the ears
    {-10, 40},
    {-5, 2},
    {10, -15},
    {5, 0},
    {20, 20},
    {0, 35},
};

// All on the bone "Hair".
inline constexpr pf::Vec2 shampoo_bubble_offsets[Bath_View::ShampooBubbleCount + 1] = {
    {},       {0, -15},  {-30, 0},   {-20, -30}, {10, 0}, {20, -40},
    {-10, 0}, {30, -20}, {-40, -10}, {-30, -15}, {40, 5},
};

// Design points; each drop hangs at its point placed by the design frame and
// then taken 220 down and to the left, in the drop anchor's own space (from
// its lower-left corner).
inline constexpr DesignPoint drop_positions[Bath_View::DropCount + 1] = {
    {},         {273, 599}, {332, 637}, {384, 611}, {466, 631}, {524, 585}, {258, 523}, {374, 562},
    {411, 536}, {464, 442}, {314, 446}, {360, 355}, {428, 358}, {395, 391}, {283, 349}, {506, 350},
};
inline constexpr float DropShift = 220;

}  // namespace bath_layout
