#pragma once
// The cutting board's places and the zones of its three cuts. Zones are
// design rectangles (their corner placed by at(), their size taken as
// written).
#include <cstdint>

#include "toolkit/design_frame.h"

namespace board_layout {

inline constexpr int FruitCount = 7;
inline constexpr int Banana = 7;  // the fruit with a board of its own
inline constexpr int Cuts = 3;

inline constexpr DesignPoint PanelBackdrop{384, 68};
inline constexpr DesignPoint Thumbs[FruitCount + 1] = {{},        {170, 65}, {310, 65}, {450, 65},
                                                       {590, 65}, {180, 65}, {360, 65}, {540, 65}};
inline constexpr int FirstPageLast = 4;
inline constexpr DesignPoint NextPage{715, 65};
inline constexpr DesignPoint PreviousPage{50, 65};
inline constexpr float PageCoolDown = 0.7f;
inline constexpr uint8_t InactiveButton = 160;  // the dimmed page button's opacity
inline constexpr int PageButtonZ = 1;  // over the backdrop, the thumbs and the fruit (at 0)
inline constexpr int GuideZ = 2;       // the cut line
inline constexpr int DraggedFruitZ = 10;
inline constexpr int MarkerZ = -50;     // the cut's marker, under the board
inline constexpr float FruitLift = 80;  // the dragged fruit rides above the finger

inline constexpr DesignPoint PartPoints[5] = {{}, {396, 572}, {200, 572}, {550, 572}, {384, 572}};
inline constexpr DesignPoint Dropped{396, 572};  // where a fruit from the panel lands
inline constexpr DesignPoint BananaStack{384, 572};
inline constexpr DesignPoint Slices[5] = {{}, {683, 436}, {603, 361}, {510, 310}, {392, 274}};
inline constexpr float DropSeconds = 0.7f;
inline constexpr float MarkerScale = 1.2f;  // of the design scale average

struct Zone {
  DesignRect begin, end;
};
using Zones = Zone[Cuts + 1];
// The opening board's zones are 20 wide; after a fruit is chosen on the
// board's own panel, 50.
inline constexpr Zones OpeningZones = {{},
                                       {{390, 650, 20, 230}, {390, 260, 20, 230}},
                                       {{200, 675, 20, 230}, {200, 260, 20, 200}},
                                       {{550, 660, 20, 240}, {550, 260, 20, 200}}};
inline constexpr Zones ChosenZones = {{},
                                      {{390, 650, 50, 230}, {390, 260, 50, 230}},
                                      {{200, 675, 50, 220}, {200, 260, 50, 200}},
                                      {{550, 660, 50, 230}, {550, 260, 50, 200}}};
inline constexpr Zones BananaOpeningZones = {{},
                                             {{550, 580, 20, 150}, {550, 420, 20, 230}},
                                             {{390, 580, 20, 150}, {390, 430, 20, 190}},
                                             {{230, 580, 20, 150}, {230, 420, 20, 190}}};
inline constexpr Zones BananaChosenZones = {{},
                                            {{550, 580, 50, 150}, {550, 420, 50, 230}},
                                            {{390, 580, 50, 150}, {390, 430, 50, 190}},
                                            {{230, 580, 50, 150}, {230, 420, 50, 190}}};

// The guide over a whole fruit: its vertical scale (of the design scale)
// and its shift from part 1 (of the design frame).
struct Guide {
  float scale;
  DesignPoint shift;
};
inline constexpr Guide OpeningGuides[FruitCount + 1] = {{},
                                                        {0.68f, {0, -10}},
                                                        {0.66f, {0, 5}},
                                                        {0.57f, {0, 5}},
                                                        {0.64f, {15, 0}},
                                                        {0.85f, {0, -5}},
                                                        {0.65f, {0, 0}},
                                                        {0.32f, {}}};
inline constexpr Guide DroppedGuides[FruitCount + 1] = {{},
                                                        {0.68f, {0, -10}},
                                                        {0.68f, {0, -10}},
                                                        {0.57f, {0, 5}},
                                                        {0.68f, {0, -10}},
                                                        {0.95f, {0, -10}},
                                                        {0.6f, {0, -5}},
                                                        {0.38f, {}}};
// The guide over the banana sits below the middle of a begin zone.
inline constexpr float BananaOpeningDrop = 60;                     // layer units
inline constexpr float BananaChosenDrop = 50;                      // of the design frame
inline constexpr float BananaCutDrops[Cuts + 1] = {0, 38, 65, 0};  // of the frame, after cuts 1, 2
// The guide over a half, from the half's place, after cuts 1 and 2.
inline constexpr DesignPoint HalfShifts[FruitCount + 1] = {{},       {0, -25}, {0, 5}, {-8, 5},
                                                           {0, -20}, {0, -17}, {0, 0}, {}};
inline constexpr float GuideBelowPart = 25;  // of the frame: where the build and Reset put it
inline constexpr float Fruit4HalfGuide = 0.6f;
inline constexpr float Fruit1Widening = 0.15f;
inline constexpr float Fruit1Shift = 25;  // layer units

}  // namespace board_layout
