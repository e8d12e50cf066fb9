/*
 * Keeps the live pose of one skeleton. apply writes keyed values into the local fields of bones,
 * the slots and the draw order; updateWorldTransform then turns local values into world matrices.
 * apply does not start that pass, so the matrices stay those of the last pose until the caller
 * runs it. Keyed bone values are worked out from the setup pose, not added to the current one, so
 * applying the same time twice gives the same pose.
 */
#include "platform/skeleton/skeleton.h"

#include <cmath>

namespace pf {

namespace {

constexpr float Radians = float(M_PI) / 180;

// The index of the last key at or before time, or -1.
template <class K>
int keyAt(const std::vector<K>& keys, float time) {
  // The scan stops at the first key later than time, so keys must be in time order. Of keys at one
  // time the last counts: times 0, 1, 1 at time 1 give index 2.
  int lo = -1;
  for (int i = 0; i < int(keys.size()) && keys[size_t(i)].time <= time; ++i) lo = i;
  return lo;
}

// The first n channels' values between the key at i and the next one. The
// curve is eased once for all of them: a Bezier's is a search of 24 steps.
template <int n>
void interpolate(const std::vector<Key>& keys, int i, float time, float (&out)[n]) {
  const Key& k = keys[size_t(i)];
  if (size_t(i) + 1 >= keys.size()) {
    for (int ch = 0; ch < n; ++ch) out[ch] = k.value[ch];
    return;
  }
  const Key& next = keys[size_t(i) + 1];
  float span = next.time - k.time;
  // keyAt leaves the next key later than time, so the progress given to the curve lies between 0
  // and 1.
  float t = span > 0 ? k.curve.apply((time - k.time) / span) : 1;
  for (int ch = 0; ch < n; ++ch) out[ch] = k.value[ch] + (next.value[ch] - k.value[ch]) * t;
}

float rotationBetween(const std::vector<Key>& keys, int i, float time) {
  const Key& k = keys[size_t(i)];
  if (size_t(i) + 1 >= keys.size()) return k.value[0];
  const Key& next = keys[size_t(i) + 1];
  float span = next.time - k.time;
  float t = span > 0 ? k.curve.apply((time - k.time) / span) : 1;
  float delta = next.value[0] - k.value[0];
  // From 170 to -170 the difference is -340; the floor gives -1, so delta becomes 20 and the bone
  // turns on through 180.
  delta -= 360 * std::floor(delta / 360 + 0.5f);  // the short way round
  return k.value[0] + delta * t;
}

}  // namespace

float Bone::worldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::worldScaleY() const { return std::sqrt(b * b + d * d); }

Skeleton::Skeleton(SkeletonData* data) : data_(data) {
  // Bones and slots point into the data's vectors. data_ keeps those alive, but they must not grow
  // or shrink while a skeleton uses them.
  for (const BoneData& bd : data->bones)
    bones_.push_back(
        {&bd, bd.parent, bd.x, bd.y, bd.rotation, bd.scaleX, bd.scaleY, bd.shearX, bd.shearY});
  for (const SlotData& sd : data->slots) slots_.push_back({&sd, sd.colour, nullptr, nullptr});
  setToSetupPose();
  updateWorldTransform();
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone& b : bones_) {
    const BoneData& d = *b.data;
    b.x = d.x, b.y = d.y, b.rotation = d.rotation, b.scaleX = d.scaleX, b.scaleY = d.scaleY;
    b.shearX = d.shearX, b.shearY = d.shearY;
  }
}

void Skeleton::setSlotsToSetupPose() {
  drawOrder_.clear();
  for (size_t i = 0; i < slots_.size(); ++i) {
    drawOrder_.push_back(int(i));
    slots_[i].colour = slots_[i].data->colour;
    // This also drops a picture the game put in, since setAttachment clears own.
    setAttachment(int(i), slots_[i].data->attachment);
  }
}

// A bone's y axis is its x axis turned by 90 degrees more, or by its own
// shear; an upright bone's is straight up, worked out once.
void Skeleton::updateWorldTransform(std::vector<Bone>& bones) {
  static const Turn up = turnOf(90 * Radians);
  for (Bone& b : bones) {
    float yDegrees = b.rotation + 90 + b.shearY;
    Turn x = turnOf((b.rotation + b.shearX) * Radians);
    Turn y = yDegrees == 90 ? up : turnOf(yDegrees * Radians);
    float la = x.c * b.scaleX, lb = y.c * b.scaleY;
    float lc = x.s * b.scaleX, ld = y.s * b.scaleY;
    if (b.parent < 0) {
      b.a = la, b.b = lb, b.c = lc, b.d = ld, b.worldX = b.x, b.worldY = b.y;
      continue;
    }
    const Bone& p = bones[size_t(b.parent)];  // parents come first
    // A child at x 5 under a parent at (10, 0) turned by 90 degrees (a 0, b -1, c 1, d 0) lands at
    // (10, 5).
    b.worldX = p.a * b.x + p.b * b.y + p.worldX;
    b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    b.a = p.a * la + p.b * lc;
    b.b = p.a * lb + p.b * ld;
    b.c = p.c * la + p.d * lc;
    b.d = p.c * lb + p.d * ld;
  }
}

Bone* Skeleton::findBone(const std::string& name) {
  int i = data_->findBone(name);
  return i < 0 ? nullptr : &bones_[size_t(i)];
}

Slot* Skeleton::findSlot(const std::string& name) {
  int i = data_->findSlot(name);
  return i < 0 ? nullptr : &slots_[size_t(i)];
}

RegionAttachment* Skeleton::attachment(int slot, const std::string& name) const {
  if (name.empty()) return nullptr;
  // Skins are tried in list order, so the default skin at index 0 wins over a later one with the
  // same slot and name.
  for (const Skin& skin : data_->skins)
    if (RegionAttachment* a = skin.find(slot, name)) return a;
  return nullptr;
}

void Skeleton::setAttachment(int slot, const std::string& name) {
  Slot& s = slots_[size_t(slot)];
  s.attachment = attachment(slot, name);
  s.own = nullptr;
}

void Skeleton::apply(const Animation& animation, float time) {
  for (const BoneTimeline& t : animation.bones) {
    int i = keyAt(t.keys, time);
    // Before its first key a timeline leaves the bone as the pose had it.
    if (i < 0) continue;
    Bone& b = bones_[size_t(t.bone)];
    const BoneData& d = *b.data;
    switch (t.kind) {
      case BoneTimeline::Rotate:
        b.rotation = d.rotation + rotationBetween(t.keys, i, time);
        break;
      case BoneTimeline::Translate: {
        float xy[2];
        interpolate(t.keys, i, time, xy);
        b.x = d.x + xy[0];
        b.y = d.y + xy[1];
        break;
      }
      case BoneTimeline::Scale: {
        float xy[2];
        interpolate(t.keys, i, time, xy);
        // Scale keys are factors on the setup scale: a key of 2 on a setup scale of 0.5 gives 1.
        b.scaleX = d.scaleX * xy[0];
        b.scaleY = d.scaleY * xy[1];
        break;
      }
    }
  }
  for (const SlotTimeline& t : animation.slots) {
    Slot& s = slots_[size_t(t.slot)];
    if (int i = keyAt(t.attachmentKeys, time); i >= 0) {
      const AttachmentKey& key = t.attachmentKeys[size_t(i)];
      // lookedIn tells a name that found nothing from one not yet looked up, as found is null in
      // both cases.
      if (key.lookedIn != data_) {
        key.found = attachment(t.slot, key.name);
        key.lookedIn = data_;
      }
      RegionAttachment* keyed = key.found;
      if (s.attachment != keyed) {
        s.attachment = keyed;  // also ends a picture that the game put in
        s.own = nullptr;
      }
    }
    if (int i = keyAt(t.colourKeys, time); i >= 0) {
      float rgba[4];
      interpolate(t.colourKeys, i, time, rgba);
      s.colour = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
  }
  // Draw orders are not blended: one holds until the next key's time.
  if (int i = keyAt(animation.drawOrder, time); i >= 0) {
    const std::vector<int>& order = animation.drawOrder[size_t(i)].order;
    if (order.empty()) {
      for (size_t k = 0; k < drawOrder_.size(); ++k) drawOrder_[k] = int(k);
    } else {
      drawOrder_ = order;
    }
  }
}

}  // namespace pf
