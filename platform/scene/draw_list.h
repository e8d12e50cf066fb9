#pragma once
// Collects a frame's triangles and hands them to the renderer in batches:
// consecutive triangles of one picture and blend are one draw call. Each
// addQuad or addTriangles call is kept as one item, with the box it covers
// and a digest of everything that decides its pixels, so that a frame can be
// compared with the one before it (damage.h).
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/system/renderer.h"

namespace pf {

struct Quad {
  Vertex v[4];  // lower left, lower right, upper left, upper right
};

struct DrawItem {
  TextureId texture = 0;
  Blend blend = Blend::Normal;
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
  Rect bounds;                         // design points, of the vertices
  uint64_t digest = 0;                 // picture, blend, vertices and indices
};

class DrawList {
 public:
  DrawList() { reserve(); }
  explicit DrawList(Renderer& renderer) : renderer_(&renderer) { reserve(); }
  void clear();
  void addQuad(TextureId texture, Blend blend, const Quad& quad);
  void addTriangles(TextureId texture, Blend blend, const Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount);
  // Sends everything to the renderer and empties the list.
  void flush();
  // Sends the items from `from` on that meet the rectangle (design points),
  // in order, but those in `skip` (ascending); the list is kept.
  void drawWithin(const Rect& region, int from = 0, const std::vector<int>& skip = {});
  // Sends the items [from, to), in order, but those in `skip` (ascending);
  // the list is kept.
  void drawRange(int from, int to, const std::vector<int>& skip = {});
  // Sends the items listed (ascending), in order; the list is kept.
  void drawItems(const std::vector<int>& which);
  int batches() const { return batches_; }
  const std::vector<DrawItem>& items() const { return items_; }

 private:
  // Room for a busy frame's batch from the start, so that a scene whose
  // drawing grows (a shower's particles) does not allocate while it does.
  static constexpr int ReservedQuads = 2048;
  void reserve();
  void append(const DrawItem& item);
  void send();

  Renderer* renderer_ = nullptr;  // nullptr: the platform's renderer
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawItem> items_;
  // The batch on its way to the renderer.
  std::vector<Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  TextureId texture_ = 0;
  Blend blend_ = Blend::Normal;
  int batches_ = 0;
};

// std::lround of a float (halves away from zero), without the library call a
// vertex's colour would otherwise make for each channel.
inline long nearestWhole(float x) {
  float m = std::fabs(x);
  if (!(m < 8388608.0f)) return std::lround(x);  // whole already, or not a number
  long whole = long(m);
  long r = whole + (m - float(whole) >= 0.5f);  // the fraction is exact
  return x < 0 ? -r : r;
}

// The premultiplied vertex colour of a node's colour and opacity.
inline void premultiplied(Color3B c, uint8_t opacity, Vertex& v) {
  v.r = uint8_t(c.r * opacity / 255);
  v.g = uint8_t(c.g * opacity / 255);
  v.b = uint8_t(c.b * opacity / 255);
  v.a = opacity;
}

}  // namespace pf
