/*
 * Steps the entry of each track through time, reports what happens to it, and poses a skeleton
 * from the times reached. update moves time on, hands over to queued entries and reports keys and
 * passes; apply poses from the time update left. A track is a chain: its slot holds the playing
 * entry, and each entry holds the one queued behind it. The passes and keysReported counts record
 * what has been told, so a later step goes on from there.
 */
#include "platform/skeleton/animation_state.h"

#include <cmath>

namespace pf {

namespace {
// One observer shared by every AnimationState, unlike the listener, which belongs to one state.
AnimationState::StartObserver startObserver;

// When the entry after `e` takes over, in seconds into `e`.
double handOver(const TrackEntry& e, const TrackEntry& next) {
  // A delay of zero or less counts from the end of one play: with a duration of 2, a delay of -0.5
  // hands over at 1.5. A loop is left after its first pass in the same way.
  return next.delay > 0 ? next.delay : e.duration() + next.delay;
}
}  // namespace

void AnimationState::setStartObserver(StartObserver observer) {
  startObserver = std::move(observer);
}

void AnimationState::report(int track, TrackEntry& entry, Event event, const EventKey* key) {
  if (listener_) listener_(track, entry, event, key);
}

// The entry's event keys, pass after pass, that lie at or before `upTo` in
// its time and in no pass after `lastPass`.
void AnimationState::reportKeys(int track, TrackEntry& entry, double upTo, long lastPass) {
  if (!entry.animation) return;
  const std::vector<EventKey>& keys = entry.animation->events;
  while (!keys.empty()) {
    // The running count gives both pass and key: with 3 keys and 7 reported, the next is key 1 of
    // pass 2.
    long pass = long(entry.keysReported / keys.size());
    const EventKey& key = keys[entry.keysReported % keys.size()];
    // The pass limit matters at a boundary: a key at time 0 of the next pass has the same time as
    // the end of this one, and must wait until Complete is reported. It also keeps an entry that
    // does not loop from starting its keys over.
    if (pass > lastPass || pass * double(entry.duration()) + key.time > upTo) return;
    ++entry.keysReported;
    report(track, entry, Event::Keyed, &key);
  }
}

void AnimationState::started(int track, TrackEntry* entry) {
  if (startObserver && entry->animation) startObserver(*entry->animation);
  report(track, *entry, Event::Start);
}

void AnimationState::ended(int track, TrackEntry* entry) {
  if (entry) report(track, *entry, Event::End);
}

// A loop completes a pass each time it comes round; any other entry once,
// at its end. The keys come before the pass that holds them completes.
void AnimationState::completePasses(int track, TrackEntry& entry) {
  double duration = entry.duration();
  bool loops = entry.loop && duration > 0;
  if (loops) {
    // One long step may finish several passes: with duration 1 and time 2.5, two are completed
    // here, and the keys up to 2.5 follow below.
    while (entry.time >= (entry.passes + 1) * duration) {
      reportKeys(track, entry, (entry.passes + 1) * duration, entry.passes);
      ++entry.passes;
      report(track, entry, Event::Complete);
    }
  } else if (entry.passes == 0 && entry.time >= duration) {
    reportKeys(track, entry, duration, 0);
    entry.passes = 1;
    report(track, entry, Event::Complete);
  }
  reportKeys(track, entry, entry.time, loops ? entry.passes : 0);
}

TrackEntry* AnimationState::setAnimation(int track, const Animation* animation, bool loop) {
  if (track < 0 || !animation) return nullptr;
  if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
  Handle<TrackEntry> e = make<TrackEntry>();
  e->animation = animation;
  e->loop = loop;
  // Holds the old entry until its End is reported; by then the slot already has the new one. The
  // old queue hangs from the old entry and leaves the track with it.
  Handle<TrackEntry> replaced = tracks_[size_t(track)];
  tracks_[size_t(track)] = e;
  ended(track, replaced.get());
  started(track, e.get());
  return e.get();
}

TrackEntry* AnimationState::addAnimation(int track, const Animation* animation, bool loop,
                                         float delay) {
  if (track < 0 || !animation) return nullptr;
  if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
  TrackEntry* last = tracks_[size_t(track)].get();
  // On an empty track there is nothing to wait for, so the delay is not used.
  if (!last) return setAnimation(track, animation, loop);
  while (last->next) last = last->next.get();
  Handle<TrackEntry> e = make<TrackEntry>();
  e->animation = animation;
  e->loop = loop;
  e->delay = delay;
  last->next = e;
  return e.get();
}

void AnimationState::clearTracks() {
  std::vector<Handle<TrackEntry>> cleared;
  // The tracks are emptied first, so a listener told of an End finds no current entry.
  cleared.swap(tracks_);
  for (size_t track = 0; track < cleared.size(); ++track) ended(int(track), cleared[track].get());
}

void AnimationState::clearTrack(int track) {
  if (track < 0 || size_t(track) >= tracks_.size()) return;
  Handle<TrackEntry> cleared = std::move(tracks_[size_t(track)]);
  tracks_[size_t(track)] = nullptr;
  ended(track, cleared.get());
}

TrackEntry* AnimationState::current(int track) const {
  return track >= 0 && size_t(track) < tracks_.size() ? tracks_[size_t(track)].get() : nullptr;
}

void AnimationState::update(double dt) {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    Handle<TrackEntry>& slot = tracks_[i];
    int track = int(i);
    if (!slot) continue;
    slot->time += dt;
    while (slot->next && slot->time >= handOver(*slot, *slot->next)) {
      double left = slot->time - handOver(*slot, *slot->next);
      double at = slot->time;
      // Time is set back to the handover while passes are completed, so keys and passes beyond it
      // are not reported for an entry that had already given way.
      slot->time = handOver(*slot, *slot->next);
      completePasses(track, *slot);
      slot->time = at;
      Handle<TrackEntry> done = slot;
      slot = done->next;
      // The new entry starts with the time left over: a handover at 1 reached at 1.25 starts it at
      // 0.25. The loop then tests it too, so a long step can run through several entries.
      slot->time = left;
      ended(track, done.get());
      started(track, slot.get());
    }
    completePasses(track, *slot);
  }
}

// A finished last entry is posed at its end once more, then the track empties.
void AnimationState::apply(Skeleton& skeleton) {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    Handle<TrackEntry>& slot = tracks_[i];
    if (!slot || !slot->animation) continue;
    double duration = slot->duration();
    double t = slot->time;
    // An entry with a successor is not ended here, since update hands it over.
    bool over = !slot->loop && !slot->next && t >= duration;
    if (slot->loop && duration > 0) t = std::fmod(t, duration);
    if (!slot->loop && t > duration) t = duration;
    skeleton.apply(*slot->animation, float(t));
    if (!over) continue;
    Handle<TrackEntry> done = std::move(slot);
    slot = nullptr;
    ended(int(i), done.get());
  }
}

}  // namespace pf
