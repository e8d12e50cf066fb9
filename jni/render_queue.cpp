/*
 * Carries work from other threads to the rendering thread through one list behind a mutex. post
 * appends an item and counts it against its lane; runWaiting takes the whole list and runs it with
 * the mutex released. The counts must match the list, so both change under the same lock.
 */
#include "jni/render_queue.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/system/log.h"

namespace host {

namespace {

struct Waiting {
  const char* name;
  std::function<void()> work;
  BeforeStart before;
  Lane lane;
};

struct Queue {
  std::mutex mutex;
  std::deque<Waiting> items;
  std::thread::id renderer;
  bool running = false;
  bool toldFull = false;
  size_t waiting[2] = {0, 0};  // by lane
};

Queue& queue() {
  static Queue* const q = new Queue;  // never destroyed: a late thread may still post
  return *q;
}

}  // namespace

void becomeRenderingThread() {
  std::lock_guard<std::mutex> lock(queue().mutex);
  queue().renderer = std::this_thread::get_id();
}

void setRunning(bool running) {
  std::lock_guard<std::mutex> lock(queue().mutex);
  queue().running = running;
}

bool post(const char* name, std::function<void()> work, BeforeStart before, Lane lane) {
  Queue& q = queue();
  {
    std::unique_lock<std::mutex> lock(q.mutex);
    if (!q.running && before == BeforeStart::Drop) return false;
    // While stopped, even the rendering thread's own kept work is queued.
    bool now = q.running && q.renderer == std::this_thread::get_id();
    if (!now) {
      size_t& waiting = q.waiting[int(lane)];
      if (waiting >= size_t(MostWaiting)) {
        bool tell = !q.toldFull;
        q.toldFull = true;
        // Unlocked first, so that logging doesn't hold up other posting threads.
        lock.unlock();
        if (tell)
          pf::logTagged(pf::LogPriority::Error, "main",
                        "%d events wait for the rendering thread: %s and what follows dropped",
                        MostWaiting, name);
        return false;
      }
      ++waiting;
      q.items.push_back({name, std::move(work), before, lane});
      return true;
    }
  }
  // The lock is gone by here: runWaiting takes the same non-recursive mutex, and the work may post
  // again.
  runWaiting();
  work();
  return true;
}

void runWaiting() {
  Queue& q = queue();
  std::deque<Waiting> due;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    // Leaves kept notices queued until setRunning(true).
    if (!q.running) return;
    due.swap(q.items);
    q.waiting[0] = q.waiting[1] = 0;
    q.toldFull = false;
  }
  for (Waiting& w : due) w.work();
}

void dropInput() {
  std::lock_guard<std::mutex> lock(queue().mutex);
  Queue& q = queue();
  std::erase_if(q.items, [](const Waiting& w) { return w.before == BeforeStart::Drop; });
  // Recounted from the survivors, since either lane may hold both dropped and kept items.
  q.waiting[0] = q.waiting[1] = 0;
  for (const Waiting& w : q.items) ++q.waiting[int(w.lane)];
}

}  // namespace host
