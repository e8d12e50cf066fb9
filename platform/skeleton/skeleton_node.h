#pragma once
// A node that draws a posed skeleton and plays its animations. Made from
// shared skeleton data; a node without data is inert: it draws nothing and
// ignores every request.
#include <memory>

#include "platform/scene/node.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/pose_fade.h"

namespace pf {

class SkeletonNode : public Node {
 public:
  explicit SkeletonNode(SkeletonData* data);
  ~SkeletonNode() override;

  bool isInert() const { return !skeleton_; }
  Skeleton* skeleton() { return skeleton_.get(); }
  AnimationState& state() { return state_; }

  // By name; a name the skeleton lacks logs and returns nullptr.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void clearTracks();

  // Lookups that fail report the name and return nullptr.
  Bone* findBone(const std::string& name);
  Slot* findSlot(const std::string& name);

  // Advances the tracks by dt seconds and poses the skeleton.
  void update(float dt) override;
  void draw(DrawList& list, const Affine& world) override;
  // The box of the attachments as posed, in the parent's space.
  Rect boundingBox() const override;
  // A bone as it is drawn now: as posed, but while the drawing eases over a
  // change of animation (PoseFade). What rides on a bone is placed by the
  // posed bone and drawn shifted to the drawn one.
  const Bone& drawnBone(size_t bone) const;

  void setTimeScale(float s) { timeScale_ = s; }

 protected:
  // For a node made without data: gives it its skeleton once. Nothing
  // changes when the node has one already or when data is nullptr.
  void setData(SkeletonData* data);

 private:
  template <class Fn>
  void eachAttachment(const std::vector<Bone>& bones, Fn fn) const;
  std::unique_ptr<Skeleton> skeleton_;
  Handle<Atlas> shown_;  // its data's atlas, whose pictures it needs while it stands
  AnimationState state_;
  PoseFade fade_;
  float timeScale_ = 1;
};

}  // namespace pf
