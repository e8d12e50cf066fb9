// A draw item's digest, which the damage of a frame is found by, and the
// rounding of vertex colours.
#include "platform/scene/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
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

// The same whole numbers as the library's rounding, at the halves and beside
// them, over the colours' range and past it.
TEST(DrawList, NearestWholeRoundsAsTheLibraryDoes) {
  std::vector<float> xs = {0,           -0.0f,   0.5f, -0.5f,  1.5f,        2.5f,
                           -2.5f,       254.5f,  255,  255.5f, 0.49999997f, 8388607.5f,
                           -8388607.5f, 8388608, 3e9f, -3e9f,  1e-30f};
  for (float h = 0.5f; h < 300; h += 1) {
    xs.push_back(std::nextafter(h, 0.0f));
    xs.push_back(std::nextafter(h, 1000.0f));
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> any(-400, 400);
  for (int i = 0; i < 100000; ++i) xs.push_back(any(random));
  for (float x : xs) EXPECT_EQ(pf::nearestWhole(x), std::lround(x)) << x;
}

}  // namespace
