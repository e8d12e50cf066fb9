#pragma once
// The builders and shortcuts every scene uses: fit-scaled sprites, the two
// button sounds, slot visibility and animation lengths of a skeleton node.
// None keeps state; each reads the window size and I5_scale_y at the call.
#include <string>

#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

// A sprite of the whole picture at the given point of the parent (a layer
// point: at(p) for a place of the design frame), added to it (with the
// z-order where given) and owned by it. On a layer parent the sprite gets the
// fit scale (fitScale(), design_frame.h); on any other parent it keeps scale 1
// and inherits the parent's. The point form without a z-order applies
// I5_scale_y twice (twiceSquashedScale(): 0.64 high after start-up); scenes
// that want the plain fit scale set it themselves. A missing picture gives an
// empty sprite and one report.
pf::Sprite* createSprite(pf::Node* parent, const std::string& file, float x, float y, int z);
pf::Sprite* createSprite(pf::Node* parent, const std::string& file, pf::Vec2 position, int z);
pf::Sprite* createSprite(pf::Node* parent, const std::string& file, float x, float y);
pf::Sprite* createSprite(pf::Node* parent, const std::string& file, pf::Vec2 position);

// "Other button.mp3" and "tap button.mp3", once each call. They do not look
// at the effects switch: the effects volume silences them.
void TapSound();
void TapButtonSound();

// Sets the alpha of the named slot's colour to 0 or 1; red, green and blue
// stay. A slot the skeleton lacks is reported and nothing changes.
void HideSlot(pf::SkeletonNode* skeleton, const std::string& slotName);
void ShowSlot(pf::SkeletonNode* skeleton, const std::string& slotName);

// Seconds of the first animation of exactly that name (case counts); 0 when
// there is none.
float GetAnimationDuration(pf::SkeletonNode* skeleton, const std::string& animationName);

// One debug line per slot (bone) name, in setup order.
void PrintAllSlots(pf::SkeletonNode* skeleton);
void PrintAllBones(pf::SkeletonNode* skeleton);
