#pragma once
// The one event dispatcher of the application. Listeners belong to nodes and
// hear only while their node is running. Switching the dispatcher off stops
// touches and keys together.
#include <functional>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/system/ref.h"

namespace pf {

class Node;

struct Touch {
  Vec2 location;       // design-frame points, origin lower left
  Vec2 startLocation;  // where this touch began
  Vec2 previousLocation;
};

constexpr int KeyBack = 6;

class TouchListener final : public Ref {
 public:
  // began claims the touch when it returns true; moved and ended reach only
  // listeners that claimed it. No listener swallows a touch.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  Node* node() const { return node_; }

 private:
  friend class EventDispatcher;
  bool enabled_ = true;
  bool claimed_ = false;
  Node* node_ = nullptr;
  uint64_t order_ = 0;
};

class KeyListener final : public Ref {
 public:
  std::function<void(int key)> released;
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  Node* node() const { return node_; }

 private:
  friend class EventDispatcher;
  bool enabled_ = true;
  Node* node_ = nullptr;
  uint64_t order_ = 0;
};

class EventDispatcher {
 public:
  void add(TouchListener* listener, Node* node);
  void add(KeyListener* listener, Node* node);
  void remove(TouchListener* listener);
  void remove(KeyListener* listener);
  // Drops every listener of this node (its cleanup does this).
  void removeFor(Node* node);

  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

  // One finger, already filtered by the host's input (see TouchInput).
  void touchBegan(Vec2 point);
  void touchMoved(Vec2 point);
  void touchEnded(Vec2 point);
  void touchCancelled(Vec2 point);
  void keyReleased(int key);

  bool touchActive() const { return active_; }
  size_t listenerCount() const { return touches_.size() + keys_.size(); }

 private:
  template <class Fn>
  void eachClaimed(Fn fn);
  std::vector<Handle<TouchListener>> touches_;
  std::vector<Handle<KeyListener>> keys_;
  bool enabled_ = true;
  bool active_ = false;
  Touch touch_;
  uint64_t nextOrder_ = 1;
};

// Turns a host's fingers into the one touch that the game sees. A second
// finger is ignored while the first moves, and takes over (the first ends)
// once the first has been still for half a second. Moves are held and
// delivered at most once a frame. However a host behaves, it holds at most
// MostFingers fingers and MostQueued events a frame.
class TouchInput {
 public:
  static constexpr size_t MostFingers = 10;
  static constexpr size_t MostQueued = 64;

  void fingerDown(long finger, Vec2 point, double now);
  void fingerMove(long finger, Vec2 point, double now);
  void fingerUp(long finger, Vec2 point, double now);
  void fingerCancel(long finger, double now);
  // Called once a frame before the game steps: delivers what arrived since
  // the last frame, with consecutive moves joined into the last one.
  void deliver(EventDispatcher& events, double now);
  // While input is off an end is dropped and the next touch starts clean.
  void reset();

 private:
  struct Finger {
    long id;
    Vec2 point;
    double stillSince;
  };
  void push(int kind, Vec2 point);
  void takeOverIfStill(double now);
  std::vector<Finger> fingers_;  // [0] is the one that the game follows
  struct Queued {
    enum Kind { Began, Moved, Ended, Cancelled } kind;
    Vec2 point;
  };
  std::vector<Queued> queue_;
};

}  // namespace pf
