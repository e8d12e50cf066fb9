#pragma once
// Tracks of animations. No mixing: a change of animation is immediate, and
// the last pose stays when a track runs empty.
//  - set: the animation plays at once from its first frame; the queue goes.
//  - add: queued behind the last entry; with delay 0 it starts when the one
//    before has played once, with a positive delay that many seconds after
//    the one before started; on an empty track it starts at once.
//  - a last entry that does not loop ends at its end; the track empties.
#include <functional>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton.h"

namespace pf {

class TrackEntry final : public Ref {
 public:
  const Animation* animation = nullptr;
  bool loop = false;
  float delay = 0;
  double time = 0;          // seconds into this entry
  int passes = 0;           // times it has played through
  size_t keysReported = 0;  // of its event keys, every pass counted
  Handle<TrackEntry> next;
  float duration() const { return animation ? animation->duration : 0; }
};

class AnimationState {
 public:
  TrackEntry* setAnimation(int track, const Animation* animation, bool loop);
  TrackEntry* addAnimation(int track, const Animation* animation, bool loop, float delay);
  void clearTracks();
  void clearTrack(int track);
  TrackEntry* current(int track) const;
  size_t trackCount() const { return tracks_.size(); }

  void update(double dt);
  // Poses the skeleton; a finished last entry empties its track here.
  void apply(Skeleton& skeleton);

  // Told each time an entry starts to play.
  using StartObserver = std::function<void(const Animation&)>;
  static void setStartObserver(StartObserver observer);

  // What happens to an entry that has started: it starts, its animation's
  // event keys come as its time reaches them (Keyed, with the key; a loop's
  // again on each pass), it completes a pass (each loop, or its one play
  // through; after the keys of that pass, before those of the next), and it
  // ends when it is replaced, cleared or runs out as a track's last entry.
  // An entry queued and dropped before it started reports nothing. The
  // listener is told at once, in that order, and must not change the state.
  // `key` is null but for Keyed.
  enum class Event { Start, Complete, End, Keyed };
  using Listener =
      std::function<void(int track, TrackEntry& entry, Event event, const EventKey* key)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }

 private:
  void started(int track, TrackEntry* entry);
  void ended(int track, TrackEntry* entry);
  void completePasses(int track, TrackEntry& entry);
  void report(int track, TrackEntry& entry, Event event, const EventKey* key = nullptr);
  void reportKeys(int track, TrackEntry& entry, double upTo, long lastPass);
  Listener listener_;
  std::vector<Handle<TrackEntry>> tracks_;
};

}  // namespace pf
