#include "platform/scene/events.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace pf {

// --- dispatcher ---------------------------------------------------------------

void EventDispatcher::add(TouchListener* listener, Node* node) {
  if (!listener || !node) return;
  listener->node_ = node;
  listener->claimed_ = false;  // a listener added during a touch gets none of it
  listener->order_ = nextOrder_++;
  touches_.emplace_back(listener);
}

void EventDispatcher::add(KeyListener* listener, Node* node) {
  if (!listener || !node) return;
  listener->node_ = node;
  listener->order_ = nextOrder_++;
  keys_.emplace_back(listener);
}

void EventDispatcher::remove(TouchListener* listener) {
  if (listener) listener->node_ = nullptr;
  std::erase_if(touches_, [listener](auto& l) { return l.get() == listener; });
}

void EventDispatcher::remove(KeyListener* listener) {
  if (listener) listener->node_ = nullptr;
  std::erase_if(keys_, [listener](auto& l) { return l.get() == listener; });
}

// A listener still held by a walk in progress hears nothing more.
void EventDispatcher::removeFor(Node* node) {
  auto drop = [node](auto& l) {
    if (l->node_ != node) return false;
    l->node_ = nullptr;
    return true;
  };
  std::erase_if(touches_, drop);
  std::erase_if(keys_, drop);
}

void EventDispatcher::setEnabled(bool on) { enabled_ = on; }

namespace {
template <class L>
bool hears(const L& l) {
  return l->isEnabled() && l->node() && l->node()->isRunning();
}

// Newest listeners first: they belong to what was added last, on top.
template <class L>
std::vector<Handle<L>> snapshot(const std::vector<Handle<L>>& all) {
  return {all.rbegin(), all.rend()};
}
}  // namespace

void EventDispatcher::touchBegan(Vec2 point) {
  if (!enabled_) return;
  for (auto& l : touches_) l->claimed_ = false;
  active_ = true;
  touch_ = {point, point, point};
  for (auto& l : snapshot(touches_)) {
    if (!hears(l) || !l->began) continue;
    l->claimed_ = l->began(touch_);
  }
}

template <class Fn>
void EventDispatcher::eachClaimed(Fn fn) {
  for (auto& l : snapshot(touches_))
    if (l->claimed_ && hears(l)) fn(*l);
}

void EventDispatcher::touchMoved(Vec2 point) {
  if (!enabled_ || !active_) return;
  touch_.previousLocation = touch_.location;
  touch_.location = point;
  eachClaimed([this](TouchListener& l) {
    if (l.moved) l.moved(touch_);
  });
}

void EventDispatcher::touchEnded(Vec2 point) {
  if (!active_) return;
  active_ = false;
  if (!enabled_) return;  // dropped: the next touch starts clean
  touch_.previousLocation = touch_.location;
  touch_.location = point;
  eachClaimed([this](TouchListener& l) {
    l.claimed_ = false;
    if (l.ended) l.ended(touch_);
  });
}

void EventDispatcher::touchCancelled(Vec2 point) {
  if (!active_) return;
  active_ = false;
  if (!enabled_) return;
  touch_.location = point;
  eachClaimed([this](TouchListener& l) {
    l.claimed_ = false;
    if (l.cancelled) l.cancelled(touch_);
  });
}

void EventDispatcher::keyReleased(int key) {
  if (!enabled_) return;
  for (auto& l : snapshot(keys_))
    if (hears(l) && l->released) l->released(key);
}

// --- one finger -------------------------------------------------------------------

namespace {
constexpr double TakeOverSeconds = 0.5;
constexpr float StillPoints = 12;  // a resting thumb trembles a little
}  // namespace

// Past MostQueued in one frame the oldest go, so the latest finger's state
// still arrives (an end whose beginning went ends nothing).
void TouchInput::push(int kind, Vec2 point) {
  auto k = Queued::Kind(kind);
  if (k == Queued::Moved && !queue_.empty() && queue_.back().kind == Queued::Moved) {
    queue_.back().point = point;  // one move a frame
    return;
  }
  if (queue_.size() >= MostQueued) queue_.erase(queue_.begin());
  queue_.push_back({k, point});
}

// A host that lost a finger's end may send its down again: the finger ends
// and begins anew. Fingers past MostFingers are ignored, as any but the
// first would be.
void TouchInput::fingerDown(long finger, Vec2 point, double now) {
  for (const Finger& f : fingers_)
    if (f.id == finger) {
      fingerUp(finger, f.point, now);
      break;
    }
  if (fingers_.size() >= MostFingers) return;
  fingers_.push_back({finger, point, now});
  if (fingers_.size() == 1) push(Queued::Began, point);
}

void TouchInput::fingerMove(long finger, Vec2 point, double now) {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    Finger& f = fingers_[i];
    if (f.id != finger) continue;
    if (point.distance(f.point) > StillPoints) {
      f.stillSince = now;
      f.point = point;
    }
    if (i == 0) push(Queued::Moved, point);  // the others are ignored
    return;
  }
}

void TouchInput::fingerUp(long finger, Vec2 point, double) {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i].id != finger) continue;
    if (i == 0) push(Queued::Ended, point);
    fingers_.erase(fingers_.begin() + long(i));
    if (i == 0 && !fingers_.empty()) fingers_.clear();  // the others were ignored
    return;
  }
}

void TouchInput::fingerCancel(long finger, double) {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i].id != finger) continue;
    if (i == 0) {
      push(Queued::Cancelled, fingers_[0].point);
      fingers_.clear();
    } else {
      fingers_.erase(fingers_.begin() + long(i));
    }
    return;
  }
}

// The followed finger has rested long enough: the newest other finger takes
// over and the rested one ends.
void TouchInput::takeOverIfStill(double now) {
  if (fingers_.size() < 2 || now - fingers_[0].stillSince < TakeOverSeconds) return;
  push(Queued::Ended, fingers_[0].point);
  Finger next = fingers_.back();
  fingers_.clear();
  next.stillSince = now;
  fingers_.push_back(next);
  push(Queued::Began, next.point);
}

void TouchInput::deliver(EventDispatcher& events, double now) {
  takeOverIfStill(now);
  for (const Queued& q : queue_) {
    switch (q.kind) {
      case Queued::Began:
        if (events.touchActive()) events.touchEnded(q.point);
        events.touchBegan(q.point);
        break;
      case Queued::Moved:
        events.touchMoved(q.point);
        break;
      case Queued::Ended:
        events.touchEnded(q.point);
        break;
      case Queued::Cancelled:
        events.touchCancelled(q.point);
        break;
    }
  }
  queue_.clear();
}

void TouchInput::reset() {
  fingers_.clear();
  queue_.clear();
}

}  // namespace pf
