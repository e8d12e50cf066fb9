#pragma once
// PNG in and out on SDL_image, and decoded a band of rows at a time on libpng.
// Decoding gives straight RGBA rows, top first, whatever the file's colour
// type; writing keeps the colours and drops alpha.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/system/image.h"

namespace pf {

class SdlImageCodec final : public ImageCodec {
 public:
  // The largest picture decoded: a PNG whose header claims more on a side,
  // or more memory as RGBA, is refused before any of it is decoded.
  static constexpr int MaxPictureSide = 4096;
  static constexpr size_t MaxPictureBytes = size_t(32) << 20;

  // PNG only; false and the reason when it cannot.
  bool decode(const std::string& bytes, Image& out, std::string* error) override;
  // The same pixels a band of rows at a time, decoded as they are read, after
  // the same checks of the header.
  std::unique_ptr<RowDecoder> decodeRows(std::string bytes, std::string* error) override;
  // Writes a temporary file beside path and renames it over path, so a reader
  // sees the old file or the new one. Nothing is left behind on failure.
  // Anything at the path but a plain file (a link, a device, a FIFO, a
  // folder) is refused and left as it is.
  bool writePng(const Image& image, const std::string& path, std::string* error) override;
};

}  // namespace pf
