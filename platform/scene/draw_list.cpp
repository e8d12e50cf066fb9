/*
 * Stores triangles in shared vertex and index arrays, one item for each add call, and replays
 * chosen items to the renderer. Drawing goes through append(), which copies an item into the
 * batch, and send(), which hands the batch over. append() sends early when the picture or blend
 * changes, and each drawing method ends with send(), so that no batch is left for the next. Only
 * flush() and clear() empty the items.
 */
#include "platform/scene/draw_list.h"

#include <algorithm>
#include <cstring>

#include "platform/scene/platform.h"

namespace pf {

namespace {

// A digest of words, mixed as they come; equal items give equal digests, and
// a difference anywhere in them almost surely does not. The words go in turn
// to two lanes, so that each does not wait for the multiply of the one before
// it; the lanes start apart, and are joined unevenly, so that a word counts
// by its place as well as its value.
class Digest {
 public:
  // The tail is mixed in even when no bytes are left. Six four-byte indices make 24 bytes: one
  // round of 16, one word of 8, then a tail of zero.
  void add(const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 16; p += 16, bytes -= 16) {
      uint64_t words[2];
      std::memcpy(words, p, 16);
      mix(a_, words[0]);
      mix(b_, words[1]);
    }
    if (bytes >= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      mix(a_, word);
      std::swap(a_, b_);  // the next word goes to the other lane
      p += 8, bytes -= 8;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, bytes);
    // At most 7 bytes are left here. Their count goes into the top byte, so that one trailing zero
    // byte differs from two.
    mix(a_, tail ^ (uint64_t(bytes) << 56));
    std::swap(a_, b_);
  }
  void add(uint64_t word) {
    mix(a_, word);
    std::swap(a_, b_);
  }
  uint64_t value() const {
    uint64_t h = a_;
    mix(h, b_ ^ 0x94D049BB133111EBull);
    return h ^ (h >> 29);
  }

 private:
  // The multiplier is odd, so from one state two different words always lead to two different
  // states. The shift brings high bits down to the low ones, by which FrameDamage picks its marks.
  static void mix(uint64_t& h, uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
  }
  uint64_t a_ = 0xCBF29CE484222325ull, b_ = 0x84222325CBF29CE4ull;
};

}  // namespace

void DrawList::reserve() {
  vertices_.reserve(4 * ReservedQuads);
  indices_.reserve(6 * ReservedQuads);
  items_.reserve(ReservedQuads);
  batchVertices_.reserve(4 * ReservedQuads);
  batchIndices_.reserve(6 * ReservedQuads);
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  items_.clear();
  batchVertices_.clear();
  batchIndices_.clear();
  batches_ = 0;
}

void DrawList::addQuad(TextureId texture, Blend blend, const Quad& quad) {
  static constexpr int corners[6] = {0, 1, 2, 2, 1, 3};
  addTriangles(texture, blend, quad.v, 4, corners, 6);
}

void DrawList::addTriangles(TextureId texture, Blend blend, const Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  DrawItem& item = items_.emplace_back();
  item.texture = texture;
  item.blend = blend;
  item.firstVertex = int(vertices_.size());
  item.vertexCount = vertexCount;
  item.firstIndex = int(indices_.size());
  item.indexCount = indexCount;
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  // Indices stay relative to the item's own first vertex, so an item's digest is the same wherever
  // it stands in the list; append() adds the offset.
  indices_.insert(indices_.end(), indices, indices + indexCount);
  float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
  for (int i = 1; i < vertexCount; ++i) {
    x0 = std::min(x0, vertices[i].x);
    x1 = std::max(x1, vertices[i].x);
    y0 = std::min(y0, vertices[i].y);
    y1 = std::max(y1, vertices[i].y);
  }
  item.bounds = {x0, y0, x1 - x0, y1 - y0};
  Digest d;
  d.add(uint64_t(texture) << 8 | uint64_t(blend));
  d.add(vertices, sizeof(Vertex) * size_t(vertexCount));
  d.add(indices, sizeof(int) * size_t(indexCount));
  item.digest = d.value();
}

void DrawList::append(const DrawItem& item) {
  // Must come before the two assignments: send() draws the waiting batch with texture_ and blend_.
  if (!batchVertices_.empty() && (item.texture != texture_ || item.blend != blend_)) send();
  texture_ = item.texture;
  blend_ = item.blend;
  int base = int(batchVertices_.size());
  auto from = vertices_.begin() + item.firstVertex;
  batchVertices_.insert(batchVertices_.end(), from, from + item.vertexCount);
  const int* fromIndex = indices_.data() + item.firstIndex;
  // The second quad of a batch has base 4, so its corners 2, 1, 3 become 6, 5, 7.
  for (int i = 0; i < item.indexCount; ++i) batchIndices_.push_back(base + fromIndex[i]);
}

void DrawList::send() {
  if (batchVertices_.empty()) return;
  Renderer& r = renderer_ ? *renderer_ : renderer();
  r.drawTriangles(texture_, blend_, batchVertices_.data(), int(batchVertices_.size()),
                  batchIndices_.data(), int(batchIndices_.size()));
  ++batches_;
  batchVertices_.clear();
  batchIndices_.clear();
}

// batches_ is kept, so the count can still be read after the flush; clear() resets it.
void DrawList::flush() {
  for (const DrawItem& item : items_) append(item);
  send();
  vertices_.clear();
  indices_.clear();
  items_.clear();
}

// An item's box counts its edges: a sliver of no width still meets.
void DrawList::drawWithin(const Rect& region, int from, const std::vector<int>& skip) {
  // Walks skip once, in step with i, hence the ascending order: with {3, 1} item 1 would still be
  // drawn.
  auto skipped = skip.begin();
  for (size_t i = size_t(std::max(from, 0)); i < items_.size(); ++i) {
    while (skipped != skip.end() && size_t(*skipped) < i) ++skipped;
    if (skipped != skip.end() && size_t(*skipped) == i) continue;
    const DrawItem& item = items_[i];
    const Rect& b = item.bounds;
    if (b.maxX() < region.minX() || region.maxX() < b.minX() || b.maxY() < region.minY() ||
        region.maxY() < b.minY())
      continue;
    // The region only selects: the item goes out whole, not cut to the box.
    append(item);
  }
  send();
}

void DrawList::drawRange(int from, int to, const std::vector<int>& skip) {
  // A negative end counts as 0, and one past the list as its size.
  size_t end = std::min(size_t(std::max(to, 0)), items_.size());
  auto skipped = skip.begin();
  for (size_t i = size_t(std::max(from, 0)); i < end; ++i) {
    while (skipped != skip.end() && size_t(*skipped) < i) ++skipped;
    if (skipped == skip.end() || size_t(*skipped) != i) append(items_[i]);
  }
  send();
}

void DrawList::drawItems(const std::vector<int>& which) {
  // Indices outside the list are passed over.
  for (int i : which)
    if (i >= 0 && size_t(i) < items_.size()) append(items_[size_t(i)]);
  send();
}

}  // namespace pf
