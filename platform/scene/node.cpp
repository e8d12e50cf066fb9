/*
 * Keeps a tree of nodes, runs its life cycle and draws it. A parent holds its children by handle,
 * and a child points back with a plain pointer. Joining a running parent leads to onEnter();
 * leaving it leads to onExit() and, if asked, cleanup(). Actions, timers and listeners live in the
 * shared scheduler and dispatcher under the node's address, so they must be dropped there. visit()
 * draws with drawToParentTransform(), while boxes and space conversions use
 * nodeToParentTransform().
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/action.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/platform.h"
#include "platform/scene/sprite.h"
#include "platform/system/log.h"

namespace pf {

namespace {
uint64_t nextArrival = 1;
}

Handle<Node> Node::create() { return make<Node>(); }

Node::Node() : arrival_(nextArrival++) {}

Node::~Node() {
  // A child may outlive its parent through another handle, so its pointer back must not be left
  // dangling.
  for (auto& child : children_) child->parent_ = nullptr;
  // Nothing may keep naming a node that is gone.
  if (platformInstalled()) {
    scheduler().forget(this);
    events().removeFor(this);
  }
}

// --- tree -------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ, int tag) {
  if (!child) return;
  child->tag_ = tag;
  addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
  if (!child) return;
  child->name_ = name;
  addChild(child, localZ);
}

// A child must leave its old parent before it is added here. Under a node that is not running it
// waits for that node's own onEnter().
void Node::addChild(Node* child, int localZ) {
  if (!child || child->parent_ || child == this) {
    if (child && child->parent_) log("Node::addChild: child already has a parent");
    return;
  }
  insertChild(child, localZ);
  if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int localZ) {
  children_.emplace_back(child);
  child->parent_ = this;
  child->localZ_ = localZ;
  // A fresh arrival puts the child after siblings of equal z: beside (z 0, arrival 5) and (z 1,
  // arrival 6), a new (z 0, arrival 7) sorts second.
  child->arrival_ = nextArrival++;
  childrenSorted_ = false;
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanupChild) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Handle<Node>& h) { return h.get() == child; });
  if (it == children_.end()) return;
  Handle<Node> keep = *it;  // the child may die only after we are done with it
  if (running_) child->onExit();
  if (cleanupChild) child->cleanup();
  child->parent_ = nullptr;
  // Searched for again, since onExit() and cleanup() may have changed children_ and left the first
  // iterator stale.
  children_.erase(std::find(children_.begin(), children_.end(), keep));
}

void Node::removeAllChildren(bool cleanupChildren) {
  std::vector<Handle<Node>> old;
  // The list is emptied first, so children added while the old ones exit are not swept up with
  // them.
  old.swap(children_);
  for (auto& child : old) {
    if (running_) child->onExit();
    if (cleanupChildren) child->cleanup();
    child->parent_ = nullptr;
  }
}

Node* Node::childByTag(int tag) const {
  // With duplicate tags the first in the present order of children_ wins, and sorting can change
  // that order.
  for (auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::childByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZOrder(int z) {
  localZ_ = z;
  // Even with z unchanged, the node moves in front of its siblings of equal z.
  arrival_ = nextArrival++;
  if (parent_) parent_->childrenSorted_ = false;
}

// Every node's arrival is its own, so the order is total and a plain sort
// gives the stable one; it needs no buffer, so a frame that reorders
// allocates nothing.
void Node::sortChildren() {
  if (childrenSorted_) return;
  std::sort(children_.begin(), children_.end(), [](const Handle<Node>& a, const Handle<Node>& b) {
    if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
    return a->arrival_ < b->arrival_;
  });
  childrenSorted_ = true;
}

// --- geometry -----------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
  Vec2 anchorPoints{anchor_.x * size_.width, anchor_.y * size_.height};
  // When the anchor is ignored, position_ names the lower left corner, yet the node still turns
  // about its anchor. With size 100 x 50, anchor (0.5, 0.5) and position (10, 20), the origin is
  // (60, 45), and taking the anchor off below puts the unturned corner back at (10, 20).
  Vec2 origin = ignoreAnchor_ ? position_ + anchorPoints : position_;
  float radians = -rotation_ * float(M_PI) / 180.0f;  // clockwise-positive
  auto [c, s] = turnOf(radians);
  // At rotation 90 the cosine is 0 and the sine -1, so b is -scaleX_ and the node's x axis points
  // down.
  Affine t{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, origin.x, origin.y};
  // Turn and scale about the anchor.
  t.tx -= t.a * anchorPoints.x + t.c * anchorPoints.y;
  t.ty -= t.b * anchorPoints.x + t.d * anchorPoints.y;
  return t;
}

// The turn R is made as D R D^-1, with D the screen's squash (1, k): seen
// through the screen's stretch (1, 1/k) the node is then turned rigidly, and
// its own scale keeps to its own axes however it turns.
Affine Node::drawToParentTransform() const {
  constexpr float k = ScreenPointAspect;
  Affine t = nodeToParentTransform();
  if (rotation_ != 0) {
    Affine squashed = t;
    squashed.b = t.b * k;
    squashed.c = t.c / k;
    Vec2 anchorPoints{anchor_.x * size_.width, anchor_.y * size_.height};
    // Keep the anchor where nodeToParentTransform() puts it.
    Vec2 pivot = t.apply(anchorPoints), moved = squashed.apply(anchorPoints);
    squashed.tx += pivot.x - moved.x;
    squashed.ty += pivot.y - moved.y;
    t = squashed;
  }
  if (drawnTurn_ == 0 && drawnTurnScale_ == 1 && drawnShift_ == Vec2{}) return t;
  float r = drawnTurn_ * float(M_PI) / 180, c = std::cos(r) * drawnTurnScale_,
        s = std::sin(r) * drawnTurnScale_;
  Affine turn{c, -s * k, s / k, c, 0, 0};  // clockwise, true in shape on screen
  // The pivot is given in the node's own space and carried into the parent's, where the extra turn
  // and the shift apply. The offsets below make it land at its old place plus drawnShift_.
  Vec2 pivot = t.apply(drawnTurnPivot_), moved = turn.apply(pivot);
  turn.tx = pivot.x - moved.x + drawnShift_.x;
  turn.ty = pivot.y - moved.y + drawnShift_.y;
  return turn * t;
}

// Changes only what visit() draws, children included; boundingBox() and the space conversions do
// not see it.
void Node::setDrawnTurn(float degrees, float scale, Vec2 pivot, Vec2 shift) {
  drawnTurn_ = degrees;
  drawnTurnScale_ = scale;
  drawnTurnPivot_ = pivot;
  drawnShift_ = shift;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyRect({0, 0, size_.width, size_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  Affine inverse;
  // Scale 0 here or in an ancestor leaves no inverse, and a tiny scale can give one whose results
  // overflow; both answer Nowhere.
  if (!nodeToWorldTransform().invert(inverse)) return Nowhere;
  Vec2 p = inverse.apply(world);
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Nowhere;
  return p;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

// --- actions and timers ---------------------------------------------------------

Action* Node::run(Action* action) {
  if (!action) return nullptr;
  scheduler().addAction(action, this);
  return action;
}

void Node::stopAllActions() { scheduler().removeActionsOf(this); }
void Node::stopAction(Action* action) { scheduler().removeAction(action); }
void Node::stopActionByTag(int tag) { scheduler().removeActionByTag(tag, this); }
Action* Node::actionByTag(int tag) const { return scheduler().actionByTag(tag, this); }
int Node::numberOfRunningActions() const { return scheduler().actionCount(this); }

void Node::schedule(const TimerKey& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
  scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(const TimerKey& key, std::function<void(float)> callback, float delay) {
  // Shares its keys with schedule(), so unschedule() takes either kind by the same key.
  scheduler().schedule(this, key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const TimerKey& key) { scheduler().unschedule(this, key); }
bool Node::isScheduled(const TimerKey& key) const { return scheduler().isScheduled(this, key); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllOf(this); }
void Node::scheduleUpdate() { scheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

// --- life -----------------------------------------------------------------------

// Once the whole subtree runs, the actions that waited for it start, in the
// order in which they were run.
void Node::onEnter() {
  // Counts nested onEnter() calls across all nodes. A node with a child and a grandchild takes it
  // to 3, and only the outermost call brings it back to 0.
  static int entering = 0;
  running_ = true;
  Handle<Node> self(this);
  ++entering;
  // Goes by index, and holds a handle, because an onEnter() may add or remove children. One added
  // on the way is already running, as running_ was set above, and is not entered twice.
  for (size_t i = 0; i < children_.size(); ++i) {
    Handle<Node> child = children_[i];
    if (!child->running_) child->onEnter();
  }
  if (--entering == 0 && platformInstalled()) scheduler().startWaitingActions();
}

void Node::onExit() {
  // Cleared first, so a child added during the exit is not started. Actions and timers are left
  // alone here; dropping them is cleanup()'s work.
  running_ = false;
  Handle<Node> self(this);
  for (size_t i = 0; i < children_.size(); ++i) {
    Handle<Node> child = children_[i];
    if (child->running_) child->onExit();
  }
}

void Node::cleanup() {
  if (!platformInstalled()) return;
  scheduler().removeActionsOf(this);
  scheduler().unscheduleAllOf(this);
  events().removeFor(this);
  // Reaches the whole subtree, running or not.
  for (size_t i = 0; i < children_.size(); ++i) {
    Handle<Node> child = children_[i];
    child->cleanup();
  }
}

// --- drawing --------------------------------------------------------------------

void Node::visit(DrawList& list, const Affine& parentWorld) {
  if (!visible_) return;
  // The loops below need ascending z: with children at -1, 0 and 2, the first is drawn, then this
  // node, then the other two on top.
  sortChildren();
  Affine world = parentWorld * drawToParentTransform();
  // At scale 0 the node and everything it holds cover no pixel: no batch is
  // broken for them.
  if (world.determinant() == 0) return;
  size_t i = 0;
  for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(list, world);
  draw(list, world);
  for (; i < children_.size(); ++i) children_[i]->visit(list, world);
}

}  // namespace pf
