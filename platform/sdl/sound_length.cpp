#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/sdl/sdl_audio.h"

// How long a sound file lasts, read from its frames or header without
// decoding it.

namespace pf {

namespace {

uint32_t byteAt(const std::string& b, size_t i) { return uint8_t(b[i]); }

uint32_t littleEndian(const std::string& b, size_t at) {
  return byteAt(b, at) | byteAt(b, at + 1) << 8 | byteAt(b, at + 2) << 16 | byteAt(b, at + 3) << 24;
}

// An ID3v2 tag at the start: its length, footer included.
size_t id3Length(const std::string& b) {
  if (b.size() < 10 || b.compare(0, 3, "ID3") != 0) return 0;
  size_t size = 0;
  for (size_t i = 6; i < 10; ++i) size = size << 7 | (byteAt(b, i) & 0x7f);
  return 10 + size + ((byteAt(b, 5) & 0x10) ? 10 : 0);
}

struct FrameHeader {
  size_t length = 0;  // bytes, header included; 0 for no frame
  double seconds = 0;
};

// The MPEG audio frame whose header starts at i, as a decoder finds it.
FrameHeader frameAt(const std::string& b, size_t i) {
  if (i + 4 > b.size() || byteAt(b, i) != 0xff || (byteAt(b, i + 1) & 0xe0) != 0xe0) return {};
  static constexpr int Bitrates[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // 1, layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // 1, layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // 1, layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // 2, layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // 2, II and III
  };
  static constexpr int Rates[3] = {44100, 48000, 32000};
  uint32_t version = byteAt(b, i + 1) >> 3 & 3;  // 0: 2.5, 2: 2, 3: 1
  uint32_t layer = 4 - (byteAt(b, i + 1) >> 1 & 3);
  uint32_t bitrateIndex = byteAt(b, i + 2) >> 4, rateIndex = byteAt(b, i + 2) >> 2 & 3;
  uint32_t padding = byteAt(b, i + 2) >> 1 & 1;
  if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return {};
  bool mpeg1 = version == 3;
  int table = mpeg1 ? int(layer) - 1 : (layer == 1 ? 3 : 4);
  double bitrate = Bitrates[table][bitrateIndex] * 1000.0;
  double rate = Rates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
  int samples = layer == 1 ? 384 : (layer == 3 && !mpeg1) ? 576 : 1152;
  size_t length = layer == 1 ? size_t(12 * bitrate / rate + padding) * 4
                             : size_t(samples / 8 * bitrate / rate) + padding;
  if (length < 4) return {};
  return {length, samples / rate};
}

// Every frame a decoder would find, junk between them skipped.
double mp3Seconds(const std::string& b) {
  double seconds = 0;
  bool any = false;
  for (size_t i = id3Length(b); i + 4 <= b.size();) {
    FrameHeader frame = frameAt(b, i);
    if (frame.length == 0) {
      ++i;
      continue;
    }
    any = true;
    seconds += frame.seconds;
    i += frame.length;
  }
  return any ? seconds : -1;
}

double wavSeconds(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return -1;
  uint32_t byteRate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = littleEndian(b, at + 4);
    if (b.compare(at, 4, "fmt ") == 0 && at + 20 <= b.size()) byteRate = littleEndian(b, at + 16);
    if (b.compare(at, 4, "data") == 0) {
      if (byteRate == 0) return -1;
      uint64_t held = std::min<uint64_t>(size, b.size() - at - 8);
      return double(held) / byteRate;
    }
    at += 8 + size_t(size) + (size & 1);
  }
  return -1;
}

}  // namespace

double soundFileSeconds(const std::string& bytes) {
  double wav = wavSeconds(bytes);
  return wav >= 0 ? wav : mp3Seconds(bytes);
}

}  // namespace pf
