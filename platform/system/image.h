#pragma once
// Decoded pictures and the codec that reads and writes PNG files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pf {

// RGBA, 8 bits a channel, rows top to bottom, straight (not premultiplied).
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  bool empty() const { return width <= 0 || height <= 0; }
  // It has a size and every pixel of it.
  bool whole() const { return !empty() && pixels.size() >= size_t(width) * size_t(height) * 4; }
};

// A picture being decoded a band of rows at a time, top first, in the same
// pixels as a whole decode: no whole copy of it need exist. Its size is known
// before any row.
class RowDecoder {
 public:
  RowDecoder(int width, int height) : width_(width), height_(height) {}
  virtual ~RowDecoder() = default;
  int width() const { return width_; }
  int height() const { return height_; }
  // Decodes the next `rows` rows into `out`, width * 4 bytes a row; false
  // and the reason when the file turns out damaged, after which it gives
  // nothing more.
  virtual bool read(uint8_t* out, int rows, std::string* error) = 0;

 private:
  int width_, height_;
};

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  virtual bool decode(const std::string& bytes, Image& out, std::string* error) = 0;
  // The rows of a picture as they are decoded; nullptr and the reason when
  // its header cannot be read or is refused. This one decodes the whole
  // picture first and hands over its rows, for a codec that cannot do better.
  virtual std::unique_ptr<RowDecoder> decodeRows(std::string bytes, std::string* error);
  // Writes an RGB PNG (alpha dropped) to path, atomically.
  virtual bool writePng(const Image& image, const std::string& path, std::string* error) = 0;
};

}  // namespace pf
