#pragma once
// Drives timers, per-frame updates and actions. Timers due in the same frame
// fire in the order in which they were set. Callbacks may schedule, cancel,
// stop actions or remove their own node while the walk goes on.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/action.h"
#include "platform/scene/node.h"

namespace pf {

class Scheduler {
 public:
  void step(float dt);

  // Actions. One added to a node that is not running waits: it starts (and
  // so plays a sound or changes a picture of its own) only when its node
  // enters, so an action run while a scene is built starts with the scene.
  void addAction(Action* action, Node* target);
  // Starts, in the order in which they were added, the waiting actions whose
  // nodes now run. A node calls it when it has entered.
  void startWaitingActions();
  void removeAction(Action* action);
  void removeActionsOf(Node* target);
  void removeActionByTag(int tag, Node* target);
  Action* actionByTag(int tag, const Node* target) const;
  int actionCount(const Node* target) const;

  // Timers.
  void schedule(Node* target, const TimerKey& key, std::function<void(float)> fn, float interval,
                unsigned repeat, float delay);
  void unschedule(Node* target, const TimerKey& key);
  bool isScheduled(const Node* target, const TimerKey& key) const;
  // The order that the next timer set will get; timers are numbered as they
  // are set.
  uint64_t timerOrder() const { return nextOrder_; }
  void unscheduleAllOf(Node* target);
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  // Drops every entry of a node that is being destroyed, without stopping
  // its actions' effects on it.
  void forget(Node* target);

  // A node that is not running neither ticks nor runs its actions.
  size_t timerCount() const;
  size_t runningActionCount() const;

 private:
  struct Timer : Ref {
    Node* target;
    TimerKey key;
    std::function<void(float)> fn;
    float interval;
    unsigned repeatsLeft;  // RepeatForever: endless
    float delay;
    double elapsed = 0;
    bool delayed;
    bool dead = false;
    uint64_t order;
  };
  struct Running {
    Handle<Action> action;
    Node* target;
    bool dead = false;
    bool started = false;
    bool fresh = true;  // its first frame shows it at its start
  };
  void compact();
  void end(Running& r);
  void tick(const Handle<Timer>& timer, float dt);
  bool setBeforeItsSceneLeft(const Timer& timer) const;

  std::vector<Handle<Timer>> timers_;
  std::vector<Node*> updates_;
  std::vector<Running> actions_;
  std::vector<Handle<Action>> goneActions_;  // kept, so that compacting allocates rarely
  std::vector<Handle<Timer>> goneTimers_;
  uint64_t nextOrder_ = 1;
  int walking_ = 0;
  bool dirty_ = false;
  bool anyWaiting_ = false;  // an action waits for its node to enter
};

}  // namespace pf
