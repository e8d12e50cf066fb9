#pragma once
// Sound on SDL_mixer: 44.1 kHz stereo, effects on 32 mixing channels and one
// music stream. WAV and MP3 both ways.
//
// An effect's id names one start of it: ids grow and are never reused, so
// stopping an effect that has ended, or whose channel went to a newer effect,
// stops nothing. isPlaying counts a paused effect as playing.
#include <memory>
#include <string>

#include "platform/system/audio.h"

namespace pf {

// Opens the default sound device. Without one, logs one line and gives the
// silent backend (platform/system/silent_audio.h), which still answers.
std::unique_ptr<AudioBackend> openAudio();

// How long a sound file lasts as the mixer decodes it, in seconds; negative
// when it cannot be decoded or no device is open.
double decodedSeconds(const std::string& path);

}  // namespace pf
