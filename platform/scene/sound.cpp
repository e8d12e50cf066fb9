/*
 * Looks up the path of a resource name, hands the sound to the audio backend and tells the
 * observer. The list of started effects ties the backend's ids to names, so that stops and
 * loopsPlaying can report a name, while the backend decides what still sounds. Music has no id
 * here: one remembered name stands for the looping tune.
 */
#include "platform/scene/sound.h"

#include <algorithm>

#include "platform/scene/platform.h"
#include "platform/system/log.h"

namespace pf {

SoundId SoundPlayer::playEffect(const std::string& name, bool loop) {
  std::string path = files().fullPath(name);
  if (path.empty()) {
    reportMissing(name);
    return -1;
  }
  // Effects that ended by themselves are dropped at the next start, so the list does not grow with
  // each one played.
  std::erase_if(playing_, [this](const Playing& p) { return !backend_.isPlaying(p.id); });
  SoundId id = backend_.playEffect(path, name, loop);
  if (id >= 0) playing_.push_back({id, name});
  if (observer_) observer_(loop ? Event::Loop : Event::Effect, name);
  return id;
}

void SoundPlayer::stopEffect(SoundId id) {
  // playEffect returns -1 for a missing file, so its result can be passed here unchecked.
  if (id < 0) return;
  auto it =
      std::find_if(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id; });
  if (it != playing_.end()) {
    if (observer_) observer_(Event::Stop, it->name);
    playing_.erase(it);
  }
  backend_.stopEffect(id);
}

void SoundPlayer::stopAllEffects() {
  // Runs before the list is cleared, as the names come from it. An effect that has already run out
  // gets no Stop.
  for (auto& p : playing_)
    if (observer_ && backend_.isPlaying(p.id)) observer_(Event::Stop, p.name);
  playing_.clear();
  backend_.stopAllEffects();
}

void SoundPlayer::pauseAllEffects() { backend_.pauseAllEffects(); }
void SoundPlayer::resumeAllEffects() { backend_.resumeAllEffects(); }
bool SoundPlayer::isPlaying(SoundId id) const { return id >= 0 && backend_.isPlaying(id); }

void SoundPlayer::playMusic(const std::string& name, bool loop) {
  // Only loops are remembered: the same name with loop false goes on to the backend.
  if (loop && !name.empty() && name == loopingMusic_) return;
  loopingMusic_.clear();
  std::string path = files().fullPath(name);
  if (path.empty()) {
    reportMissing(name);
    return;
  }
  backend_.playMusic(path, name, loop);
  if (loop) loopingMusic_ = name;
  if (observer_) observer_(Event::Music, name);
}

void SoundPlayer::stopMusic() {
  loopingMusic_.clear();
  backend_.stopMusic();
}
void SoundPlayer::pauseMusic() { backend_.pauseMusic(); }
void SoundPlayer::resumeMusic() { backend_.resumeMusic(); }
void SoundPlayer::setEffectsVolume(float v) { backend_.setEffectsVolume(v); }
void SoundPlayer::setMusicVolume(float v) { backend_.setMusicVolume(v); }
float SoundPlayer::effectsVolume() const { return backend_.effectsVolume(); }
float SoundPlayer::musicVolume() const { return backend_.musicVolume(); }

std::vector<std::string> SoundPlayer::loopsPlaying() const {
  std::vector<std::string> names;
  for (auto& p : playing_)
    if (backend_.isPlaying(p.id)) names.push_back(p.name);
  return names;
}

}  // namespace pf
