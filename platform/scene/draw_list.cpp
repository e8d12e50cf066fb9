#include "platform/scene/draw_list.h"

#include "platform/scene/platform.h"

namespace pf {

void DrawList::reserve() {
  vertices_.reserve(4 * ReservedQuads);
  indices_.reserve(6 * ReservedQuads);
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_ = 0;
}

void DrawList::addQuad(TextureId texture, Blend blend, const Quad& quad) {
  static constexpr int corners[6] = {0, 1, 2, 2, 1, 3};
  addTriangles(texture, blend, quad.v, 4, corners, 6);
}

void DrawList::addTriangles(TextureId texture, Blend blend, const Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
  if (!vertices_.empty() && (texture != texture_ || blend != blend_)) flush();
  texture_ = texture;
  blend_ = blend;
  int base = int(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void DrawList::flush() {
  if (vertices_.empty()) return;
  Renderer& r = renderer_ ? *renderer_ : renderer();
  r.drawTriangles(texture_, blend_, vertices_.data(), int(vertices_.size()), indices_.data(),
                  int(indices_.size()));
  ++batches_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace pf
