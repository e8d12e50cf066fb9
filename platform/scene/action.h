#pragma once
// Timed actions. An action consumes seconds: each frame hands it the time
// that passed, and a sequence or repeat passes what is left over to the next
// part, so an endless pulse is as smooth after an hour as after a second.
// Every finite action lands exactly on its end value.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/system/ref.h"

namespace pf {

class Node;

// Call actions run and timers fired after a wait (not the every-frame ones),
// so far: a frame in which it does not move is one of steady work.
inline uint64_t callbacksFired = 0;

class Action : public Ref {
 public:
  // Binds the action to its target and puts it at its beginning.
  virtual void start(Node* target);
  // Moves the action on by dt seconds and returns the seconds it did not use
  // (0 while it still runs).
  virtual double advance(double dt) = 0;
  virtual bool isDone() const = 0;
  // Ends the action early or after it is done; safe to call twice.
  virtual void stop();
  // Seconds from start to end; +infinity for endless actions.
  virtual double duration() const = 0;

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;
};

// An action with a fixed duration whose state is a function of its progress
// t in [0, 1] (eases may pass values outside that range).
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double seconds) : duration_(seconds > 0 ? seconds : 0) {}
  void start(Node* target) override;
  double advance(double dt) override;
  bool isDone() const override { return done_; }
  double duration() const override { return duration_; }
  double elapsed() const { return elapsed_; }
  // Sets the state at progress t.
  virtual void update(float t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
  bool done_ = false;
};

// Runs a function once, when reached, unless its node's scene is leaving
// (Scene::beginExit).
class CallAction final : public IntervalAction {
 public:
  explicit CallAction(std::function<void()> fn) : IntervalAction(0), fn_(std::move(fn)) {}
  // Each start arms the call again, so a repeat calls it once per round.
  void start(Node* target) override;
  void update(float) override;

 private:
  std::function<void()> fn_;
  bool called_ = false;
};

class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<Handle<Action>> parts);
  void start(Node* target) override;
  double advance(double dt) override;
  bool isDone() const override { return index_ >= parts_.size(); }
  void stop() override;
  double duration() const override;

 private:
  std::vector<Handle<Action>> parts_;
  size_t index_ = 0;
  bool partStarted_ = false;
};

class Spawn final : public Action {
 public:
  explicit Spawn(std::vector<Handle<Action>> parts);
  void start(Node* target) override;
  double advance(double dt) override;
  bool isDone() const override { return running_ == 0; }
  void stop() override;
  double duration() const override;

 private:
  void countParts();

  std::vector<Handle<Action>> parts_;
  // How many parts are not done. Only the spawn starts and moves its parts,
  // so it learns of each that ends as it moves it, and being asked whether
  // it is done asks no part.
  size_t running_ = 0;
};

// Runs its inner action `times` times in a row; RepeatForever's count is
// endless.
class Repeat final : public Action {
 public:
  Repeat(Action* inner, unsigned times, bool forever = false);
  void start(Node* target) override;
  double advance(double dt) override;
  bool isDone() const override { return !forever_ && done_ >= times_; }
  void stop() override;
  double duration() const override;
  unsigned repetitionsDone() const { return done_; }

 private:
  Handle<Action> inner_;
  unsigned times_;
  unsigned done_ = 0;
  bool forever_;
};

// Eases an interval action: the inner action sees progress f(t).
class Ease final : public IntervalAction {
 public:
  Ease(IntervalAction* inner, std::function<float(float)> curve);
  void start(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Handle<IntervalAction> inner_;
  std::function<float(float)> curve_;
};

}  // namespace pf
