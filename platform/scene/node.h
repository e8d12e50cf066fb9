#pragma once
// The scene graph's node. A node owns its children; its actions and timers
// wait until it is running (its scene has entered) and die with its cleanup.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/system/ref.h"

namespace pf {

class Action;
class DrawList;
class Scene;

// Identifies a scheduled callback of a node, so that scheduling it again only
// changes its interval. Member functions make their own keys.
using TimerKey = std::string;

template <class T>
TimerKey keyOf(void (T::*member)(float)) {
  std::string key(sizeof(member), '\0');
  __builtin_memcpy(key.data(), &member, sizeof(member));
  return "member:" + key;
}

constexpr unsigned RepeatForever = 0xFFFFFFFFu;

class Node : public Ref {
 public:
  static Handle<Node> create();
  Node();
  ~Node() override;

  // --- tree -------------------------------------------------------------
  void addChild(Node* child);
  void addChild(Node* child, int localZ);
  void addChild(Node* child, int localZ, int tag);
  void addChild(Node* child, int localZ, const std::string& name);
  // Detaches this node. With cleanup its actions and timers (and those of
  // its subtree) end for good.
  void removeFromParent(bool cleanup = true);
  void removeChild(Node* child, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  Node* parent() const { return parent_; }
  const std::vector<Handle<Node>>& children() const { return children_; }
  Node* childByTag(int tag) const;
  Node* childByName(const std::string& name) const;
  // The scene this node is in, or nullptr.
  Scene* scene() const;

  // Draw order: z, then order of arrival. Setting z counts as arriving.
  void setLocalZOrder(int z);
  int localZOrder() const { return localZ_; }
  uint64_t orderOfArrival() const { return arrival_; }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- geometry ----------------------------------------------------------
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }

  // Normalised anchor: (0, 0) lower left, (0.5, 0.5) centre.
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  // When set, position places the lower-left corner while scaling and
  // rotation still turn about the anchor (layers and scenes).
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }

  Size contentSize() const { return size_; }
  virtual void setContentSize(Size s) { size_ = s; }

  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // The uniform scale; the x scale when the two differ.
  float scale() const { return scaleX_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }

  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }

  // Opacity and colour belong to this node only; children keep their own.
  uint8_t opacity() const { return opacity_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  Color3B color() const { return color_; }
  virtual void setColor(Color3B c) { color_ = c; }

  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  // Where drawing puts the node in its parent: nodeToParentTransform(), except
  // that a turn is made in the screen's proportions rather than the design
  // frame's, so that a turned picture keeps on screen the shape it has upright.
  // Boxes and touches keep nodeToParentTransform().
  Affine drawToParentTransform() const;
  // Drawing only: the node is drawn turned by degrees (clockwise) and scaled
  // about a point of its content, in the screen's proportions, then shifted
  // in its parent, while its transforms, box and touches stay as set. A tool
  // taken up is so drawn coming into the hand where it would otherwise jump.
  void setDrawnTurn(float degrees, float scale = 1, Vec2 pivot = {}, Vec2 shift = {});
  float drawnTurn() const { return drawnTurn_; }
  float drawnTurnScale() const { return drawnTurnScale_; }
  Vec2 drawnTurnPivot() const { return drawnTurnPivot_; }
  Vec2 drawnShift() const { return drawnShift_; }
  // The box of the content in the parent's space, visible or not.
  virtual Rect boundingBox() const;
  // World to node. A node that cannot be inverted (scale 0) maps every point
  // to Nowhere, which no box of finite size contains.
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  static constexpr Vec2 Nowhere{-1.0e30f, -1.0e30f};

  // --- actions -------------------------------------------------------------
  // One call is one running action, however nested; it is gone in the frame
  // in which it ends. On a node that is not running it waits unstarted (it
  // counts, but plays no sound and changes nothing) until the node enters.
  Action* run(Action* action);
  // A fresh action, straight from its maker: the scheduler becomes its owner.
  template <class A>
  A* run(const Handle<A>& action) {
    run(static_cast<Action*>(action.get()));
    return action.get();
  }
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* actionByTag(int tag) const;
  int numberOfRunningActions() const;

  // --- timers --------------------------------------------------------------
  // interval 0 fires every frame. repeat is the number of extra firings
  // (RepeatForever for endless). Scheduling an existing key only changes its
  // interval; a pending delay keeps running.
  void schedule(const TimerKey& key, std::function<void(float)> callback, float interval = 0,
                unsigned repeat = RepeatForever, float delay = 0);
  void scheduleOnce(const TimerKey& key, std::function<void(float)> callback, float delay);
  void unschedule(const TimerKey& key);
  bool isScheduled(const TimerKey& key) const;
  void unscheduleAllCallbacks();

  template <class T>
  void schedule(void (T::*member)(float), float interval = 0, unsigned repeat = RepeatForever,
                float delay = 0) {
    T* self = static_cast<T*>(this);
    schedule(
        keyOf(member), [self, member](float dt) { (self->*member)(dt); }, interval, repeat, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*member)(float), float delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce(
        keyOf(member), [self, member](float dt) { (self->*member)(dt); }, delay);
  }
  template <class T>
  void unschedule(void (T::*member)(float)) {
    unschedule(keyOf(member));
  }
  template <class T>
  bool isScheduled(void (T::*member)(float)) const {
    return isScheduled(keyOf(member));
  }

  // Calls update(dt) every frame while running.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float) {}

  // --- life ----------------------------------------------------------------
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  // Ends actions and timers of this node and its subtree for good.
  virtual void cleanup();

  // --- drawing -------------------------------------------------------------
  // Children with negative z, this node, then the others.
  virtual void visit(DrawList& list, const Affine& parentWorld);
  virtual void draw(DrawList&, const Affine&) {}

 protected:
  void sortChildren();

 private:
  void insertChild(Node* child, int localZ);

  Node* parent_ = nullptr;
  std::vector<Handle<Node>> children_;
  bool childrenSorted_ = true;
  int localZ_ = 0;
  uint64_t arrival_ = 0;
  int tag_ = -1;
  std::string name_;

  Vec2 position_;
  Vec2 anchor_;
  bool ignoreAnchor_ = false;
  Size size_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  float drawnTurn_ = 0, drawnTurnScale_ = 1;
  Vec2 drawnTurnPivot_, drawnShift_;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool running_ = false;
};

}  // namespace pf
