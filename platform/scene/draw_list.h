#pragma once
// Collects a frame's triangles and hands them to the renderer in batches:
// consecutive triangles of one picture and blend are one draw call.
#include <vector>

#include "platform/system/geometry.h"
#include "platform/system/renderer.h"

namespace pf {

struct Quad {
  Vertex v[4];  // lower left, lower right, upper left, upper right
};

class DrawList {
 public:
  DrawList() { reserve(); }
  explicit DrawList(Renderer& renderer) : renderer_(&renderer) { reserve(); }
  void clear();
  void addQuad(TextureId texture, Blend blend, const Quad& quad);
  void addTriangles(TextureId texture, Blend blend, const Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount);
  // Sends what is pending to the renderer.
  void flush();
  int batches() const { return batches_; }

 private:
  // Room for a busy frame's batch from the start, so that a scene whose
  // drawing grows (a shower's particles) does not allocate while it does.
  static constexpr int ReservedQuads = 2048;
  void reserve();

  Renderer* renderer_ = nullptr;  // nullptr: the platform's renderer
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  TextureId texture_ = 0;
  Blend blend_ = Blend::Normal;
  int batches_ = 0;
};

// The premultiplied vertex colour of a node's colour and opacity.
inline void premultiplied(Color3B c, uint8_t opacity, Vertex& v) {
  v.r = uint8_t(c.r * opacity / 255);
  v.g = uint8_t(c.g * opacity / 255);
  v.b = uint8_t(c.b * opacity / 255);
  v.a = opacity;
}

}  // namespace pf
