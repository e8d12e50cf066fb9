/*
 * Hangs a picture on a skeleton node and moves it with one bone. AttachBone turns a bone name into
 * an index, update copies that bone's pose to the sprite, and visit corrects the drawing when the
 * drawn bone differs from the posed one. Until a bone is attached the sprite keeps its own place
 * and draws as a plain sprite.
 */
#include "toolkit/skeleton_sprite.h"

#include <cmath>

#include "platform/scene/platform.h"
#include "shell/game_assert.h"

pf::Handle<SkeletonSprite> SkeletonSprite::create(const char* file, SkeletonAnimation* skeleton) {
  pf::Handle<SkeletonSprite> sprite = pf::make<SkeletonSprite>();
  if (!sprite->initWithFile(file, skeleton)) return nullptr;
  // The skeleton is not null here, because initWithFile refuses a null one.
  skeleton->addChild(sprite.get());
  return sprite;
}

bool SkeletonSprite::initWithFile(const char* file, SkeletonAnimation* skeleton) {
  GAME_ASSERT(file, "Invalid filename for sprite");
  if (!file || !skeleton) return false;
  pf::Handle<pf::Picture> picture = pf::pictures().get(file);
  if (!picture) return false;
  skeleton_node = skeleton;
  setPicture(picture.get());
  scheduleUpdate();
  return true;
}

void SkeletonSprite::AttachBone(const char* boneName, float offsetX, float offsetY) {
  pf::Skeleton* sk = skeleton_node ? skeleton_node->skeleton() : nullptr;
  int found = sk && boneName ? sk->data()->findBone(boneName) : -1;
  GAME_ASSERT(found >= 0, "Argument must be non-NULL, Can not find Bone");
  // A failed lookup also lets go of the bone attached before, so the sprite stops following and
  // stays where it was.
  if (found < 0) {
    pf::reportMissing(boneName ? boneName : "");
    bone = -1;
    return;
  }
  bone = found;
  offset_x = offsetX;
  offset_y = offsetY;
}

// The bone's scale axes cross over to the sprite's, and the sprite turns
// against the bone's own (local) rotation.
void SkeletonSprite::update(float) {
  if (bone < 0 || !skeleton_node || !skeleton_node->skeleton()) return;
  const pf::Bone& b = skeleton_node->skeleton()->bones()[size_t(bone)];
  // A bone scaled 2 in x and 1 in y gives the sprite 1 in x and 2 in y.
  if (follow_scale) setScale(b.worldScaleY(), b.worldScaleX());
  if (follow_rotation) setRotation(-b.rotation);
  // The offset is added in the node's axes and does not turn with the bone: a bone at (40, 100)
  // with offset (5, -10) puts the sprite at (45, 90).
  setPosition(b.worldX + offset_x, b.worldY + offset_y);
}

void SkeletonSprite::visit(pf::DrawList& list, const pf::Affine& parentWorld) {
  pf::Skeleton* sk = skeleton_node ? skeleton_node->skeleton() : nullptr;
  // The correction below is measured in the skeleton node's space, so it fits only a direct child
  // of that node.
  if (bone < 0 || !sk || parent() != skeleton_node) {
    Sprite::visit(list, parentWorld);
    return;
  }
  const pf::Bone& posed = sk->bones()[size_t(bone)];
  const pf::Bone& drawn = skeleton_node->drawnBone(size_t(bone));
  pf::Affine shift;
  shift.tx = drawn.worldX - posed.worldX;
  shift.ty = drawn.worldY - posed.worldY;
  float turn = follow_rotation ? (drawn.rotation - posed.rotation) * float(M_PI) / 180 : 0;
  if (turn != 0) {  // turned with the drawn bone about its own place
    pf::Vec2 at = position() + pf::Vec2{shift.tx, shift.ty};
    float c = std::cos(turn), s = std::sin(turn);
    // The translation part keeps the point at fixed. For a quarter turn about (10, 0) it is (10,
    // -10), which brings (10, 0) back to itself.
    pf::Affine about{c, s, -s, c, at.x - (c * at.x - s * at.y), at.y - (s * at.x + c * at.y)};
    // The move comes first and the turn second, since at already includes the move.
    shift = about * shift;
  }
  Sprite::visit(list, parentWorld * shift);
}
