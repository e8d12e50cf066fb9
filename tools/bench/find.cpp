// Finds what the child would touch, by the picture it shows, as the replay
// tool's `look` reports it: visible, not transparent, a box of some size.
#include "bench.h"
#include "platform/scene/platform.h"
#include "toolkit/skeleton_animation.h"

namespace bench {

namespace {

bool shows(const pf::Node& node, const pf::Rect& world) {
  return node.opacity() > 0 && !world.empty();
}

bool matches(pf::Node& node, const pf::Affine& parent, const pf::Affine& world,
             const std::string& file, pf::Rect& box) {
  if (auto* baby = dynamic_cast<SkeletonAnimation*>(&node)) {
    box = parent.applyRect(baby->boundingBox());
    return file == "@baby" && shows(node, box);
  }
  auto* sprite = dynamic_cast<pf::Sprite*>(&node);
  if (!sprite || !sprite->picture() || sprite->fileName() != file) return false;
  pf::Size size = node.contentSize();
  box = world.applyRect({0, 0, size.width, size.height});
  return shows(node, box);
}

bool search(pf::Node& node, const pf::Affine& parent, const std::string& file, pf::Rect& box) {
  if (!node.isVisible()) return false;
  pf::Affine world = parent * node.nodeToParentTransform();
  if (matches(node, parent, world, file, box)) return true;
  for (auto& child : node.children())
    if (search(*child, world, file, box)) return true;
  return false;
}

}  // namespace

bool findThing(const std::string& file, pf::Rect& box) {
  pf::Scene* scene = pf::sceneManager().runningScene();
  return scene && search(*scene, pf::Affine{}, file, box);
}

}  // namespace bench
