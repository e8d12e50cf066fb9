/*
 * Walks the running scene in drawing order and reports the skeletons, progress bars and sprites
 * that show, then the loops playing and whether input is on. Each node's transform is multiplied
 * into its parent's on the way down, which gives boxes in screen coordinates. Skeletons and
 * sprites are also returned, the topmost last; bars are only reported.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "replay.h"
#include "toolkit/skeleton_animation.h"

namespace replay {

namespace {

const pf::Rect Screen{0, 0, 768, 1024};

std::string boxText(const pf::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%.0f %.0f %.0f %.0f", r.minX(), r.minY(), r.maxX(), r.maxY());
  return text;
}

// The thing with its box rounded as the line prints it.
Thing thing(bool sprite, const pf::Rect& r, int opacity, const std::string& name) {
  // std::nearbyint rounds as %.0f does, halves to even by default: 2.5 becomes 2 in both, where
  // std::round would give 3.
  auto whole = [](float v) { return std::nearbyint(double(v)); };
  return {sprite, whole(r.minX()), whole(r.minY()), whole(r.maxX()), whole(r.maxY()), opacity,
          name};
}

bool shows(const pf::Node& node, const pf::Rect& world) {
  return node.opacity() > 0 && !world.empty() && world.intersectsRect(Screen);
}

// Walks in drawing order: children with negative z, the node, the others.
void walk(pf::Node& node, const pf::Affine& parent, std::vector<Thing>& things) {
  // An invisible node hides its children too, while one with opacity 0 is only left out itself.
  if (!node.isVisible()) return;
  pf::Affine world = parent * node.nodeToParentTransform();
  const auto& children = node.children();
  std::vector<pf::Node*> order;
  for (auto& c : children) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(), [](pf::Node* a, pf::Node* b) {
    if (a->localZOrder() != b->localZOrder()) return a->localZOrder() < b->localZOrder();
    return a->orderOfArrival() < b->orderOfArrival();
  });
  size_t i = 0;
  // The index carries on into the loop at the end, so each child is walked once.
  for (; i < order.size() && order[i]->localZOrder() < 0; ++i) walk(*order[i], world, things);
  pf::Size size = node.contentSize();
  pf::Rect r = world.applyRect({0, 0, size.width, size.height});
  if (auto* baby = dynamic_cast<SkeletonAnimation*>(&node)) {
    // The bounding box is already in the parent's space, so `world` would apply the node's own
    // transform twice.
    pf::Rect box = parent.applyRect(baby->boundingBox());
    if (shows(node, box)) {
      out().line("skeleton", boxText(box) + " " + baby->skeletonFile());
      things.push_back(thing(false, box, 255, baby->skeletonFile()));
    }
  } else if (auto* bar = dynamic_cast<pf::ProgressBar*>(&node)) {
    if (shows(node, r) && bar->sprite())
      out().line("bar",
                 std::to_string(int(bar->percentage() + 0.5f)) + " " + bar->sprite()->fileName());
  } else if (auto* sprite = dynamic_cast<pf::Sprite*>(&node)) {
    if (shows(node, r) && sprite->picture()) {
      out().line("sprite",
                 boxText(r) + " " + std::to_string(node.opacity()) + " " + sprite->fileName());
      things.push_back(thing(true, r, node.opacity(), sprite->fileName()));
    }
  }
  for (; i < order.size(); ++i) walk(*order[i], world, things);
}

}  // namespace

std::vector<Thing> look() {
  std::vector<Thing> things;
  // Without a running scene the list is empty, but the lines on loops and input still come.
  if (pf::Scene* scene = pf::sceneManager().runningScene()) walk(*scene, pf::Affine{}, things);
  for (const std::string& name : pf::sound().loopsPlaying()) out().line("playing", name);
  out().line("input", pf::events().isEnabled() ? "on" : "off");
  return things;
}

}  // namespace replay
