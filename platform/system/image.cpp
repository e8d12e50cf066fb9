/*
 * Supplies the fallback row reader for codecs: the picture is decoded in full, checked, then
 * copied out band by band from memory.
 */
#include "platform/system/image.h"

#include <cstring>

namespace pf {

namespace {

// The rows of a picture decoded whole.
class WholeImageRows final : public RowDecoder {
 public:
  // The base is initialised before image_, so it reads the size before the move.
  explicit WholeImageRows(Image image)
      : RowDecoder(image.width, image.height), image_(std::move(image)) {}

  bool read(uint8_t* out, int rows, std::string* error) override {
    size_t row = size_t(width()) * 4;
    // A refused request leaves next_ alone: at row 8 of 10, asking for 3 fails, yet 2 still works.
    if (rows < 0 || rows > height() - next_) {
      if (error) *error = "no more rows";
      return false;
    }
    std::memcpy(out, image_.pixels.data() + row * size_t(next_), row * size_t(rows));
    next_ += rows;
    return true;
  }

 private:
  Image image_;
  int next_ = 0;
};

}  // namespace

std::unique_ptr<RowDecoder> ImageCodec::decodeRows(std::string bytes, std::string* error) {
  Image image;
  if (!decode(bytes, image, error)) return nullptr;
  // read copies without checking the buffer's size, so a short one must be refused here.
  if (!image.whole()) {
    if (error) *error = "no pixels";
    return nullptr;
  }
  return std::make_unique<WholeImageRows>(std::move(image));
}

}  // namespace pf
