#pragma once
// Effects and music by resource name, over the audio backend. A missing file
// plays nothing and is reported once per call.
#include <functional>
#include <string>
#include <vector>

#include "platform/system/audio.h"

namespace pf {

class SoundPlayer {
 public:
  explicit SoundPlayer(AudioBackend& backend) : backend_(backend) {}
  SoundId playEffect(const std::string& name, bool loop = false);
  void stopEffect(SoundId id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  bool isPlaying(SoundId id) const;

  // Asking for the looping tune that already plays leaves it playing (it
  // does not start again from its beginning); after stopMusic it starts anew.
  void playMusic(const std::string& name, bool loop = true);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();

  void setEffectsVolume(float v);
  void setMusicVolume(float v);
  float effectsVolume() const;
  float musicVolume() const;
  void releaseUnused() { backend_.releaseUnused(); }
  // Once a frame (runFrame).
  void update() { backend_.update(); }

  // Reports each start and stop (the replay tool prints them).
  enum class Event { Effect, Loop, Music, Stop };
  using Observer = std::function<void(Event, const std::string& name)>;
  void setObserver(Observer o) { observer_ = std::move(o); }
  AudioBackend& backend() { return backend_; }
  // Names of the effects still heard (looping ones, in practice).
  std::vector<std::string> loopsPlaying() const;

 private:
  AudioBackend& backend_;
  Observer observer_;
  struct Playing {
    SoundId id;
    std::string name;
  };
  std::vector<Playing> playing_;
  std::string loopingMusic_;  // the looping tune now playing, or empty
};

}  // namespace pf
