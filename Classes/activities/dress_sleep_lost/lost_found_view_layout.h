#pragma once
// Where the playroom's things stand, and the scene's places and timings.
// Points are design points; tables are numbered from 1, as the pictures are.
#include "activities/dress_sleep_lost/lost_found_view.h"

namespace lost_layout {

// --- the 29 objects that never move -------------------------------------------------
struct Place {
  int object;
  DesignPoint at;
};
// Points outside the frame (objects 27 and 19) leave part of the picture off
// screen.
inline constexpr Place FixedObjectPlaces[] = {
    {5, {422, 794}},  {6, {44, 1008}},  {7, {419, 504}},  {8, {427, 631}},  {10, {328, 769}},
    {11, {292, 942}}, {12, {740, 404}}, {14, {704, 532}}, {18, {338, 253}}, {19, {783, 155}},
    {20, {19, 730}},  {22, {215, 277}}, {25, {27, 502}},  {26, {117, 531}}, {27, {-19, 199}},
    {28, {530, 317}}, {29, {438, 363}}, {30, {201, 774}}, {31, {507, 399}}, {32, {660, 388}},
    {33, {578, 390}}, {34, {20, 356}},  {35, {149, 387}}, {36, {196, 397}}, {37, {89, 403}},
    {40, {319, 554}}, {41, {478, 927}}, {42, {765, 912}}, {43, {597, 934}},
};

// Every object is made at z 3. These take another, in this order, once the
// fixed objects stand: among equal z the later one is drawn on top (36 over
// 12; 25, 31, 34, 35, 39, 41, 42 from the bottom up; 27 over 29). Object 39
// is a layout object and keeps its z on every spot.
struct Depth {
  int object;
  int z;
};
inline constexpr Depth DepthChanges[] = {
    {12, 4}, {36, 4}, {25, 5}, {31, 5}, {34, 5}, {35, 5},
    {29, 6}, {27, 6}, {39, 5}, {41, 5}, {42, 5},
};

// --- the fourteen spots and the four layouts ----------------------------------------
inline constexpr int SpotCount = 14;
inline constexpr int LayoutCount = 4;

inline constexpr DesignPoint LayoutSpots[SpotCount + 1] = {
    {},         {488, 828},                          // 1 to 4: the bookcase's upper board
    {696, 828}, {631, 826}, {558, 829}, {716, 712},  // 5: its middle board
    {605, 261},                                      // 6 to 9: the floor
    {214, 472}, {511, 212}, {615, 178}, {653, 712},  // 10 to 12: the middle board
    {564, 711}, {489, 708}, {270, 398},              // 13 and 14: the back of the floor
    {336, 394},
};
// Spot 9 lies 10 higher in layout 4.
inline constexpr int RaisedSpot = 9;
inline constexpr int RaisedSpotLayout = 4;
inline constexpr DesignPoint RaisedSpotPoint{615, 188};

// The object on each spot, by layout.
inline constexpr int ObjectLayouts[LayoutCount + 1][SpotCount + 1] = {
    {},
    {0, 1, 2, 3, 4, 9, 13, 15, 16, 17, 21, 23, 24, 38, 39},
    {0, 4, 1, 3, 2, 21, 16, 15, 17, 13, 9, 24, 23, 39, 38},
    {0, 2, 4, 3, 1, 9, 13, 17, 16, 15, 23, 24, 21, 39, 38},
    {0, 1, 2, 4, 3, 9, 17, 13, 15, 16, 24, 23, 21, 39, 38},
};

// --- the frame ---------------------------------------------------------------------------
inline constexpr DesignPoint PanelAt{380, 86};
inline constexpr DesignPoint HintButtonAt{693, 80};  // the next arrow takes its place
inline constexpr DesignPoint HomeButtonAt{65, 80};
inline constexpr DesignPoint TapHandAt{680, 90};  // the hand's top left, over the hint button
inline constexpr DesignPoint Box1At{506, 549};
inline constexpr DesignPoint Box2At{613, 550};
// The thumbnails and ticks of targets 1, 2 and 3.
inline constexpr DesignPoint TargetPlaces[Lost_Found_View::TargetCount + 1] = {
    {}, {225, 90}, {380, 90}, {535, 90}};

inline constexpr int HintLayerZ = 50;
inline constexpr int ButtonZ = 10;
inline constexpr int Box1Z = 1;
inline constexpr int Box2Z = 2;
inline constexpr int ObjectZ = 3;
inline constexpr int ThumbZ = 5;
inline constexpr int TickZ = 10;
inline constexpr int FoundZ = 5;  // a found thing flies in front of everything it passes
inline constexpr int ParticleZ = 10000;

// --- timings (seconds) and the flight ------------------------------------------------------
inline constexpr float InputAfter = 1.0f;  // touches, the back key, the voice and the tap hand
inline constexpr float PraiseAfter = 0.5f;
inline constexpr float HintPause = 0.8f;  // input rests after a hint
inline constexpr float CompletionAfter = 2.0f;
inline constexpr float CompletionBurstAfter = 1.0f;
inline constexpr float NextPulseAfter = 0.2f;

inline constexpr float HopHeight = 30;  // design units up
inline constexpr float HopSeconds = 0.15f;
inline constexpr float FlightPause = 0.4f;
inline constexpr float FlightSeconds = 1.2f;
inline constexpr float FlightDistance = 1000;  // layer units to the right
inline constexpr float FlightTurn = 420;       // degrees clockwise
inline constexpr float FlightSoundSeconds = 0.5f;
inline constexpr float ShrinkSeconds = 0.5f;

// --- sounds ------------------------------------------------------------------------------------
inline constexpr const char* OpeningVoice = "Let's find some toys and missing items.mp3";
inline constexpr const char* FindSound = "Object tap button.mp3";
inline constexpr const char* FlightSound = "Tool Entry & Exit.mp3";
inline constexpr const char* WrongSound = "wrong touch.mp3";
inline constexpr const char* HintSound = "Hint Button tap.mp3";
inline constexpr const char* ThankYouVoice =
    "We found all the toys and items,you did a wonderful job,Thank you so much.mp3";
// Every third wrong tap, one of these (1 to 3).
inline constexpr const char* Corrections[] = {"", "no that's incorrect .mp3",
                                              "no that's wrong .mp3", "try again .mp3"};
inline constexpr int CorrectionEvery = 3;

}  // namespace lost_layout
