#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/log.h"
#include "platform/system/silent_audio.h"

namespace pf {

namespace {

constexpr const char* Tag = "audio";
constexpr int Channels = 32;

int mixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

class MixerAudio final : public AudioBackend {
 public:
  MixerAudio() : channelIds_(Channels, -1) {}
  ~MixerAudio() override;

  SoundId playEffect(const std::string& path, const std::string& name, bool loop) override;
  void stopEffect(SoundId id) override;
  void stopAllEffects() override { Mix_HaltChannel(-1); }
  void pauseAllEffects() override { Mix_Pause(-1); }
  void resumeAllEffects() override { Mix_Resume(-1); }
  bool isPlaying(SoundId id) const override { return channelOf(id) >= 0; }

  void playMusic(const std::string& path, const std::string& name, bool loop) override;
  void stopMusic() override { Mix_HaltMusic(); }
  void pauseMusic() override { Mix_PauseMusic(); }
  void resumeMusic() override { Mix_ResumeMusic(); }
  void releaseUnused() override;
  int effectsLoaded() const override;

  void setEffectsVolume(float volume) override;
  void setMusicVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }
  float musicVolume() const override { return musicVolume_; }

 private:
  Mix_Chunk* chunk(const std::string& path, const std::string& name);
  Mix_Chunk* load(const std::string& path, const std::string& name);
  int channelOf(SoundId id) const;

  struct Loaded {
    Mix_Chunk* chunk;   // nullptr: failed to load
    unsigned playedIn;  // the scene, counted by releases, that played it last
  };
  std::unordered_map<std::string, Loaded> chunks_;
  unsigned scene_ = 0;
  std::vector<SoundId> channelIds_;  // what each channel started last
  SoundId nextId_ = 1;
  Mix_Music* music_ = nullptr;
  std::string musicPath_;
  float effectsVolume_ = 1, musicVolume_ = 1;
};

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, loaded] : chunks_) {
    if (loaded.chunk) Mix_FreeChunk(loaded.chunk);
  }
  if (music_) Mix_FreeMusic(music_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loads once per path; a file that cannot be read is told once.
Mix_Chunk* MixerAudio::chunk(const std::string& path, const std::string& name) {
  auto found = chunks_.find(path);
  if (found != chunks_.end()) {
    found->second.playedIn = scene_;
    return found->second.chunk;
  }
  Mix_Chunk* loaded = load(path, name);
  chunks_.emplace(path, Loaded{loaded, scene_});
  return loaded;
}

// An effect is decoded whole: its length is read from the file first.
Mix_Chunk* MixerAudio::load(const std::string& path, const std::string& name) {
  auto refuse = [&name](const std::string& why) -> Mix_Chunk* {
    logTagged(LogPriority::Error, Tag, "cannot play %s: %s", name.c_str(), why.c_str());
    return nullptr;
  };
  std::optional<std::string> bytes = Files::readFile(path, LargestEffectBytes);
  if (!bytes) {
    struct stat info;
    bool large = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                 uint64_t(info.st_size) > LargestEffectBytes;
    return refuse(large ? "over the " + std::to_string(LargestEffectBytes >> 20) +
                              " MiB an effect may take"
                        : "it cannot be read");
  }
  double seconds = soundFileSeconds(*bytes);
  if (seconds < 0) return refuse("neither a WAV nor an MP3 file");
  if (seconds > LongestEffectSeconds) {
    char why[96];
    std::snprintf(why, sizeof why, "it lasts %.0f s, over the %.0f s an effect may last", seconds,
                  LongestEffectSeconds);
    return refuse(why);
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  Mix_Chunk* loaded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  return loaded ? loaded : refuse(Mix_GetError());
}

// A paused channel counts as playing.
bool heard(const Mix_Chunk* chunk) {
  for (int channel = 0; channel < Channels; ++channel)
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  return false;
}

// Called at each change of scene. What the scene now ending or the one before
// it played stays loaded (the taps and voices that scenes share go on from one
// to the next, past the iris); the rest is freed unless it is still heard.
// Files that failed stay in the books, so that each is still told once.
void MixerAudio::releaseUnused() {
  std::erase_if(chunks_, [this](const auto& entry) {
    const Loaded& loaded = entry.second;
    if (!loaded.chunk || loaded.playedIn + 1 >= scene_ || heard(loaded.chunk)) return false;
    Mix_FreeChunk(loaded.chunk);
    return true;
  });
  ++scene_;
}

int MixerAudio::effectsLoaded() const {
  return int(std::count_if(chunks_.begin(), chunks_.end(),
                           [](const auto& entry) { return entry.second.chunk != nullptr; }));
}

SoundId MixerAudio::playEffect(const std::string& path, const std::string& name, bool loop) {
  Mix_Chunk* sound = chunk(path, name);
  if (!sound) return -1;
  int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0 || channel >= Channels) {
    logTagged(LogPriority::Debug, Tag, "no free channel for %s", name.c_str());
    return -1;
  }
  Mix_Volume(channel, mixerVolume(effectsVolume_));
  channelIds_[size_t(channel)] = nextId_;
  return nextId_++;
}

int MixerAudio::channelOf(SoundId id) const {
  if (id < 0) return -1;
  auto at = std::find(channelIds_.begin(), channelIds_.end(), id);
  if (at == channelIds_.end()) return -1;
  int channel = int(at - channelIds_.begin());
  return Mix_Playing(channel) ? channel : -1;
}

void MixerAudio::stopEffect(SoundId id) {
  int channel = channelOf(id);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudio::playMusic(const std::string& path, const std::string& name, bool loop) {
  if (path != musicPath_ || !music_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    musicPath_ = path;
  }
  if (!music_) {
    logTagged(LogPriority::Error, Tag, "cannot play music %s: %s", name.c_str(), Mix_GetError());
    return;
  }
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    logTagged(LogPriority::Error, Tag, "cannot play music %s: %s", name.c_str(), Mix_GetError());
  }
}

void MixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void MixerAudio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  Mix_VolumeMusic(mixerVolume(musicVolume_));
}

std::unique_ptr<AudioBackend> silent(const char* why) {
  logTagged(LogPriority::Error, Tag, "no sound device (%s): playing silently", why);
  return std::make_unique<SilentAudio>();
}

}  // namespace

std::unique_ptr<AudioBackend> openAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    auto none = silent(Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  Mix_AllocateChannels(Channels);
  return std::make_unique<MixerAudio>();
}

}  // namespace pf

namespace pf {

double decodedSeconds(const std::string& path) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) return -1;  // no device open
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return -1;
  int bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  double seconds = double(chunk->alen) / bytesPerFrame / rate;
  Mix_FreeChunk(chunk);
  return seconds;
}

}  // namespace pf
