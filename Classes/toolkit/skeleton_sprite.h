#pragma once
// A picture that rides on one bone of a skeleton node: it follows the bone's
// position every frame (plus an offset) and, unless switched off, its scale
// and rotation.
#include "platform/scene/sprite.h"
#include "toolkit/skeleton_animation.h"

class SkeletonSprite : public pf::Sprite {
 public:
  // Adds the sprite to the skeleton node; nullptr when the picture cannot be
  // loaded (nothing is added then).
  static pf::Handle<SkeletonSprite> create(const char* file, SkeletonAnimation* skeleton);
  bool initWithFile(const char* file, SkeletonAnimation* skeleton);

  void AttachBone(const char* boneName, float offsetX, float offsetY);
  void CanUpdateScaling(bool on) { follow_scale = on; }
  void CanUpdateRotation(bool on) { follow_rotation = on; }

  void update(float dt) override;
  // Drawn where its bone is drawn (and turned with it, unless switched off),
  // which may lag the posed bone for a moment after a change of animation;
  // its place and box stay the posed bone's.
  void visit(pf::DrawList& list, const pf::Affine& parentWorld) override;

 private:
  SkeletonAnimation* skeleton_node = nullptr;
  int bone = -1;
  float offset_x = 0, offset_y = 0;
  bool follow_scale = true;
  bool follow_rotation = true;
};
