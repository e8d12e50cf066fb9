#pragma once
// Decoded pictures and the codec that reads and writes PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// RGBA, 8 bits a channel, rows top to bottom, straight (not premultiplied).
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  bool empty() const { return width <= 0 || height <= 0; }
};

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  virtual bool decode(const std::string& bytes, Image& out, std::string* error) = 0;
  // Writes an RGB PNG (alpha dropped) to path, atomically.
  virtual bool writePng(const Image& image, const std::string& path, std::string* error) = 0;
};

}  // namespace pf
