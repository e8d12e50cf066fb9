#pragma once
// An audio backend that plays nothing but keeps the books: which ids were
// started, and which of them a looping effect keeps alive. Used when there is
// no sound device, by tests and by the replay tool.
#include <map>

#include "platform/system/audio.h"

namespace pf {

class SilentAudio final : public AudioBackend {
 public:
  SoundId playEffect(const std::string&, const std::string&, bool loop) override {
    SoundId id = next_++;
    if (loop) looping_[id] = true;
    return id;
  }
  void stopEffect(SoundId id) override { looping_.erase(id); }
  void stopAllEffects() override { looping_.clear(); }
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  // Only looping effects are still heard; a one-shot is over at once.
  bool isPlaying(SoundId id) const override { return looping_.count(id) != 0; }

  void playMusic(const std::string&, const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}

  void setEffectsVolume(float v) override { effects_ = v; }
  void setMusicVolume(float v) override { music_ = v; }
  float effectsVolume() const override { return effects_; }
  float musicVolume() const override { return music_; }

 private:
  SoundId next_ = 1;
  std::map<SoundId, bool> looping_;
  float effects_ = 1, music_ = 1;
};

}  // namespace pf
