#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/platform.h"
#include "platform/scene/sprite.h"
#include "support/platform_fixture.h"

namespace {

using pf::Handle;
using pf::Node;
using pf::Rect;
using pf::Sprite;
using pf::Vec2;

class SceneTest : public testing_support::PlatformTest {
 protected:
  // The names of the pictures drawn by the last frame, in order.
  std::vector<std::string> drawnNames(const std::vector<Sprite*>& sprites) {
    pf::sceneManager().draw();
    std::vector<std::string> names;
    for (const auto& call : draws)
      for (Sprite* s : sprites)
        if (s->picture()->id() == call.texture) names.push_back(s->fileName());
    return names;
  }
};

TEST_F(SceneTest, TreeOwnsEntersAndCleansUp) {
  Handle<pf::Scene> scene = runningScene();
  Handle<Node> parent = Node::create();
  Handle<Node> child = Node::create();
  parent->addChild(child.get(), 3, 42);
  EXPECT_FALSE(child->isRunning());  // the parent is not in the scene yet
  scene->addChild(parent.get());
  EXPECT_TRUE(child->isRunning());
  EXPECT_EQ(child->scene(), scene.get());
  EXPECT_EQ(parent->childByTag(42), child.get());

  Handle<Node> other = Node::create();
  other->addChild(child.get());  // a node has one parent
  EXPECT_EQ(child->parent(), parent.get());
  EXPECT_TRUE(other->children().empty());

  int fired = 0;
  child->scheduleOnce(
      "t", [&](float) { ++fired; }, 0);
  child->removeFromParent();
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->scene(), nullptr);
  scene->addChild(child.get());  // back, but its timer ended for good
  frames(2);
  EXPECT_EQ(fired, 0);
}

// Children with negative z before their parent, then by z, then by arrival;
// setting a z, even the same one, counts as arriving.
TEST_F(SceneTest, DrawOrderIsZThenArrival) {
  Handle<pf::Scene> scene = runningScene();
  Handle<Sprite> parent = sprite("parent"), a = sprite("a"), b = sprite("b"), c = sprite("c"),
                 d = sprite("d"), e = sprite("e");
  d->setLocalZOrder(2);
  parent->addChild(d.get());  // keeps the z it was given
  parent->addChild(a.get());
  parent->addChild(b.get(), 0);
  parent->addChild(c.get(), -1);
  c->addChild(e.get(), -5);  // before c, but still after nothing of the parent's
  scene->addChild(parent.get());
  std::vector<Sprite*> all = {parent.get(), a.get(), b.get(), c.get(), d.get(), e.get()};
  EXPECT_EQ(drawnNames(all), (std::vector<std::string>{"e", "c", "parent", "a", "b", "d"}));

  a->setLocalZOrder(0);
  EXPECT_EQ(drawnNames(all), (std::vector<std::string>{"e", "c", "parent", "b", "a", "d"}));
  d->setLocalZOrder(-1);
  EXPECT_EQ(drawnNames(all), (std::vector<std::string>{"e", "c", "d", "parent", "b", "a"}));
}

TEST_F(SceneTest, OpacityAndColourStayWithTheirNode) {
  Handle<pf::Scene> scene = runningScene();
  Handle<Sprite> parent = sprite("parent"), child = sprite("child");
  parent->addChild(child.get());
  scene->addChild(parent.get());
  parent->setOpacity(100);
  parent->setColor(pf::Black3B);
  pf::sceneManager().draw();
  // One picture each: two batches.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].alpha, 100);
  EXPECT_EQ(draws[0].vertices[0].r, 0);
  EXPECT_EQ(draws[1].alpha, 255);
  EXPECT_EQ(draws[1].vertices[0].r, 255);

  parent->setOpacity(0);  // the parent vanishes, its child does not
  pf::sceneManager().draw();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, child->picture()->id());
  EXPECT_EQ(draws[0].alpha, 255);
}

// A box is in the parent's space, whatever the parent does, and counts
// whether the node is visible or not.
TEST_F(SceneTest, BoxIsInParentSpace) {
  Handle<Node> parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  parent->setRotation(30);
  Handle<Sprite> child = sprite("4x8", 4, 8);
  parent->addChild(child.get());
  child->setPosition(10, 20);
  child->setScale(3);
  EXPECT_EQ(child->boundingBox(), Rect(4, 8, 12, 24));
  child->setVisible(false);
  EXPECT_EQ(child->boundingBox(), Rect(4, 8, 12, 24));
  parent->setVisible(false);
  EXPECT_EQ(child->boundingBox(), Rect(4, 8, 12, 24));

  child->setScale(1);
  child->setRotation(90);  // clockwise: the box turns on its side
  Rect turned = child->boundingBox();
  EXPECT_NEAR(turned.minX(), 6, 1e-4);
  EXPECT_NEAR(turned.minY(), 18, 1e-4);
  EXPECT_NEAR(turned.size.width, 8, 1e-4);
  EXPECT_NEAR(turned.size.height, 4, 1e-4);
}

// A picture at the game's usual fit scale (1, 0.8) looks true on the 3:5
// screen, which stretches design points 1.25 times upwards. Turned, by itself
// or with its parent, it keeps that shape on screen, while its box stays the
// design-space box of the turned rectangle that touches are tested against.
TEST_F(SceneTest, ATurnedPictureKeepsItsShapeOnScreenAndItsBox) {
  struct Case {
    float parentTurn, ownTurn;
  } cases[] = {{0, 0}, {0, 30}, {0, 90}, {0, 135}, {0, -60}, {90, 0}, {45, 45}};
  constexpr float W = 100, H = 50, Stretch = 1 / pf::ScreenPointAspect;
  constexpr float Degrees = float(M_PI) / 180;
  for (const Case& c : cases) {
    Handle<Node> parent = Node::create();
    runningScene()->addChild(parent.get());
    parent->setPosition(384, 512);
    parent->setRotation(c.parentTurn);
    Handle<Sprite> s = sprite("100x50", W, H);
    parent->addChild(s.get());
    s->setScale(1, 0.8f);
    s->setRotation(c.ownTurn);

    float turn = c.ownTurn * Degrees;  // clockwise, in the parent
    Rect box = s->boundingBox();
    EXPECT_NEAR(box.size.width, W * std::abs(std::cos(turn)) + 0.8f * H * std::abs(std::sin(turn)),
                1e-3);
    EXPECT_NEAR(box.size.height, W * std::abs(std::sin(turn)) + 0.8f * H * std::abs(std::cos(turn)),
                1e-3);
    EXPECT_NEAR(box.midX(), 0, 1e-3);
    EXPECT_NEAR(box.midY(), 0, 1e-3);

    pf::sceneManager().draw();
    ASSERT_EQ(draws.size(), 1u);
    const std::vector<pf::Vertex>& v = draws[0].vertices;  // lower left, lower right, upper left
    auto onScreen = [&](int i) { return Vec2{v[i].x, v[i].y * Stretch}; };
    Vec2 across = onScreen(1) - onScreen(0), up = onScreen(2) - onScreen(0);
    std::string where =
        "turned " + std::to_string(c.parentTurn) + " + " + std::to_string(c.ownTurn);
    EXPECT_NEAR(std::hypot(across.x, across.y), W, 1e-2) << where;
    EXPECT_NEAR(std::hypot(up.x, up.y), H, 1e-2) << where;
    EXPECT_NEAR(across.x * up.x + across.y * up.y, 0, 1e-1) << where;
    float seen = -std::atan2(across.y, across.x);
    EXPECT_NEAR(std::remainder(seen - (c.parentTurn + c.ownTurn) * Degrees, 2 * float(M_PI)), 0,
                1e-4)
        << where;
    parent->removeFromParent();
  }
}

TEST_F(SceneTest, ZeroSizeBoxContainsNothing) {
  Handle<Node> node = Node::create();
  node->setPosition(5, 5);
  Handle<Sprite> missing = Sprite::create("not_there.png");  // an empty sprite
  missing->setPosition(5, 5);
  Handle<Sprite> flat = sprite("flat");
  flat->setPosition(5, 5);
  flat->setScaleY(0);
  for (Node* n : {node.get(), static_cast<Node*>(missing.get()), static_cast<Node*>(flat.get())}) {
    Rect box = n->boundingBox();
    EXPECT_FALSE(box.containsPoint({5, 5}));
    EXPECT_FALSE(box.containsPoint(box.origin));
    EXPECT_FALSE(box.intersectsRect(Rect(0, 0, 10, 10)));
  }
}

// A touch converted into a node that cannot be inverted lands nowhere: no
// NaN, and no box, of the node or of its children, contains it.
TEST_F(SceneTest, ScaleZeroConversionHitsNothing) {
  struct Case {
    const char* what;
    float parentX, parentY, nodeX, nodeY;
  };
  const Case cases[] = {
      {"node at scale 0", 1, 1, 0, 0},          {"node flat in x", 1, 1, 0, 1},
      {"node flat in y", 1, 1, 1, 0},           {"parent at scale 0", 0, 0, 1, 1},
      {"almost nothing", 1, 1, 1e-30f, 1e-30f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Handle<pf::Layer> parent = pf::Layer::create();
    parent->setScale(c.parentX, c.parentY);
    Handle<pf::Layer> node = pf::Layer::create();
    node->setScale(c.nodeX, c.nodeY);
    parent->addChild(node.get());
    Handle<Sprite> button = sprite("button");
    button->setPosition(384, 512);
    node->addChild(button.get());

    for (Vec2 touch : {Vec2{384, 512}, Vec2{0, 0}, Vec2{767, 1023}}) {
      Vec2 local = node->convertToNodeSpace(touch);
      EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y));
      EXPECT_FALSE(button->boundingBox().containsPoint(local));
      EXPECT_FALSE(Rect(0, 0, 768, 1024).containsPoint(local));
      Vec2 inButton = button->convertToNodeSpace(touch);
      EXPECT_FALSE(std::isnan(inButton.x) || std::isnan(inButton.y));
      EXPECT_FALSE(Rect(0, 0, 4, 4).containsPoint(inButton));
    }
  }
}

// Layers are window-sized, scale about their centre and are placed by their
// lower-left corner.
TEST_F(SceneTest, LayerScalesAboutItsCentre) {
  Handle<pf::Layer> layer = pf::Layer::create();
  EXPECT_EQ(layer->contentSize(), pf::Size(768, 1024));
  layer->setPosition(10, 20);
  EXPECT_EQ(layer->boundingBox(), Rect(10, 20, 768, 1024));
  EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(10, 20));

  layer->setScale(0.5f);
  EXPECT_EQ(layer->convertToWorldSpace({384, 512}), Vec2(394, 532));  // the centre stays
  EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(202, 276));
  EXPECT_EQ(layer->boundingBox(), Rect(202, 276, 384, 512));
  EXPECT_EQ(layer->convertToNodeSpace({394, 532}), Vec2(384, 512));
}

}  // namespace
