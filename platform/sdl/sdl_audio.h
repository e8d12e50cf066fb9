#pragma once
// Sound on SDL_mixer: 44.1 kHz stereo, effects on 32 mixing channels and one
// music stream. WAV and MP3 both ways.
//
// An effect's id names one start of it: ids grow and are never reused, so
// stopping an effect that has ended, or whose channel went to a newer effect,
// stops nothing. isPlaying counts a paused effect as playing.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/system/audio.h"

namespace pf {

// Opens the default sound device. Without one, logs one line and gives the
// silent backend (platform/system/silent_audio.h), which still answers.
std::unique_ptr<AudioBackend> openAudio();

// Effects are decoded whole when first played: a file over LargestEffectBytes,
// one that lasts over LongestEffectSeconds, or one whose length cannot be read
// from it (neither WAV nor MP3) is refused with one line naming it. Music
// streams, whatever its length.
constexpr size_t LargestEffectBytes = size_t(4) << 20;
constexpr double LongestEffectSeconds = 60;

// How long the sound in a WAV or MP3 file's bytes lasts, read from its header
// or its frames without decoding; negative when it is neither.
double soundFileSeconds(const std::string& bytes);

// How long a sound file lasts as the mixer decodes it, in seconds; negative
// when it cannot be decoded or no device is open.
double decodedSeconds(const std::string& path);

}  // namespace pf
