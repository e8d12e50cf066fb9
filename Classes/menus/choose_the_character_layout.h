#pragma once
// Where the choice scene's pictures, babies, clouds and floor toys stand, at
// points of the design frame, with their z-orders and how each is scaled.
//
// This header owns those places; the choice family's exporter reads them
// from here. The pictures own their canvases' sizes and how they are drawn.
#include "menus/choose_the_character.h"
#include "toolkit/design_frame.h"

namespace choice_layout {

inline constexpr int BabyZ = 2;
inline constexpr int CloudZ = 3;
inline constexpr int ShadowZ = -1;  // under the baby, inside its node
inline constexpr float BabyScale = 0.65f;
inline constexpr float ShadowScale = 1.4f;
inline constexpr float ShadowY = 50;  // skeleton units above the baby's origin

// Natural: no scale set, the picture keeps its size. Fit: the toolkit's fit
// scale. Pulsing: natural, with the endless pulse (which runs at the fit
// scale).
enum class Look { Natural, Fit, Pulsing };

struct Placement {
  const char* file;
  DesignPoint at;
  int z;
  Look look;
  pf::Sprite* ChooseTheCharacter::*sprite;
};

inline constexpr Placement Room[] = {
    {"bg.png", {384, 512}, 0, Look::Natural, &ChooseTheCharacter::background},
    {"choose-charcter.png", {390, 915}, 0, Look::Natural, &ChooseTheCharacter::title},
    {"back.png", {70, 965}, 0, Look::Pulsing, &ChooseTheCharacter::back_button},
};

// In drawing order among equal z: the box's back, the toys in it, its front,
// and the ghost that peeps over it.
inline constexpr Placement ToyBox[] = {
    {"pillow.png", {351, 698}, 0, Look::Fit, &ChooseTheCharacter::pillow},
    {"FullBox.png", {718, 692}, 0, Look::Natural, &ChooseTheCharacter::full_box},
    {"toy4.png", {747, 737}, 0, Look::Natural, &ChooseTheCharacter::toy4},
    {"toy5.png", {698, 729}, 0, Look::Natural, &ChooseTheCharacter::toy5},
    {"toy3.png", {645, 724}, 0, Look::Natural, &ChooseTheCharacter::toy3},
    {"HalfBox.png", {707, 693}, 1, Look::Natural, &ChooseTheCharacter::half_box},
    {"toy12.png", {728, 612}, 1, Look::Natural, &ChooseTheCharacter::toy12},
};

struct BabyPlace {
  const char* skeleton;
  DesignPoint at;
};
inline constexpr BabyPlace BabyPlaces[] = {
    {}, {"Baby", {402, 40}}, {"Baby_2", {123, 300}}, {"Baby_3", {656, 300}}, {"Baby_4", {420, 500}},
};

// The clouds sit half the tall-screen correction lower.
inline constexpr DesignPoint CloudPlaces[] = {{}, {460, 395}, {200, 635}, {700, 660}, {550, 790}};
// Floor toy k is "Toy_k.png", at z 0.
inline constexpr DesignPoint FloorToyPlaces[] = {{},         {732, 205}, {73, 166}, {303, 519},
                                                 {217, 628}, {308, 354}, {165, 265}};

}  // namespace choice_layout
