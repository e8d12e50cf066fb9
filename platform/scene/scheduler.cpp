#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/action.h"

namespace pf {

namespace {
// A timer is due when its time is reached to within this, so that 30 frames
// of 1/60 s make 0.5 s.
constexpr double DueSlack = 1e-6;
}  // namespace

void Scheduler::step(float dt) {
  ++walking_;
  // Actions first, then per-frame updates, then timers. Entries added during
  // the walk wait for the next frame.
  size_t count = actions_.size();
  for (size_t i = 0; i < count; ++i) {
    if (actions_[i].dead || !actions_[i].target->isRunning()) continue;
    Handle<Action> action = actions_[i].action;
    double seconds = actions_[i].fresh ? 0.0 : dt;
    actions_[i].fresh = false;
    action->advance(seconds);
    if (!actions_[i].dead && action->isDone()) {
      actions_[i].dead = true;
      dirty_ = true;
      action->stop();
    }
  }
  count = updates_.size();
  for (size_t i = 0; i < count; ++i) {
    Node* node = updates_[i];
    if (node && node->isRunning()) {
      Handle<Node> keep(node);
      node->update(dt);
    }
  }
  count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    Handle<Timer> t = timers_[i];
    if (t->dead || !t->target->isRunning()) continue;
    t->elapsed += dt;
    double due = t->delayed ? t->delay : t->interval;
    if (t->elapsed + DueSlack < due) continue;
    float elapsed = float(t->elapsed);
    t->elapsed = t->interval > 0 && !t->delayed ? std::min(t->elapsed - due, double(t->interval))
                                                 : 0.0;
    t->delayed = false;
    if (t->repeatsLeft == 0) {
      t->dead = true;
      dirty_ = true;
    } else if (t->repeatsLeft != RepeatForever) {
      --t->repeatsLeft;
    }
    Handle<Node> keep(t->target);
    t->fn(elapsed);
  }
  --walking_;
  if (walking_ == 0 && dirty_) compact();
}

void Scheduler::compact() {
  dirty_ = false;
  std::erase_if(actions_, [](const Running& r) { return r.dead; });
  std::erase_if(timers_, [](const Handle<Timer>& t) { return t->dead; });
  std::erase(updates_, nullptr);
}

// --- actions --------------------------------------------------------------------

void Scheduler::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  Handle<Action> keep(action);
  action->start(target);
  actions_.push_back({keep, target});
}

void Scheduler::removeAction(Action* action) {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].dead || actions_[i].action.get() != action) continue;
    actions_[i].dead = true;
    dirty_ = true;
    Handle<Action> keep = actions_[i].action;
    keep->stop();
  }
  if (walking_ == 0 && dirty_) compact();
}

void Scheduler::removeActionsOf(Node* target) {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].dead || actions_[i].target != target) continue;
    actions_[i].dead = true;
    dirty_ = true;
    Handle<Action> keep = actions_[i].action;
    keep->stop();
  }
  if (walking_ == 0 && dirty_) compact();
}

void Scheduler::removeActionByTag(int tag, Node* target) {
  if (Action* a = actionByTag(tag, target)) removeAction(a);
}

Action* Scheduler::actionByTag(int tag, const Node* target) const {
  for (auto& r : actions_)
    if (!r.dead && r.target == target && r.action->tag() == tag) return r.action.get();
  return nullptr;
}

int Scheduler::actionCount(const Node* target) const {
  int n = 0;
  for (auto& r : actions_)
    if (!r.dead && r.target == target) ++n;
  return n;
}

size_t Scheduler::runningActionCount() const {
  size_t n = 0;
  for (auto& r : actions_)
    if (!r.dead) ++n;
  return n;
}

// --- timers ---------------------------------------------------------------------

void Scheduler::schedule(Node* target, const TimerKey& key, std::function<void(float)> fn,
                         float interval, unsigned repeat, float delay) {
  for (auto& t : timers_) {
    if (!t->dead && t->target == target && t->key == key) {
      t->interval = interval;  // a pending delay keeps running
      return;
    }
  }
  Handle<Timer> t = make<Timer>();
  t->target = target;
  t->key = key;
  t->fn = std::move(fn);
  t->interval = interval;
  t->repeatsLeft = repeat;
  t->delay = delay;
  t->delayed = delay > 0;
  t->order = nextOrder_++;
  timers_.push_back(t);
}

void Scheduler::unschedule(Node* target, const TimerKey& key) {
  for (auto& t : timers_) {
    if (!t->dead && t->target == target && t->key == key) {
      t->dead = true;
      dirty_ = true;
    }
  }
  if (walking_ == 0 && dirty_) compact();
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const {
  for (auto& t : timers_)
    if (!t->dead && t->target == target && t->key == key) return true;
  return false;
}

void Scheduler::unscheduleAllOf(Node* target) {
  for (auto& t : timers_) {
    if (!t->dead && t->target == target) {
      t->dead = true;
      dirty_ = true;
    }
  }
  unscheduleUpdate(target);
  if (walking_ == 0 && dirty_) compact();
}

void Scheduler::scheduleUpdate(Node* target) {
  if (std::find(updates_.begin(), updates_.end(), target) == updates_.end())
    updates_.push_back(target);
}

void Scheduler::unscheduleUpdate(Node* target) {
  for (auto& n : updates_) {
    if (n == target) {
      n = nullptr;
      dirty_ = true;
    }
  }
}

void Scheduler::forget(Node* target) {
  for (auto& r : actions_) {
    if (r.target == target && !r.dead) {
      r.dead = true;
      dirty_ = true;
    }
  }
  unscheduleAllOf(target);
}

size_t Scheduler::timerCount() const {
  size_t n = 0;
  for (auto& t : timers_)
    if (!t->dead) ++n;
  return n;
}

}  // namespace pf
