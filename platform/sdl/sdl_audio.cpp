#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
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

// The bytes of an effect that may be decoded whole: its size and its length
// are read first (the length from the file's own headers, without decoding),
// and one too large or too long is refused with the reason in `why`.
std::optional<std::string> effectBytes(const std::string& path, std::string& why) {
  std::optional<std::string> bytes = Files::readFile(path, LargestEffectBytes);
  if (!bytes) {
    struct stat info;
    bool large = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                 uint64_t(info.st_size) > LargestEffectBytes;
    why = large ? "over the " + std::to_string(LargestEffectBytes >> 20) + " MiB an effect may take"
                : "it cannot be read";
    return std::nullopt;
  }
  if (bytes->empty()) {
    why = "the file is empty";
    return std::nullopt;
  }
  double seconds = soundFileSeconds(*bytes);
  if (seconds < 0) {
    why = "neither a WAV nor an MP3 file";
    return std::nullopt;
  }
  if (seconds > LongestEffectSeconds) {
    char text[96];
    std::snprintf(text, sizeof text, "it lasts %.0f s, over the %.0f s an effect may last", seconds,
                  LongestEffectSeconds);
    why = text;
    return std::nullopt;
  }
  return bytes;
}

// An effect decoded whole into memory, as the mixer plays it. Safe off the
// rendering thread: it logs nothing.
Mix_Chunk* decodeEffect(const std::string& bytes, std::string& why) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  Mix_Chunk* loaded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!loaded) why = Mix_GetError();
  return loaded;
}

// Decodes effects on a thread of its own, one at a time, so that no frame waits
// on a decoder. What it has done waits to be collected.
class Decoder {
 public:
  struct Done {
    std::string path;
    Mix_Chunk* chunk;  // nullptr: it cannot be decoded
    std::string error;
  };
  Decoder() : thread_([this] { run(); }) {}
  ~Decoder() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      stop_ = true;
      queue_.clear();
    }
    wake_.notify_one();
    thread_.join();
    for (Done& d : done_)
      if (d.chunk) Mix_FreeChunk(d.chunk);
  }
  // The effect at path, whose bytes are read and checked already.
  void request(const std::string& path, std::string bytes) {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      queue_.push_back({path, std::move(bytes)});
    }
    wake_.notify_one();
  }
  // What is done, into a list that keeps its room (no allocation on the frame).
  void collect(std::vector<Done>& into) {
    into.clear();
    std::lock_guard<std::mutex> hold(mutex_);
    std::swap(into, done_);
  }

 private:
  void run() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
      wake_.wait(hold, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      Request next = std::move(queue_.front());
      queue_.pop_front();
      hold.unlock();
      std::string error;
      Mix_Chunk* chunk = decodeEffect(next.bytes, error);
      hold.lock();
      done_.push_back({std::move(next.path), chunk, std::move(error)});
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  struct Request {
    std::string path, bytes;
  };
  std::deque<Request> queue_;
  std::vector<Done> done_;
  bool stop_ = false;
  std::thread thread_;
};

// An effect not yet decoded when it is played is decoded off the frame and
// starts at the first call (or frame's update) after it is ready: a frame or
// two late, instead of holding up the frame it was asked in. Until then its id
// counts as playing, and stopping it, or all effects, calls the start off.
class MixerAudio final : public AudioBackend {
 public:
  MixerAudio() : channelIds_(Channels, -1) {}
  ~MixerAudio() override;
  void update() override { collect(); }

  SoundId playEffect(const std::string& path, const std::string& name, bool loop) override;
  void stopEffect(SoundId id) override;
  void stopAllEffects() override {
    waiting_.clear();
    Mix_HaltChannel(-1);
  }
  void pauseAllEffects() override {
    paused_ = true;
    Mix_Pause(-1);
  }
  void resumeAllEffects() override {
    paused_ = false;
    Mix_Resume(-1);
  }
  bool isPlaying(SoundId id) const override;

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
  int channelOf(SoundId id) const;
  SoundId start(Mix_Chunk* sound, const std::string& name, bool loop, SoundId id);
  void collect() const;

  struct Loaded {
    Mix_Chunk* chunk;       // nullptr: failed to load, or not yet decoded
    unsigned playedIn;      // the scene, counted by releases, that played it last
    bool decoding = false;  // on the decoder now
    std::string name;
  };
  // Effects played before they were decoded, in the order asked.
  struct Waiting {
    SoundId id;
    std::string path;
    bool loop;
  };
  mutable std::vector<Waiting> waiting_;
  bool paused_ = false;
  std::unordered_map<std::string, Loaded> chunks_;
  unsigned scene_ = 0;
  std::vector<SoundId> channelIds_;  // what each channel started last
  SoundId nextId_ = 1;
  Mix_Music* music_ = nullptr;
  std::string musicPath_;
  float effectsVolume_ = 1, musicVolume_ = 1;
  std::vector<Decoder::Done> collected_;
  // Stopped first of all, before the mixer it decodes for closes.
  std::unique_ptr<Decoder> decoder_ = std::make_unique<Decoder>();
};

MixerAudio::~MixerAudio() {
  decoder_.reset();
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

// Takes what the decoder finished and starts what waited for it. A file that cannot be
// decoded is told once.
void MixerAudio::collect() const {
  auto* self = const_cast<MixerAudio*>(this);
  self->decoder_->collect(self->collected_);
  for (Decoder::Done& done : self->collected_) {
    auto found = self->chunks_.find(done.path);
    if (found == self->chunks_.end() || !found->second.decoding) {  // dropped, or done twice
      if (done.chunk) Mix_FreeChunk(done.chunk);
      continue;
    }
    Loaded& loaded = found->second;
    loaded.chunk = done.chunk;
    loaded.decoding = false;
    if (!done.chunk)
      logTagged(LogPriority::Error, Tag, "cannot play %s: %s", loaded.name.c_str(),
                done.error.c_str());
    for (const Waiting& w : waiting_)
      if (w.path == done.path && done.chunk) self->start(done.chunk, loaded.name, w.loop, w.id);
    std::erase_if(waiting_, [&](const Waiting& w) { return w.path == done.path; });
  }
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
  collect();
  std::erase_if(chunks_, [this](const auto& entry) {
    const Loaded& loaded = entry.second;
    if (loaded.playedIn + 1 >= scene_) return false;
    if (loaded.decoding) {  // dropped; collect frees it when the decoder is done
      return std::none_of(waiting_.begin(), waiting_.end(),
                          [&](const Waiting& w) { return w.path == entry.first; });
    }
    if (!loaded.chunk || heard(loaded.chunk)) return false;
    Mix_FreeChunk(loaded.chunk);
    return true;
  });
  ++scene_;
}

int MixerAudio::effectsLoaded() const {
  return int(std::count_if(chunks_.begin(), chunks_.end(), [](const auto& entry) {
    return entry.second.chunk != nullptr || entry.second.decoding;
  }));
}

// Loads once per path; a file that is not there, or empty, is told at once, and once.
SoundId MixerAudio::playEffect(const std::string& path, const std::string& name, bool loop) {
  collect();
  auto found = chunks_.find(path);
  if (found == chunks_.end()) {
    std::string why;
    std::optional<std::string> bytes = effectBytes(path, why);
    if (!bytes) {
      logTagged(LogPriority::Error, Tag, "cannot play %s: %s", name.c_str(), why.c_str());
      chunks_.emplace(path, Loaded{nullptr, scene_, false, name});
      return -1;
    }
    found = chunks_.emplace(path, Loaded{nullptr, scene_, true, name}).first;
    decoder_->request(path, std::move(*bytes));
  }
  Loaded& loaded = found->second;
  loaded.playedIn = scene_;
  if (loaded.decoding) {
    waiting_.push_back({nextId_, path, loop});
    return nextId_++;
  }
  if (!loaded.chunk) return -1;
  return start(loaded.chunk, name, loop, nextId_++);
}

SoundId MixerAudio::start(Mix_Chunk* sound, const std::string& name, bool loop, SoundId id) {
  int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0 || channel >= Channels) {
    logTagged(LogPriority::Debug, Tag, "no free channel for %s", name.c_str());
    return -1;
  }
  Mix_Volume(channel, mixerVolume(effectsVolume_));
  if (paused_) Mix_Pause(channel);
  channelIds_[size_t(channel)] = id;
  return id;
}

bool MixerAudio::isPlaying(SoundId id) const {
  collect();
  for (const Waiting& w : waiting_)
    if (w.id == id) return true;
  return channelOf(id) >= 0;
}

int MixerAudio::channelOf(SoundId id) const {
  if (id < 0) return -1;
  auto at = std::find(channelIds_.begin(), channelIds_.end(), id);
  if (at == channelIds_.end()) return -1;
  int channel = int(at - channelIds_.begin());
  return Mix_Playing(channel) ? channel : -1;
}

void MixerAudio::stopEffect(SoundId id) {
  collect();
  std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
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
