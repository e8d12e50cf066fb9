/*
 * Plays animations on a skeleton and turns its pose into textured quads. The skeleton arrives
 * once, through setData, and until then most methods return early. Each update advances the
 * tracks, poses the bones and then steps the fade. Drawing takes its bones from the fade, while
 * the bounding box takes the posed ones, so the two can differ during a change of animation.
 */
#include "platform/skeleton/skeleton_node.h"

#include <cmath>
#include <utility>

#include "platform/scene/draw_list.h"
#include "platform/system/log.h"

namespace pf {

SkeletonNode::SkeletonNode(SkeletonData* data) {
  setAnchorPoint({0, 0});
  setData(data);
}

SkeletonNode::~SkeletonNode() {
  // Balances the one beginShowing in setData; shown_ stays null when there was no data or no
  // atlas.
  if (shown_) shown_->endShowing();
}

void SkeletonNode::setData(SkeletonData* data) {
  // A second call must stop here: it would begin another showing, and the destructor ends just
  // one.
  if (skeleton_ || !data) return;
  skeleton_ = std::make_unique<Skeleton>(data);
  shown_ = data->atlas;
  if (shown_) shown_->beginShowing();
  // Registered now, so that what rides on a bone updates after the pose.
  scheduleUpdate();
}

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
  if (!skeleton_) return nullptr;
  const Animation* a = skeleton_->data()->findAnimation(name);
  // An unknown name leaves the tracks as they were, so what was playing goes on.
  if (!a) {
    log("Spine: Animation not found: %s", name.c_str());
    reportMissing(name);
    return nullptr;
  }
  return state_.setAnimation(track, a, loop);
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!skeleton_) return nullptr;
  const Animation* a = skeleton_->data()->findAnimation(name);
  if (!a) {
    log("Spine: Animation not found: %s", name.c_str());
    reportMissing(name);
    return nullptr;
  }
  return state_.addAnimation(track, a, loop, delay);
}

void SkeletonNode::clearTracks() { state_.clearTracks(); }

Bone* SkeletonNode::findBone(const std::string& name) {
  // A node without a skeleton also reports the name, whereas setAnimation then returns silently.
  Bone* b = skeleton_ ? skeleton_->findBone(name) : nullptr;
  if (!b) reportMissing(name);
  return b;
}

Slot* SkeletonNode::findSlot(const std::string& name) {
  Slot* s = skeleton_ ? skeleton_->findSlot(name) : nullptr;
  if (!s) reportMissing(name);
  return s;
}

void SkeletonNode::update(float dt) {
  if (!skeleton_) return;
  state_.update(double(dt) * timeScale_);
  state_.apply(*skeleton_);
  skeleton_->updateWorldTransform();
  // Runs last, on the finished pose, and with the same scaled time as the tracks, so a time scale
  // of 0 holds both.
  fade_.step(state_, *skeleton_, float(double(dt) * timeScale_));
}

const Bone& SkeletonNode::drawnBone(size_t bone) const {
  // Needs a skeleton and a valid index, as neither is checked here.
  return fade_.drawn(std::as_const(*skeleton_).bones())[bone];
}

namespace {

// An attachment's four corners in the node's space, on its bone.
void cornersOn(const Bone& b, const RegionAttachment& r, Vec2 p[4]) {
  for (int i = 0; i < 4; ++i) {
    float x = r.corners[2 * i], y = r.corners[2 * i + 1];
    // Here b multiplies y and c multiplies x, the reverse of Affine. With a=0, b=-1, c=1, d=0 and
    // world (10, 20), corner (3, 4) lands on (6, 23).
    p[i] = {b.a * x + b.b * y + b.worldX, b.c * x + b.d * y + b.worldY};
  }
}

}  // namespace

// Calls fn(slot, attachment, four world corners in the node's space) with
// the bones given.
template <class Fn>
void SkeletonNode::eachAttachment(const std::vector<Bone>& bones, Fn fn) const {
  if (!skeleton_) return;
  const Skeleton& sk = *skeleton_;
  for (int index : sk.drawOrder()) {
    const Slot& slot = sk.slots()[size_t(index)];
    const RegionAttachment* r = slot.attachment;
    if (!r || !r->region) continue;
    Vec2 p[4];
    cornersOn(bones[size_t(slot.data->bone)], *r, p);
    fn(slot, *r, p);
  }
}

void SkeletonNode::draw(DrawList& list, const Affine& world) {
  Color3B tint = color();
  float nodeAlpha = opacity() / 255.0f;
  if (!skeleton_) return;
  const Skeleton& sk = *skeleton_;
  const std::vector<Bone>& bones = fade_.drawn(sk.bones());
  for (int index : sk.drawOrder()) {
    const Slot& slot = sk.slots()[size_t(index)];
    const RegionAttachment* attachment = slot.attachment;
    if (!attachment || !attachment->region) continue;
    // A slot seen through (a wear slot not worn) costs no corners.
    const RegionAttachment& r = *attachment;
    float alpha = slot.colour.a * r.colour.a * nodeAlpha;
    if (alpha <= 0) continue;
    Picture* picture = r.picture();
    if (!picture) continue;
    Vec2 p[4];
    cornersOn(bones[size_t(slot.data->bone)], r, p);
    // Colour is premultiplied by alpha: c 0.5, tint 200 and alpha 0.5 give 50. The factors must
    // stay within 0 to 1 for the result to fit a byte.
    auto channel = [alpha](float c, uint8_t t) { return uint8_t(nearestWhole(c * t * alpha)); };
    // One colour for the four corners.
    const uint8_t red = channel(slot.colour.r * r.colour.r, tint.r),
                  green = channel(slot.colour.g * r.colour.g, tint.g),
                  blue = channel(slot.colour.b * r.colour.b, tint.b),
                  opaque = uint8_t(nearestWhole(alpha * 255));
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      Vec2 q = world.apply(p[i]);
      v[i] = {q.x, q.y, r.uvs[2 * i], r.uvs[2 * i + 1], red, green, blue, opaque};
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    static constexpr int corners[6] = {0, 1, 2, 2, 3, 0};
    list.addTriangles(picture->id(), slot.data->blend, v, 4, corners, 6);
  }
}

// Fully transparent attachments count here, though draw skips them.
Rect SkeletonNode::boundingBox() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (skeleton_)
    eachAttachment(std::as_const(*skeleton_).bones(),
                   [&](const Slot&, const RegionAttachment&, const Vec2* p) {
                     for (int i = 0; i < 4; ++i) {
                       // The first corner seeds the box; starting from 0, corners between 5 and 9
                       // would give 0 to 9.
                       if (!any) x0 = x1 = p[i].x, y0 = y1 = p[i].y, any = true;
                       x0 = std::fmin(x0, p[i].x), x1 = std::fmax(x1, p[i].x);
                       y0 = std::fmin(y0, p[i].y), y1 = std::fmax(y1, p[i].y);
                     }
                   });
  // With no attachments the result is a box of no size at the node's origin in the parent's space.
  if (!any) return nodeToParentTransform().applyRect({});
  return nodeToParentTransform().applyRect({x0, y0, x1 - x0, y1 - y0});
}

}  // namespace pf
