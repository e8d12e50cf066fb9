#include "platform/scene/action.h"

#include <algorithm>
#include <limits>

#include "platform/scene/sprite.h"

namespace pf {

// Every advance below keeps a handle to its own action: a part may call code
// that stops the action or removes its node, and the action must outlive the
// call. An action whose target is gone (stopped, or never started) does not
// move.

void Action::start(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

// --- interval ---------------------------------------------------------------------

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  done_ = false;
}

// Elapsed time is kept in seconds, so the progress of one round never depends
// on how many rounds came before. The last update is t = 1 exactly.
double IntervalAction::advance(double dt) {
  if (done_ || !target_) return dt;
  Handle<Action> self(this);
  elapsed_ += std::max(dt, 0.0);
  if (elapsed_ < duration_) {
    update(float(elapsed_ / duration_));
    return 0;
  }
  double left = elapsed_ - duration_;
  elapsed_ = duration_;
  done_ = true;
  update(1.0f);
  return left;
}

void CallAction::start(Node* target) {
  IntervalAction::start(target);
  called_ = false;
}

// A leaving scene's calls are skipped: it goes on moving, but acts no more.
void CallAction::update(float) {
  if (called_) return;
  called_ = true;
  if (inLeavingScene(target())) return;
  ++callbacksFired;
  if (fn_) fn_();
}

// --- sequence ---------------------------------------------------------------------

namespace {
std::vector<Handle<Action>> withoutNulls(std::vector<Handle<Action>> parts) {
  std::erase(parts, nullptr);
  return parts;
}
}  // namespace

Sequence::Sequence(std::vector<Handle<Action>> parts) : parts_(withoutNulls(std::move(parts))) {}

void Sequence::start(Node* target) {
  Action::start(target);
  index_ = 0;
  partStarted_ = false;
  if (!parts_.empty()) {
    parts_[0]->start(target);
    partStarted_ = true;
  }
}

// Each part gets the seconds the one before it left over; parts of no length
// that follow a finished part complete in the same call.
double Sequence::advance(double dt) {
  if (!target_) return dt;
  Handle<Action> self(this);
  while (index_ < parts_.size()) {
    Action* part = parts_[index_];
    if (!partStarted_) {
      part->start(target_);
      partStarted_ = true;
    }
    dt = part->advance(dt);
    if (!target_) return 0;  // stopped from inside the part
    if (!part->isDone()) return 0;
    partStarted_ = false;
    ++index_;
    part->stop();
    if (!target_) return 0;
  }
  return dt;
}

void Sequence::stop() {
  if (target_ && partStarted_ && index_ < parts_.size()) parts_[index_]->stop();
  partStarted_ = false;
  Action::stop();
}

double Sequence::duration() const {
  double sum = 0;
  for (auto& part : parts_) sum += part->duration();
  return sum;
}

// --- spawn ------------------------------------------------------------------------

Spawn::Spawn(std::vector<Handle<Action>> parts) : parts_(withoutNulls(std::move(parts))) {
  countParts();
}

void Spawn::countParts() {
  running_ = size_t(std::count_if(parts_.begin(), parts_.end(),
                                  [](const Handle<Action>& part) { return !part->isDone(); }));
}

void Spawn::start(Node* target) {
  Action::start(target);
  for (auto& part : parts_) part->start(target);
  countParts();
}

// A part is stopped as soon as it is done, so that a sound in a spawn lasts
// its own span. What is left over is that of the part that ended last.
double Spawn::advance(double dt) {
  if (!target_ || isDone()) return dt;
  Handle<Action> self(this);
  double left = dt;
  for (auto& part : parts_) {
    if (part->isDone()) continue;
    left = std::min(left, part->advance(dt));
    bool done = part->isDone();
    running_ -= done;
    if (!target_) return 0;
    if (done) part->stop();
    if (!target_) return 0;
  }
  return isDone() ? left : 0;
}

void Spawn::stop() {
  if (target_) {
    for (auto& part : parts_)
      if (!part->isDone()) part->stop();
  }
  Action::stop();
}

double Spawn::duration() const {
  double longest = 0;
  for (auto& part : parts_) longest = std::max(longest, part->duration());
  return longest;
}

// --- repeat -----------------------------------------------------------------------

Repeat::Repeat(Action* inner, unsigned times, bool forever)
    : inner_(inner), times_(inner ? times : 0), forever_(inner && forever) {}

void Repeat::start(Node* target) {
  Action::start(target);
  done_ = 0;
  if (!isDone()) inner_->start(target);
}

// Each round starts afresh with the seconds the last one left over. A round
// of no length takes one advance, so such a repeat never spins in one call.
double Repeat::advance(double dt) {
  if (!target_ || isDone()) return dt;
  Handle<Action> self(this);
  for (;;) {
    double left = inner_->advance(dt);
    if (!target_ || !inner_->isDone()) return 0;
    inner_->stop();
    if (done_ < std::numeric_limits<unsigned>::max()) ++done_;
    if (!target_) return 0;
    if (isDone()) return left;
    inner_->start(target_);
    if (!target_ || inner_->duration() <= 0) return 0;
    dt = left;
  }
}

void Repeat::stop() {
  if (target_ && !isDone()) inner_->stop();
  Action::stop();
}

double Repeat::duration() const {
  if (forever_) return std::numeric_limits<double>::infinity();
  if (times_ == 0) return 0;
  return inner_->duration() * times_;
}

// --- ease -------------------------------------------------------------------------

Ease::Ease(IntervalAction* inner, std::function<float(float)> curve)
    : IntervalAction(inner ? inner->duration() : 0), inner_(inner), curve_(std::move(curve)) {}

void Ease::start(Node* target) {
  IntervalAction::start(target);
  if (inner_) inner_->start(target);
}

// The end is t = 1 whatever the curve, so an eased action lands exactly.
void Ease::update(float t) {
  if (inner_) inner_->update(t == 1.0f || !curve_ ? t : curve_(t));
}

void Ease::stop() {
  if (target_ && inner_) inner_->stop();
  IntervalAction::stop();
}

}  // namespace pf
