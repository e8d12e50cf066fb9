// What a frame damages: the boxes of the items that changed, before and
// after, and nothing for items that stayed as they were.
#include "platform/scene/damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr pf::Size Frame{768, 1024};

// An item: a square picture of a side at a point, in some colour.
struct Square {
  pf::TextureId texture;
  float x, y, side;
  uint8_t alpha = 255;
};

std::vector<pf::DrawItem> frameOf(const std::vector<Square>& squares) {
  pf::DrawList list;
  for (const Square& s : squares) {
    pf::Quad q;
    float xs[4] = {s.x, s.x + s.side, s.x, s.x + s.side};
    float ys[4] = {s.y, s.y, s.y + s.side, s.y + s.side};
    for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], 0, 0, s.alpha, s.alpha, s.alpha, s.alpha};
    list.addQuad(s.texture, pf::Blend::Normal, q);
  }
  return list.items();
}

bool covers(const std::vector<pf::Rect>& regions, const pf::Rect& box) {
  for (const pf::Rect& r : regions)
    if (r.minX() <= box.minX() && r.minY() <= box.minY() && r.maxX() >= box.maxX() &&
        r.maxY() >= box.maxY())
      return true;
  return false;
}

float area(const std::vector<pf::Rect>& regions) {
  float sum = 0;
  for (const pf::Rect& r : regions) sum += r.size.width * r.size.height;
  return sum;
}

struct Case {
  std::string name;
  std::vector<Square> before, after;
  std::vector<pf::Rect> damaged;  // must be covered
  float mostArea;                 // what may be redrawn at most
  bool whole = false;
};

const std::vector<Square> Room = {
    {1, 0, 0, 20}, {2, 100, 100, 30}, {3, 300, 300, 40}, {4, 600, 800, 50}};

TEST(FrameDamage, DamagesOnlyTheBoxesOfWhatChanged) {
  std::vector<Case> cases = {
      {"nothing changed", Room, Room, {}, 0},
      {"one moved",
       Room,
       {Room[0], {2, 110, 100, 30}, Room[2], Room[3]},
       {{100, 100, 40, 30}},
       40 * 30 + 48 * 48},
      {"one faded",
       Room,
       {Room[0], Room[1], {3, 300, 300, 40, 128}, Room[3]},
       {{300, 300, 40, 40}},
       40 * 40},
      {"one re-pictured",
       Room,
       {Room[0], Room[1], Room[2], {9, 600, 800, 50}},
       {{600, 800, 50, 50}},
       50 * 50},
      {"one added in the middle",
       Room,
       {Room[0], Room[1], {7, 400, 10, 10}, Room[2], Room[3]},
       {{400, 10, 10, 10}},
       10 * 10},
      {"one removed", Room, {Room[0], Room[2], Room[3]}, {{100, 100, 30, 30}}, 30 * 30},
      {"two far apart changed",
       Room,
       {{1, 0, 0, 21}, Room[1], Room[2], {4, 600, 800, 51}},
       {{0, 0, 21, 21}, {600, 800, 51, 51}},
       21 * 21 + 51 * 51},
      // They do not overlap: only the one that came later is drawn again.
      {"the order of two changed",
       Room,
       {Room[0], Room[2], Room[1], Room[3]},
       {{100, 100, 30, 30}},
       30 * 30},
      {"half off the frame",
       Room,
       {Room[0], Room[1], Room[2], {4, 740, 1000, 50}},
       {{600, 800, 50, 50}, {740, 1000, 28, 24}},
       50 * 50 + 28 * 24 + 48 * 48},
      {"something that covers the frame came", Room, {Room[0], {5, 0, 0, 1024}}, {}, 0, true},
  };
  for (const Case& c : cases) {
    pf::FrameDamage damage;
    damage.remember(frameOf(c.before));
    bool partial = damage.compare(frameOf(c.after), Frame) == pf::FrameDamage::Change::Small;
    EXPECT_EQ(partial, !c.whole) << c.name;
    if (c.whole) continue;
    EXPECT_LE(int(damage.regions().size()), pf::FrameDamage::MaxRegions) << c.name;
    for (const pf::Rect& box : c.damaged) EXPECT_TRUE(covers(damage.regions(), box)) << c.name;
    EXPECT_LE(area(damage.regions()), c.mostArea + 1) << c.name;
  }
}

// Many small changes all over still come to a few regions that hold them all.
TEST(FrameDamage, ManyChangesMergeIntoAFewRegions) {
  std::vector<Square> before, after;
  for (int i = 0; i < 40; ++i) {
    before.push_back({pf::TextureId(i + 1), float(i % 8) * 90, float(i / 8) * 200, 8});
    after.push_back({pf::TextureId(i + 1), float(i % 8) * 90 + 2, float(i / 8) * 200, 8});
  }
  pf::FrameDamage damage;
  damage.remember(frameOf(before));
  ASSERT_EQ(damage.compare(frameOf(after), Frame), pf::FrameDamage::Change::Small);
  EXPECT_LE(int(damage.regions().size()), pf::FrameDamage::MaxRegions);
  for (const Square& s : after) EXPECT_TRUE(covers(damage.regions(), {s.x - 2, s.y, 10, 8}));
}

// A first frame cannot be mended: it is drawn whole.
TEST(FrameDamage, AFirstFrameIsWhole) {
  pf::FrameDamage damage;
  EXPECT_EQ(damage.compare(frameOf(Room), Frame), pf::FrameDamage::Change::Unknown);
  EXPECT_EQ(damage.compare(frameOf(Room), Frame), pf::FrameDamage::Change::Small);
  EXPECT_TRUE(damage.regions().empty());
}

// A back buffer that holds the frame of `age` presents ago lacks what the
// presents after it changed; what was drawn since the last present is in it
// already. Past a whole frame, or further back than remembered, it is unknown.
TEST(PresentDamage, AnOlderBufferLacksWhatTheLaterPresentsChanged) {
  pf::PresentDamage presents;
  std::vector<pf::Rect> stale;
  EXPECT_FALSE(presents.since(0, stale)) << "undefined contents";
  presents.drawnWhole();
  presents.presented();
  pf::Rect a{10, 10, 20, 20}, b{500, 600, 30, 40}, c{100, 900, 5, 5};
  presents.drawn(a);
  presents.presented();
  presents.drawn(b);
  presents.drawn(c);
  presents.presented();
  presents.drawn({0, 0, 768, 1024});  // drawn since: not stale
  struct {
    int age;
    bool known;
    std::vector<pf::Rect> lacks;
  } cases[] = {
      {1, true, {}}, {2, true, {b, c}}, {3, true, {b, c, a}}, {4, false, {}}, {9, false, {}}};
  for (const auto& k : cases) {
    stale.clear();
    EXPECT_EQ(presents.since(k.age, stale), k.known) << "age " << k.age;
    if (!k.known) continue;
    EXPECT_EQ(stale.size(), k.lacks.size()) << "age " << k.age;
    for (const pf::Rect& r : k.lacks) EXPECT_TRUE(covers(stale, r)) << "age " << k.age;
  }
  // More regions in one present than it holds still come back, joined.
  for (int i = 0; i < 3 * pf::PresentDamage::PerPresent; ++i)
    presents.drawn({float(i) * 30, float(i) * 40, 10, 10});
  presents.presented();
  stale.clear();
  ASSERT_TRUE(presents.since(2, stale));
  EXPECT_LE(int(stale.size()), pf::PresentDamage::PerPresent);
  for (int i = 0; i < 3 * pf::PresentDamage::PerPresent; ++i)
    EXPECT_TRUE(covers(stale, {float(i) * 30, float(i) * 40, 10, 10})) << i;
}

}  // namespace
