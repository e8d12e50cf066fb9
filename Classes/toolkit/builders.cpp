/*
 * Puts pictures under a parent node and reads or alters skeleton nodes for the scenes. The
 * createSprite forms all meet in addSprite() and differ in the scale and z-order they hand it;
 * HideSlot() and ShowSlot() meet in setSlotAlpha(). The duration and printing calls read the
 * skeleton's setup data, so no animation has to be playing for them.
 */
#include "toolkit/builders.h"

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/system/log.h"
#include "toolkit/design_frame.h"

namespace {

// `onLayer`: the fit scale, or the squash twice for the one form.
pf::Sprite* addSprite(pf::Node* parent, const std::string& file, pf::Vec2 position,
                      pf::Vec2 onLayer, int z) {
  pf::Handle<pf::Sprite> sprite = pf::Sprite::create(file);
  sprite->setPosition(position);
  // A child of a sprite already inherits that sprite's squash. With factors of 1 and I5_scale_y at
  // 0.8, fitting it again would draw it 0.64 high instead of 0.8, so only children of a layer are
  // scaled here.
  if (dynamic_cast<pf::Layer*>(parent)) sprite->setScale(onLayer.x, onLayer.y);
  parent->addChild(sprite.get(), z);  // the parent holds it from here on
  // The caller borrows this pointer: it holds no reference, so it must not be used after the
  // parent lets the sprite go.
  return sprite.get();
}

void setSlotAlpha(pf::SkeletonNode* skeleton, const std::string& slotName, float alpha) {
  if (pf::Slot* slot = skeleton->findSlot(slotName)) slot->colour.a = alpha;
}

}  // namespace

pf::Sprite* createSprite(pf::Node* parent, const std::string& file, float x, float y, int z) {
  return addSprite(parent, file, {x, y}, fitScale(), z);
}

pf::Sprite* createSprite(pf::Node* parent, const std::string& file, pf::Vec2 position, int z) {
  return addSprite(parent, file, position, fitScale(), z);
}

pf::Sprite* createSprite(pf::Node* parent, const std::string& file, float x, float y) {
  return addSprite(parent, file, {x, y}, fitScale(), 0);
}

pf::Sprite* createSprite(pf::Node* parent, const std::string& file, pf::Vec2 position) {
  return addSprite(parent, file, position, twiceSquashedScale(), 0);
}

void TapSound() { pf::sound().playEffect("Other button.mp3"); }

void TapButtonSound() { pf::sound().playEffect("tap button.mp3"); }

void HideSlot(pf::SkeletonNode* skeleton, const std::string& slotName) {
  setSlotAlpha(skeleton, slotName, 0);
}

void ShowSlot(pf::SkeletonNode* skeleton, const std::string& slotName) {
  setSlotAlpha(skeleton, slotName, 1);
}

float GetAnimationDuration(pf::SkeletonNode* skeleton, const std::string& animationName) {
  // A node without a skeleton answers 0, just like an unknown name, so a caller that waits for
  // this duration goes on at once in both cases.
  if (!skeleton->skeleton()) return 0;
  for (const pf::Animation& animation : skeleton->skeleton()->data()->animations)
    if (animation.name == animationName) return animation.duration;
  return 0;
}

void PrintAllSlots(pf::SkeletonNode* skeleton) {
  if (!skeleton->skeleton()) return;
  for (const pf::SlotData& slot : skeleton->skeleton()->data()->slots)
    pf::log("%s", slot.name.c_str());
}

void PrintAllBones(pf::SkeletonNode* skeleton) {
  if (!skeleton->skeleton()) return;
  for (const pf::BoneData& bone : skeleton->skeleton()->data()->bones)
    pf::log("%s", bone.name.c_str());
}
