#pragma once
// Parsed skeleton data: the setup pose, skins of region attachments and the
// animations. Shared by every skeleton instance made from it.
#include <map>
#include <string>
#include <vector>

#include "platform/skeleton/atlas.h"
#include "platform/system/renderer.h"

namespace pf {

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
};

struct BoneData {
  std::string name;
  int parent = -1;
  float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
};

// A picture placed on a bone: its rectangle's corners in the bone's space and
// its texture coordinates.
class RegionAttachment final : public Ref {
 public:
  std::string name;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  Colour colour;
  Handle<Atlas> atlas;  // keeps the page alive
  const AtlasRegion* region = nullptr;
  float corners[8] = {};  // lower left, lower right, upper right, upper left
  float uvs[8] = {};

  // Recomputes corners and uvs from the values above and the region.
  void update();
  Picture* picture() const;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Colour colour;
  std::string attachment;
  Blend blend = Blend::Normal;
};

struct Skin {
  std::string name;
  std::map<std::pair<int, std::string>, Handle<RegionAttachment>> attachments;
  RegionAttachment* find(int slot, const std::string& name) const;
};

enum class CurveKind : uint8_t { Linear, Stepped, Bezier };

// The curve from one key to the next.
struct Curve {
  CurveKind kind = CurveKind::Linear;
  float c1 = 0, c2 = 0, c3 = 1, c4 = 1;
  // Eased progress for the linear progress t in [0, 1].
  float apply(float t) const;
};

struct Key {
  float time = 0;
  float value[4] = {};  // angle; x, y; or r, g, b, a
  Curve curve;
};

struct BoneTimeline {
  enum Kind : uint8_t { Rotate, Translate, Scale } kind;
  int bone;
  std::vector<Key> keys;
};

class SkeletonData;

struct AttachmentKey {
  float time;
  std::string name;  // empty: no attachment
  // What the name found in the skins of `lookedIn`, which do not change once
  // read: a pose looks it up once, not every frame.
  mutable const SkeletonData* lookedIn = nullptr;
  mutable RegionAttachment* found = nullptr;
};

struct SlotTimeline {
  int slot;
  std::vector<Key> colourKeys;
  std::vector<AttachmentKey> attachmentKeys;
};

struct DrawOrderKey {
  float time;
  std::vector<int> order;  // slot indices back to front; empty: the setup order
};

// An event the skeleton names, with the values its keys take when they give
// none of their own.
struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// An event keyed at a time of an animation, with its values.
struct EventKey {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<DrawOrderKey> drawOrder;
  std::vector<EventKey> events;  // in time order
};

class SkeletonData final : public Ref {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // [0] is the default skin
  std::vector<Animation> animations;
  std::vector<EventData> events;
  float width = 0, height = 0;
  Handle<Atlas> atlas;  // the one its attachments were read from

  int findBone(const std::string& name) const;
  int findSlot(const std::string& name) const;
  const Animation* findAnimation(const std::string& name) const;
  const EventData* findEvent(const std::string& name) const;
  const Skin* defaultSkin() const { return skins.empty() ? nullptr : &skins[0]; }
};

// Reads skeleton JSON over an atlas; nullptr with a reason when the file is
// damaged or needs what this runtime lacks (meshes, constraints).
Handle<SkeletonData> readSkeletonJson(const std::string& json, Atlas* atlas, float scale,
                                      std::string& error);

}  // namespace pf
