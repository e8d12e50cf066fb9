/*
 * Finds parsed data by name, places a region attachment's corners and texture coordinates, and
 * eases progress between keys. The name searches over lists give the first match. Corners and uvs
 * are stored results, so update must run again after a change to the placement or region; the
 * picture is fetched from the atlas page at each call, since a page may let it go.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>

namespace pf {

int SkeletonData::findBone(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return int(i);
  return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return int(i);
  return -1;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
  // An empty name means no animation, whatever the list holds.
  if (name.empty()) return nullptr;
  for (const Animation& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
  for (const EventData& e : events)
    if (e.name == name) return &e;
  return nullptr;
}

RegionAttachment* Skin::find(int slot, const std::string& attachment) const {
  auto it = attachments.find({slot, attachment});
  return it == attachments.end() ? nullptr : it->second.get();
}

Picture* RegionAttachment::picture() const {
  if (!atlas || !region) return nullptr;
  return atlas->pages()[size_t(region->page)].picture.get();
}

// The region's packed part sits inside its original rectangle, which is
// stretched to width x height, centred on (x, y) and turned by rotation.
void RegionAttachment::update() {
  if (!region) return;
  float ow = float(region->originalWidth), oh = float(region->originalHeight);
  float sx = ow > 0 ? width / ow * scaleX : 0, sy = oh > 0 ? height / oh * scaleY : 0;
  // An original 100 wide drawn at width 50 gives sx 0.5. With offsetX 10 and a packed width of 60,
  // x0 is -25 + 5 = -20 and x1 is -20 + 30 = 10.
  float x0 = -width / 2 * scaleX + float(region->offsetX) * sx;
  float y0 = -height / 2 * scaleY + float(region->offsetY) * sy;
  float x1 = x0 + float(region->width) * sx, y1 = y0 + float(region->height) * sy;
  float radians = rotation * float(M_PI) / 180;
  float c = std::cos(radians), s = std::sin(radians);
  float local[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
  for (int i = 0; i < 8; i += 2) {
    corners[i] = local[i] * c - local[i + 1] * s + x;
    corners[i + 1] = local[i] * s + local[i + 1] * c + y;
  }
  const AtlasRegion& r = *region;
  if (r.rotate) {
    // Packed turned clockwise: the picture's lower left is at the page's top left.
    float uv[8] = {r.u, r.v, r.u, r.v2, r.u2, r.v2, r.u2, r.v};
    std::copy(uv, uv + 8, uvs);
  } else {
    float uv[8] = {r.u, r.v2, r.u2, r.v2, r.u2, r.v, r.u, r.v};
    std::copy(uv, uv + 8, uvs);
  }
}

namespace {

// The Bezier from (0, 0) through (c1, c2), (c3, c4) to (1, 1), as y of x.
float bezierY(float x, float c1, float c2, float c3, float c4) {
  // Halving finds the t whose x matches, which relies on x rising with t, as it does for c1 and c3
  // from 0 to 1.
  float lo = 0, hi = 1, t = x;
  for (int i = 0; i < 24; ++i) {
    t = (lo + hi) / 2;
    float u = 1 - t;
    float bx = 3 * u * u * t * c1 + 3 * u * t * t * c3 + t * t * t;
    (bx < x ? lo : hi) = t;
  }
  float u = 1 - t;
  return 3 * u * u * t * c2 + 3 * u * t * t * c4 + t * t * t;
}

}  // namespace

float Curve::apply(float t) const {
  switch (kind) {
    case CurveKind::Stepped:
      // No progress until the next key takes over, so the value holds and then jumps.
      return 0;
    case CurveKind::Bezier:
      return bezierY(t, c1, c2, c3, c4);
    case CurveKind::Linear:
      break;
  }
  return t;
}

}  // namespace pf
