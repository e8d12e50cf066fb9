#pragma once
// Where the home room's props, buttons, title, chairs and babies stand, how
// they arrive, and their z-orders. Points are layer points: room items are
// taken y_shift down, the title and buttons y_shift up.
//
// This header owns those places; the home family's exporter reads them from
// here. The pictures own their canvases' sizes and how they are drawn.
#include "menus/main_screen.h"
#include "toolkit/design_frame.h"

namespace home_layout {

inline constexpr int YShift = 127;
// What the scene draws goes by z-order, then by when it was made: the
// background, the babies, each full box with its prop, then the pieces.
inline constexpr int BackgroundZ = 0;
inline constexpr int PropZ = 0;  // the full boxes and the props, but for a slide's own z
inline constexpr int BabyZ = 2;
inline constexpr int CopyZ = 0;
inline constexpr int ShadowZ = -1;
inline constexpr float ShadowScale = 1.5f;
inline constexpr pf::Vec2 ShadowOffset{-5, 45};  // skeleton units from the second baby's origin
// The whole layer is squashed to this height, and the room's background
// zooms to this scale on top of it.
inline constexpr float LayerSquash = 0.8f;
inline constexpr pf::Vec2 RoomZoomTo{1.0f, 1.3f};

// Room items go down by y_shift, the title and the buttons up.
enum class Shift { Down, Up, None };
using enum Shift;

// --- props ---------------------------------------------------------------------

// Items that slide in from off screen and settle (all shifted down).
struct Slide {
  int entry;
  DesignPoint from, to;
  float seconds;
  int z;
};
inline constexpr Slide BackItemSlides[] = {
    {1, {-100, 448}, {-17, 448}, 1.2f, 0}, {2, {584, -83}, {584, 83}, 1.2f, 0},
    {3, {698, -80}, {698, 159}, 1.2f, 0},  {4, {-100, 300}, {26, 300}, 1.3f, 1},
    {5, {-100, -392}, {26, 392}, 1.2f, 0},
};

// Items that pop up in place.
struct PopUp {
  int entry;
  DesignPoint at;
  Shift shift;
};
inline constexpr PopUp BackItemPops[] = {{6, {688, 330}, Down}, {7, {118, 547}, None}};
inline constexpr float PropPopDelay = 0.5f, PropPopSeconds = 0.6f;

// The full boxes wait 1.2 s where they stand (a move to their own place),
// then settle from scale 0.
inline constexpr DesignPoint FullBoxPlaces[] = {{},         {740, 429}, {741, 469}, {669, 467},
                                                {705, 449}, {771, 476}, {733, 430}, {733, 420}};
inline constexpr float FullBoxWait = 1.2f;

// --- buttons, title and chairs, in the order they are made ------------------------

// How a piece arrives: it pops up from scale 0 after a delay, or slides in
// at its own scale and wobbles.
struct Arrival {
  bool slides;
  float delay, seconds;
  DesignPoint to;  // of the slide
};
inline constexpr Arrival pops(float delay, float seconds) { return {false, delay, seconds, {}}; }
inline constexpr Arrival slides(float delay, float seconds, DesignPoint to) {
  return {true, delay, seconds, to};
}

struct Piece {
  pf::Sprite* MainScreen::*sprite;
  const char* picture;
  int z;
  DesignPoint at;
  Shift shift;
  Arrival arrival;
};
// The armchair slides in from off the right edge; the first baby rides in on it.
inline constexpr DesignPoint ArmchairFrom{1200, 250};
inline constexpr DesignPoint ArmchairPlace{594, 397};
inline constexpr Arrival ArmchairArrival = slides(0.5f, 0.6f, ArmchairPlace);
// The switches are made with their "on" pictures (see showSwitchPictures).
inline constexpr Piece Pieces[] = {
    {&MainScreen::play_button, "MS_play.png", 12, {233.6f, 412.16f}, Up, pops(2.0f, 0.5f)},
    {&MainScreen::music_button, "MS_sound-on.png", 0, {58, 764}, Up, pops(1.2f, 0.3f)},
    {&MainScreen::share_button, "MS_share.png", 0, {58, 664}, Up, pops(1.3f, 0.3f)},
    {&MainScreen::effects_button, "MS_vocal-on.png", 0, {58, 568}, Up, pops(1.4f, 0.3f)},
    {&MainScreen::title_board, "Ms_back.png", 0, {406, 897.37f}, Up, pops(0.3f, 0.5f)},
    {&MainScreen::title_word, "MS_my.png", 0, {412, 906}, Up, pops(0.3f, 0.5f)},
    {&MainScreen::title_plate, "MS_title-bg.png", 1, {418, 816}, Up, pops(0.3f, 0.5f)},
    {&MainScreen::chair2, "MS_chair2.png", 0, ArmchairFrom, Down, ArmchairArrival},
    {&MainScreen::chair1, "MS_chair1.png", 0, {349, 439}, Down, pops(0.5f, 0.6f)},
};
// The play button stands on its foot, a little left of its middle.
inline constexpr pf::Vec2 PlayButtonAnchor{0.4f, 0.0f};

// --- babies --------------------------------------------------------------------

struct Baby {
  SkeletonAnimation* MainScreen::*node;
  const char* name;
  DesignPoint from;
  DesignPoint to;
  float scale;
  int z;
  float delay, seconds;  // of the move
  bool rides_armchair;
};
inline constexpr float WalkSeconds = 1.2f, StandSeconds = 1.0f;
// The first baby sits in the armchair: it starts in the seat of the chair
// off screen and moves with it, so that the two arrive together.
inline constexpr DesignPoint ArmchairSeat{568.7f, 320.31f};
inline constexpr DesignPoint SeatOffScreen{ArmchairFrom.x + ArmchairSeat.x - ArmchairPlace.x,
                                           ArmchairFrom.y + ArmchairSeat.y - ArmchairPlace.y};
// The armchair's wobble grows it by a tenth about its middle, which moves
// the seat by a tenth of its offset from there; the baby in it goes along.
inline constexpr DesignPoint SeatAtWobble{
    ArmchairSeat.x + 0.1f * (ArmchairSeat.x - ArmchairPlace.x),
    ArmchairSeat.y + 0.1f * (ArmchairSeat.y - ArmchairPlace.y)};
// The second baby walks in from below the left corner; its copy starts 0.75
// lower.
inline constexpr DesignPoint FloorFrom{-150.3f, -200}, CopyFloorFrom{-150.3f, -200.75f};
inline constexpr DesignPoint FloorPlace{202.3f, 52.75f};
// Each copy moves before its baby.
inline constexpr Baby Babies[] = {
    {&MainScreen::baby3_copy, "Baby_3", SeatOffScreen, ArmchairSeat, 0.6f, CopyZ,
     ArmchairArrival.delay, ArmchairArrival.seconds, true},
    {&MainScreen::baby3_skeleton, "Baby_3", SeatOffScreen, ArmchairSeat, 0.6f, BabyZ,
     ArmchairArrival.delay, ArmchairArrival.seconds, true},
    {&MainScreen::baby2_copy, "Baby_2", CopyFloorFrom, FloorPlace, 0.7f, CopyZ, 0, WalkSeconds,
     false},
    {&MainScreen::baby2_skeleton, "Baby_2", FloorFrom, FloorPlace, 0.7f, BabyZ, 0, WalkSeconds,
     false},
};

}  // namespace home_layout
