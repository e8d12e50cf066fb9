#pragma once
// Where the dress-up scene's pictures stand and how its wardrobe is tuned.
// Points are of the 768 x 1024 design frame; tables are numbered from 1, as
// the pictures' files are.
//
// This header owns the scene's places, z-orders and page tables; the
// dress-up family's exporter and mock-up read them from here. The pictures
// own their canvases' sizes and how they are drawn.
#include <cstdint>
#include <span>

#include "activities/dress_sleep_lost/dressup_view.h"

namespace dressup_layout {

// --- the room --------------------------------------------------------------------

struct Prop {
  DesignPoint at;
  int z;
};

inline constexpr DesignPoint ToyBox{739, 431};
// Toys 4 and 5 stand before the box's rim, the others behind it.
inline constexpr Prop Toys[Dressup_View::ToyCount + 1] = {
    {},
    {{708, 442}, 10},
    {{739, 455}, 10},
    {{679, 466}, 10},
    {{633, 397}, 11},
    {{745, 362}, 11},
    {{745, 362}, 10},
};
inline constexpr int ToyZ = 10;
inline constexpr int PropZ = 1;  // the shadow, the camera, the spider and the baby
inline constexpr DesignPoint Home{65, 960};
inline constexpr DesignPoint Next{693, 960};
inline constexpr DesignPoint Shadow{372, 312};
inline constexpr DesignPoint Camera{113, 539};
inline constexpr DesignPoint Spider{50, 944};
inline constexpr DesignPoint SpiderHopFrom{50, 944};  // it bounces on its thread, in place
inline constexpr float SpiderRest = 10;               // seconds at its place
inline constexpr float SpiderHop = 2;                 // seconds of the hop back
inline constexpr float SpiderHopHeight = 60;
inline constexpr DesignPoint Baby{387, 240};
// Touches at or above this height turn the eyes; the panel lies below it.
inline constexpr float EyeLine = 247;

// --- the panel ---------------------------------------------------------------------

inline constexpr DesignPoint ThumbPanel{384, 145};
inline constexpr DesignPoint PanelIcon{384, 42};
inline constexpr float EntryDelay = 0.5f;  // seconds before the panel's parts come in

struct Slide {
  DesignPoint from, to;
};
inline constexpr Slide NextPage{{885, 160}, {735, 176}};
inline constexpr Slide PreviousPage{{-180, 160}, {36, 174}};
inline constexpr float PageButtonSlide = 0.5f;
inline constexpr int PageButtonZ = 1;
inline constexpr uint8_t DimPageButton = 160;  // a page button at the end of its pages

// Each button rises from below the screen; button i after button i - 1.
inline constexpr DesignPoint FirstCategory{110, 52};
inline constexpr float CategoryStep = 145;  // x from one button to the next
inline constexpr float CategoryBelow = -152;
inline constexpr float FirstCategoryRise = 0.3f;
inline constexpr float CategoryRiseStep = 0.08f;  // seconds per button number
inline constexpr float EntrySoundSeconds = 0.16f;

// Item k of the first diaper page grows in k times this.
inline constexpr float FirstPageGrowStep = 0.08f;

inline constexpr DesignPoint DiaperAndDressPlaces[Dressup_View::ItemCount + 1] = {
    {},         {150, 170}, {305, 170}, {460, 170}, {615, 170}, {150, 170},
    {300, 170}, {450, 170}, {600, 170}, {150, 170}, {300, 170},
};
// Odd items at the left, even ones at the right.
inline constexpr DesignPoint FootwearPlaces[2] = {{515, 160}, {285, 160}};
inline constexpr DesignPoint PacifierPlaces[Dressup_View::PacifierCount + 1] = {
    {}, {170, 170}, {300, 170}, {455, 170}, {610, 165}, {190, 168}, {330, 168}, {480, 168},
};

inline constexpr float PagePause = 0.4f;  // seconds without input after a page change

// --- the categories ------------------------------------------------------------------

// Items first to last of one page.
struct Page {
  int first, last;
};
inline constexpr Page FourFourTwo[] = {{1, 4}, {5, 8}, {9, 10}};
inline constexpr Page TwoEach[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
inline constexpr Page FourThree[] = {{1, 4}, {5, 7}};

// What an item put on brings: a burst at the body part and, when the baby
// is free, a cool-down on the background with the reaction table's entry
// (its sound and animation; 0 for none) or an animation of its own.
struct WearReaction {
  DesignPoint burst;
  float cool_down;
  int reaction_entry;
  const char* animation;  // nullptr: the entry's
};

struct Category {
  const char* thumbnail;  // "%d" is the item
  std::span<const Page> pages;
  const char* first_voice;
  WearReaction wear;
};

inline constexpr Category Categories[Dressup_View::CategoryCount + 1] = {
    {},
    {"diaper_thumb_%d.png", FourFourTwo, "Select a Diaper.mp3", {{383, 342}, 1.67f, 6, nullptr}},
    {"Dress_Thumb%d.png", FourFourTwo, "Select a nice dress.mp3", {{383, 405}, 2, 0, "Dress_Up"}},
    {"Socks_Thumb%d.png", TwoEach, "Pick a pair of socks.mp3", {{375, 260}, 2, 5, nullptr}},
    {"Shoes_Thumb%d.png", TwoEach, "Pick your favorite choose.mp3", {{375, 260}, 2, 5, nullptr}},
    {"Pacifier_Thumb%d.png",
     FourThree,
     "Pick a pacifier for the baby.mp3",
     {{377, 511}, 2, 0, nullptr}},
};

// The bursts' delay after an item is put on, in seconds.
inline constexpr float WearBurstDelay = 0.1f;

// --- the completion --------------------------------------------------------------------

inline constexpr float CompletionBurstDelay = 2.0f;

}  // namespace dressup_layout
