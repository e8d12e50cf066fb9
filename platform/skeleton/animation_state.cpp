#include "platform/skeleton/animation_state.h"

#include <cmath>

namespace pf {

namespace {
AnimationState::StartObserver startObserver;

// When the entry after `e` takes over, in seconds into `e`.
double handOver(const TrackEntry& e, const TrackEntry& next) {
  return next.delay > 0 ? next.delay : e.duration() + next.delay;
}
}  // namespace

void AnimationState::setStartObserver(StartObserver observer) {
  startObserver = std::move(observer);
}

void AnimationState::started(TrackEntry* entry) {
  if (startObserver && entry->animation) startObserver(*entry->animation);
}

TrackEntry* AnimationState::setAnimation(int track, const Animation* animation, bool loop) {
  if (track < 0 || !animation) return nullptr;
  if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
  Handle<TrackEntry> e = make<TrackEntry>();
  e->animation = animation;
  e->loop = loop;
  tracks_[size_t(track)] = e;
  started(e.get());
  return e.get();
}

TrackEntry* AnimationState::addAnimation(int track, const Animation* animation, bool loop,
                                         float delay) {
  if (track < 0 || !animation) return nullptr;
  if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
  TrackEntry* last = tracks_[size_t(track)].get();
  if (!last) return setAnimation(track, animation, loop);
  while (last->next) last = last->next.get();
  Handle<TrackEntry> e = make<TrackEntry>();
  e->animation = animation;
  e->loop = loop;
  e->delay = delay;
  last->next = e;
  return e.get();
}

void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::clearTrack(int track) {
  if (track >= 0 && size_t(track) < tracks_.size()) tracks_[size_t(track)] = nullptr;
}

TrackEntry* AnimationState::current(int track) const {
  return track >= 0 && size_t(track) < tracks_.size() ? tracks_[size_t(track)].get() : nullptr;
}

void AnimationState::update(double dt) {
  for (Handle<TrackEntry>& slot : tracks_) {
    if (!slot) continue;
    slot->time += dt;
    while (slot->next && slot->time >= handOver(*slot, *slot->next)) {
      double left = slot->time - handOver(*slot, *slot->next);
      Handle<TrackEntry> next = slot->next;
      slot = next;
      slot->time = left;
      started(slot.get());
    }
  }
}

// A finished last entry is posed at its end once more, then the track empties.
void AnimationState::apply(Skeleton& skeleton) {
  for (Handle<TrackEntry>& slot : tracks_) {
    if (!slot || !slot->animation) continue;
    double duration = slot->duration();
    double t = slot->time;
    bool over = !slot->loop && !slot->next && t >= duration;
    if (slot->loop && duration > 0) t = std::fmod(t, duration);
    if (!slot->loop && t > duration) t = duration;
    skeleton.apply(*slot->animation, float(t));
    if (over) slot = nullptr;
  }
}

}  // namespace pf
