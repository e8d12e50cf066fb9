/*
 * Walks the running scene's tree afresh on each call and gathers, parents before children, the
 * screen boxes that Hands::target picks from.
 */
#include <algorithm>

#include "monkey.h"
#include "platform/scene/platform.h"
#include "platform/scene/sprite.h"
#include "toolkit/skeleton_animation.h"

namespace monkey {

namespace {

// Matches the surface size set in main and the Width and Height that target() clips to.
const pf::Rect Screen{0, 0, 768, 1024};

bool shows(const pf::Node& node, const pf::Rect& box) {
  // A box wholly outside would reverse target()'s clipped range: x from 800 to 900 gives x0 = 800,
  // x1 = 768.
  return node.opacity() > 0 && !box.empty() && box.intersectsRect(Screen);
}

// The same walk as the replay tool's look: what it reports, a finger can aim at.
void walk(pf::Node& node, const pf::Affine& parent, std::vector<pf::Rect>& boxes) {
  // Invisibility drops the whole subtree; zero opacity drops only the node's own box.
  if (!node.isVisible()) return;
  pf::Affine world = parent * node.nodeToParentTransform();
  pf::Size size = node.contentSize();
  if (auto* baby = dynamic_cast<SkeletonAnimation*>(&node)) {
    // The bounding box already includes the node's own transform, so `world` would apply that
    // twice.
    pf::Rect box = parent.applyRect(baby->boundingBox());
    if (shows(node, box)) boxes.push_back(box);
  } else if (auto* sprite = dynamic_cast<pf::Sprite*>(&node)) {
    pf::Rect box = world.applyRect({0, 0, size.width, size.height});
    if (shows(node, box) && sprite->picture()) boxes.push_back(box);
  }
  for (auto& child : node.children()) walk(*child, world, boxes);
}

}  // namespace

std::vector<pf::Rect> drawnBoxes() {
  std::vector<pf::Rect> boxes;
  // With no running scene the list stays empty, and target() falls back to anywhere().
  if (pf::Scene* scene = pf::sceneManager().runningScene()) walk(*scene, pf::Affine{}, boxes);
  return boxes;
}

}  // namespace monkey
