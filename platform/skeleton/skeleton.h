#pragma once
// A posed instance of skeleton data: bones with their world transforms,
// slots with their colour and attachment, and the draw order.
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace pf {

struct Bone {
  const BoneData* data;
  int parent;
  float x, y, rotation, scaleX, scaleY, shearX, shearY;  // local, as posed
  // World transform in the skeleton's space: (a b; c d) and the origin.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
  float worldScaleX() const;
  float worldScaleY() const;
};

struct Slot {
  const SlotData* data;
  Colour colour;
  RegionAttachment* attachment = nullptr;
  Handle<RegionAttachment> own;  // a picture put in by the game, kept alive here
};

class Skeleton {
 public:
  explicit Skeleton(SkeletonData* data);

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  void updateWorldTransform() { updateWorldTransform(bones_); }
  // The world transforms of bones posed in their local values, parents first.
  static void updateWorldTransform(std::vector<Bone>& bones);

  Bone* findBone(const std::string& name);
  Slot* findSlot(const std::string& name);
  int slotIndex(const std::string& name) const { return data_->findSlot(name); }
  // The skin's attachment of that name for the slot (the default skin).
  RegionAttachment* attachment(int slot, const std::string& name) const;
  void setAttachment(int slot, const std::string& name);

  SkeletonData* data() const { return data_.get(); }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  std::vector<int>& drawOrder() { return drawOrder_; }
  const std::vector<int>& drawOrder() const { return drawOrder_; }

  // Applies an animation at a time (seconds). Keyed values replace what the
  // pose had; what the animation does not key stays as it was.
  void apply(const Animation& animation, float time);

 private:
  Handle<SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
};

}  // namespace pf
