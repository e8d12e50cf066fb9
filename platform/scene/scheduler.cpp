#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/action.h"
#include "platform/scene/sprite.h"

namespace pf {

namespace {
// A timer is due when its time is reached to within this, so that 30 frames
// of 1/60 s make 0.5 s.
constexpr double DueSlack = 1e-6;
}  // namespace

void Scheduler::step(float dt) {
  ++walking_;
  // Actions first, then per-frame updates, then timers. Whatever is added
  // during the walk, by any of the three, waits for the next frame.
  const size_t actionCount = actions_.size(), updateCount = updates_.size(),
               timerCount = timers_.size();
  for (size_t i = 0; i < actionCount; ++i) {
    if (actions_[i].dead || !actions_[i].target->isRunning()) continue;
    Handle<Action> action = actions_[i].action;
    if (!actions_[i].started) {  // its node runs without having told us
      actions_[i].started = true;
      action->start(actions_[i].target);
      if (actions_[i].dead) continue;
    }
    double seconds = actions_[i].fresh ? 0.0 : dt;  // its first frame shows its start
    actions_[i].fresh = false;
    action->advance(seconds);
    if (!actions_[i].dead && action->isDone()) {
      actions_[i].dead = true;
      dirty_ = true;
      action->stop();
    }
  }
  for (size_t i = 0; i < updateCount; ++i) {
    Node* node = updates_[i];
    if (node && node->isRunning()) {
      Handle<Node> keep(node);
      node->update(dt);
    }
  }
  for (size_t i = 0; i < timerCount; ++i) tick(timers_[i], dt);
  --walking_;
  if (walking_ == 0 && dirty_) compact();
}

void Scheduler::tick(const Handle<Timer>& timer, float dt) {
  Handle<Timer> t = timer;
  if (t->dead || !t->target->isRunning()) return;
  t->elapsed += dt;
  double due = t->delayed ? t->delay : t->interval;
  if (t->elapsed + DueSlack < due) return;
  if (setBeforeItsSceneLeft(*t)) {
    t->dead = true;
    dirty_ = true;
    return;
  }
  float elapsed = float(t->elapsed);
  t->elapsed =
      t->interval > 0 && !t->delayed ? std::min(t->elapsed - due, double(t->interval)) : 0.0;
  t->delayed = false;
  if (t->repeatsLeft == 0) {
    t->dead = true;
    dirty_ = true;
  } else if (t->repeatsLeft != RepeatForever) {
    --t->repeatsLeft;
  }
  if (due > 0) ++callbacksFired;
  Handle<Node> keep(t->target);
  t->fn(elapsed);
}

// A leaving scene keeps moving, but what it had set going is not heard.
bool Scheduler::setBeforeItsSceneLeft(const Timer& timer) const {
  const Scene* scene = timer.target->scene();
  return scene && scene->exitBegun() && timer.order < scene->exitMark();
}

// Dead entries are moved out before they are destroyed: destroying one may
// free a node, whose destructor marks further entries dead.
void Scheduler::compact() {
  ++walking_;
  while (dirty_) {
    dirty_ = false;
    for (Running& r : actions_)
      if (r.dead) goneActions_.push_back(std::move(r.action));
    std::erase_if(actions_, [](const Running& r) { return r.dead; });
    for (Handle<Timer>& t : timers_)
      if (t->dead) goneTimers_.push_back(std::move(t));
    std::erase_if(timers_, [](const Handle<Timer>& t) { return !t || t->dead; });
    std::erase(updates_, nullptr);
    goneActions_.clear();
    goneTimers_.clear();
  }
  --walking_;
}

// --- actions --------------------------------------------------------------------

void Scheduler::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  Handle<Action> keep(action);
  bool now = target->isRunning();
  actions_.push_back({keep, target});
  actions_.back().started = now;
  if (now) {
    action->start(target);
  } else {
    anyWaiting_ = true;
  }
}

// A start may run actions of its own (a picture change does), which join the
// end of the list and are started in the same walk when their nodes run.
void Scheduler::startWaitingActions() {
  if (!anyWaiting_) return;
  anyWaiting_ = false;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].dead || actions_[i].started) continue;
    if (!actions_[i].target->isRunning()) {
      anyWaiting_ = true;
      continue;
    }
    actions_[i].started = true;
    Handle<Action> action = actions_[i].action;
    action->start(actions_[i].target);
  }
}

// An action that never started has nothing to stop.
void Scheduler::end(Running& r) {
  r.dead = true;
  dirty_ = true;
  if (!r.started) return;
  Handle<Action> keep = r.action;
  keep->stop();
}

void Scheduler::removeAction(Action* action) {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].dead || actions_[i].action.get() != action) continue;
    end(actions_[i]);
  }
  if (walking_ == 0 && dirty_) compact();
}

void Scheduler::removeActionsOf(Node* target) {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].dead || actions_[i].target != target) continue;
    end(actions_[i]);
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
