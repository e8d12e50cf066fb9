#pragma once
// The smallest platform a reader needs: no window, no sound, a codec that
// makes a 4 x 4 picture of any bytes, and a log that keeps quiet (writing
// every line would slow the fuzzer down by an order of magnitude).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/platform.h"
#include "platform/system/log.h"

namespace fuzzing {

class FourByFourCodec final : public pf::ImageCodec {
 public:
  bool decode(const std::string&, pf::Image& out, std::string*) override {
    out.width = out.height = 4;
    out.pixels.assign(4 * 4 * 4, 255);
    return true;
  }
  bool writePng(const pf::Image&, const std::string&, std::string*) override { return false; }
};

// Installs the platform once for the whole run; resources are looked up in
// the shipped Resources folder.
inline void installQuietPlatform() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  pf::Backends backends;
  backends.images = std::make_unique<FourByFourCodec>();
  pf::installPlatform(std::move(backends));
  pf::files().setBase(QUENDREL_SOURCE_DIR "/Resources");
  pf::files().addSearchPath("");
  pf::setLogSink([](pf::LogPriority, const std::string&, const std::string&) {});
}

inline std::string bytesOf(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzing
