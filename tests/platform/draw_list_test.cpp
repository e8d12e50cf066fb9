// A draw item's digest, which the damage of a frame is found by.
#include "platform/scene/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Items that draw differently, in any one thing, never share a digest; the
// same item drawn again keeps its own.
TEST(DrawList, EveryDifferenceChangesTheDigest) {
  const pf::Vertex corner[4] = {{10, 20, 0, 0, 200, 100, 50, 255},
                                {30, 20, 1, 0, 200, 100, 50, 255},
                                {10, 40, 0, 1, 200, 100, 50, 255},
                                {30, 40, 1, 1, 200, 100, 50, 255}};
  const int triangles[6] = {0, 1, 2, 2, 1, 3};
  pf::DrawList list;
  auto add = [&](pf::TextureId t, pf::Blend b, const pf::Vertex* v, int vn, const int* ix, int n) {
    list.addTriangles(t, b, v, vn, ix, n);
    return list.items().back().digest;
  };
  const uint64_t first = add(1, pf::Blend::Normal, corner, 4, triangles, 6);
  EXPECT_EQ(add(1, pf::Blend::Normal, corner, 4, triangles, 6), first);
  std::vector<uint64_t> digests = {first, add(2, pf::Blend::Normal, corner, 4, triangles, 6),
                                   add(1, pf::Blend::Additive, corner, 4, triangles, 6),
                                   add(1, pf::Blend::Normal, corner, 3, triangles, 3),
                                   add(1, pf::Blend::Normal, corner, 4, triangles, 3)};
  // Every field of every corner, nudged; every index, pointing elsewhere.
  for (int k = 0; k < 4; ++k) {
    for (int field = 0; field < 8; ++field) {
      pf::Vertex v[4];
      std::copy(corner, corner + 4, v);
      float* place[4] = {&v[k].x, &v[k].y, &v[k].u, &v[k].v};
      uint8_t* colour[4] = {&v[k].r, &v[k].g, &v[k].b, &v[k].a};
      if (field < 4)
        *place[field] += 0.5f;
      else
        *colour[field - 4] -= 1;
      digests.push_back(add(1, pf::Blend::Normal, v, 4, triangles, 6));
    }
  }
  for (int i = 0; i < 6; ++i) {
    int ix[6];
    std::copy(triangles, triangles + 6, ix);
    ix[i] = (ix[i] + 1) % 4;
    digests.push_back(add(1, pf::Blend::Normal, corner, 4, ix, 6));
  }
  std::sort(digests.begin(), digests.end());
  EXPECT_EQ(std::adjacent_find(digests.begin(), digests.end()), digests.end());
}

}  // namespace
