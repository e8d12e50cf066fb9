#pragma once
// Sound effects by file name and one looping music track.
#include <string>

namespace pf {

using SoundId = int;  // -1: nothing plays

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // path is a resolved file; name is what the game asked for.
  virtual SoundId playEffect(const std::string& path, const std::string& name, bool loop) = 0;
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual bool isPlaying(SoundId id) const = 0;

  virtual void playMusic(const std::string& path, const std::string& name, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;

  virtual void setEffectsVolume(float volume) = 0;  // 0..1
  virtual void setMusicVolume(float volume) = 0;
  virtual float effectsVolume() const = 0;
  virtual float musicVolume() const = 0;

  // At a change of scene: frees what was loaded for effects that neither the
  // scene now ending nor the one before it played, and that are not heard now;
  // they load again when next played.
  virtual void releaseUnused() {}
  // How many effects are held loaded (or being decoded).
  virtual int effectsLoaded() const { return 0; }
  // Once a frame: a backend that decodes off the frame starts what is ready.
  virtual void update() {}
};

}  // namespace pf
