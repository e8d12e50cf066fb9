#pragma once
// Where the care scene's things stand, the spots on the baby and the touch
// areas of the nose and the mouth. Points are of the design frame; offsets
// on a bone are skeleton units. The same for all four babies.
//
// This header owns the scene's places, z-orders, scales and touch areas; the
// care family's mock-up reads them from here. The pictures own their
// canvases' sizes and how they are drawn.
#include "activities/bath_care/care_view.h"

namespace care_layout {

// A spot rides on its bone at the offset; its cream blob flies to (x, y)
// lowered by a multiple of the tall-screen correction: `squashed_lift` while
// an ad banner squashed the scene that started the activity, else one.
struct Spot {
  const char* bone;
  pf::Vec2 offset;
  float x, y;
  float squashed_lift;
};

inline constexpr Spot Spots[Care_View::SpotCount + 1] = {
    {},
    {"bone7", {0, 0}, 298, 442, 1.5f},
    {"R_Hand_1", {0, -30}, 438, 350, 1.5f},
    {"bone10", {0, 0}, 387, 496, 1.5f},
    {"bone9", {0, 0}, 484, 444, 1.5f},
    {"L_Hand_2", {-18, -5}, 305, 343, 1.5f},
    {"L_Hand_1", {0, -30}, 368, 355, 1.5f},
    {"R_Hand_2", {13, -5}, 471, 345, 1.5f},
    {"bone2", {0, 0}, 387, 309, 1.5f},
    {"bone17", {8, 10}, 279, 229, 0},
    {"bone18", {-8, 10}, 507, 229, 0},
};

inline constexpr DesignPoint BabyAt{398, 151};
inline constexpr float CopyLarger = 1.01f;  // the grey copy behind, in both directions
inline constexpr pf::Color3B CopyGrey{130, 130, 130};

// The diaper bar: five cards a page, 115 apart from the first.
inline constexpr DesignPoint FirstDiaperAt{152, 60};
inline constexpr float DiaperSpacing = 115;
inline constexpr float DiaperScale = 0.7f;
inline constexpr DesignPoint PageNextAt{715, 60};
inline constexpr DesignPoint PagePreviousAt{50, 60};
inline constexpr uint8_t InactiveButtonOpacity = 160;  // the button of the page on show

// The bar behind the cards, twice as wide as its picture.
inline constexpr DesignPoint DiaperBarAt{384, 60};
inline constexpr float DiaperBarScaleX = 2;  // of the design scale

inline constexpr DesignPoint ToyAt[Care_View::ToyCount + 1] = {{}, {51, 472}, {157, 767}};
inline constexpr int ToyZ = 2;
inline constexpr DesignPoint ToolsShelfAt{700, 384};

// The particles: the brush's foam (lowered by the tall-screen correction, at 1.4 of the design
// scale average) and the two smells of the dirty diaper.
inline constexpr DesignPoint BrushFoamAt{390, 425};
inline constexpr float BrushFoamScale = 1.4f;
inline constexpr int BrushFoamZ = 9;
inline constexpr DesignPoint SmellAt[2] = {{395, 230}, {380, 230}};

// The drip rides on the nose's bone; the tissue rubs it at this point,
// lowered by the tall-screen correction.
inline constexpr const char* NoseBone = "bone23";
inline constexpr DesignPoint TissueOnNose{390, 455};
inline constexpr const char* ToySounds[Care_View::ToyCount + 1] = {"", "girl toy tap.mp3",
                                                                   "green toy.mp3"};

// The tools wait off screen to the right and slide onto the shelf.
struct ToolSlide {
  float delay;
  DesignPoint on_shelf;
};
inline constexpr float OffShelf = 1000;  // how far right of the shelf they wait
inline constexpr ToolSlide TissueSlide{0.4f, {724, 536}};
inline constexpr ToolSlide BrushSlide{0.5f, {743, 412}};
inline constexpr ToolSlide TubeSlide{0.6f, {690, 164}};  // on the floor, away from the mug
inline constexpr float SlideSeconds = 0.25f;
inline constexpr float TissueThumbScale = 0.78f;  // of the design scale average

inline constexpr DesignPoint CreamBlobsStart{634, 173};  // the tube's nozzle

// Touch areas: lower-left corner lowered by half the tall-screen correction,
// and a size that is not scaled.
inline constexpr DesignPoint NoseArea{380, 450};
inline constexpr float NoseAreaSize = 30;
inline constexpr DesignPoint MouthArea{360, 380};
inline constexpr float MouthAreaSize = 50;

// What rides with the finger, from the touch (shifts of the design frame).
inline constexpr DesignPoint TissueAboveFinger{0, 50};
inline constexpr DesignPoint BrushFromFinger{-50, 20};
inline constexpr DesignPoint BrushHitBoxFromFinger{-130, 30};
// The middle of the brush's blue handle, in pixels from its picture's middle
// (x right, y up): standing in the mug and lying in the hand. The brush in
// the hand starts, and ends back at the mug, with it where the mug's brush
// has it.
inline constexpr pf::Vec2 BrushHandleInMug{-14.7f, 22.7f};
inline constexpr pf::Vec2 BrushHandleInHand{-0.3f, -5.1f};
inline constexpr float BrushHitBoxScale = 0.3f;
// The brush in the mug is smaller and leans: the 54 px of it above the rim
// lie at 111.7 degrees, where the 227 px of the brush in the hand lie at
// 178.1. Taken up, the brush in the hand is drawn at first at the mug's size
// and lean, turned about the handle's middle, and grows and turns into the
// hand as the finger travels (CarryCatchUp); put back, it turns back into
// the mug.
inline constexpr float BrushLeanInMug = 66.4f;  // degrees clockwise from lying
inline constexpr float BrushSizeInMug = 0.25f;

}  // namespace care_layout
