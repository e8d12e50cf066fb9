#include "platform/sdl/sdl_image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/system/files.h"

namespace pf {

namespace {

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

uint32_t bigEndian(const std::string& bytes, size_t at) {
  auto byte = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// A PNG's size, from its header chunk, before anything is decoded: the
// decoder would reserve (or write past) what a lying header claims. And its
// chunks, which must all be there.
bool checkHeader(const std::string& bytes, std::string* error) {
  static constexpr char Signature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
  if (bytes.size() < 24 || bytes.compare(0, 16, Signature, 16) != 0)
    return fail(error, "not a PNG file");
  uint32_t width = bigEndian(bytes, 16), height = bigEndian(bytes, 20);
  if (width == 0 || height == 0 || width > uint32_t(SdlImageCodec::MaxPictureSide) ||
      height > uint32_t(SdlImageCodec::MaxPictureSide) ||
      uint64_t(width) * height * 4 > uint64_t(SdlImageCodec::MaxPictureBytes)) {
    return fail(error, "its header claims " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels, over the " +
                           std::to_string(SdlImageCodec::MaxPictureSide) + " a side or " +
                           std::to_string(SdlImageCodec::MaxPictureBytes >> 20) +
                           " MiB a picture may take");
  }
  // Each chunk within the file, up to the end chunk: SDL_image's decoder
  // reads on past the end of a file cut short, and can go round the same
  // chunk for ever.
  for (size_t at = 8;;) {
    if (bytes.size() - at < 12) return fail(error, "the file ends early");
    uint64_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return fail(error, "the file ends early");
    if (bytes.compare(at + 4, 4, "IEND") == 0) return true;
    at += size_t(length) + 12;
  }
}

// A stream whose writes append to a string; closing it frees only the stream.
SDL_RWops* appendingTo(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

// A PNG decoded a band of rows at a time on libpng, into the pixels SDL_image
// gives for it. libpng reports an error with a jump back to the setjmp of the
// call that met it: every call into it goes through guarded(), whose frame
// holds nothing that needs destroying, and the message is kept before the
// jump.
class PngRows final : public RowDecoder {
 public:
  enum class Opened { Rows, Whole, Failed };

  PngRows(std::string bytes, int width, int height)
      : RowDecoder(width, height), bytes_(std::move(bytes)) {}
  ~PngRows() override {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
  }
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // Reads the chunks before the pixels and asks for straight RGBA rows.
  // Whole: the picture is one whose rows libpng cannot give in SDL_image's
  // pixels, to be decoded whole instead (its bytes are in bytes()).
  Opened open();
  bool read(uint8_t* out, int rows, std::string* error) override;
  const char* why() const { return why_; }
  std::string& bytes() { return bytes_; }

 private:
  template <class Call>
  bool guarded(const Call& call) {
    if (setjmp(png_jmpbuf(png_))) return false;
    call();
    return true;
  }
  [[noreturn]] static void onError(png_structp png, png_const_charp message) {
    auto* self = static_cast<PngRows*>(png_get_error_ptr(png));
    std::snprintf(self->why_, sizeof self->why_, "%s", message);
    png_longjmp(png, 1);
  }
  static void onWarning(png_structp, png_const_charp) {}
  static void onRead(png_structp png, png_bytep out, size_t size) {
    auto* self = static_cast<PngRows*>(png_get_io_ptr(png));
    if (size > self->bytes_.size() - self->at_) png_error(png, "the file ends early");
    std::memcpy(out, self->bytes_.data() + self->at_, size);
    self->at_ += size;
  }

  std::string bytes_;
  size_t at_ = 0;  // how much of bytes_ libpng has read
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  char why_[160] = "";
  bool failed_ = false;
  int next_ = 0;  // the next row to read
};

PngRows::Opened PngRows::open() {
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
  if (png_) info_ = png_create_info_struct(png_);
  if (!info_) {
    std::snprintf(why_, sizeof why_, "out of memory");
    return Opened::Failed;
  }
  bool whole = false;
  size_t rowBytes = 0;
  png_uint_32 width = 0, height = 0;
  bool read = guarded([&] {
    png_set_read_fn(png_, this, onRead);
    png_read_info(png_, info_);
    width = png_get_image_width(png_, info_);
    height = png_get_image_height(png_, info_);
    int colour = png_get_color_type(png_, info_);
    bool keyed = png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
    // An interlaced picture's rows come in passes over all of it; a single
    // transparent colour that is no palette entry SDL_image keys its own way.
    if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE ||
        (keyed && colour != PNG_COLOR_TYPE_PALETTE)) {
      whole = true;
      return;
    }
    png_set_strip_16(png_);
    png_set_packing(png_);
    png_set_expand(png_);  // a palette to RGB (and its alphas), grey to 8 bits
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png_);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !keyed) png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);
    rowBytes = png_get_rowbytes(png_, info_);
  });
  if (!read) return Opened::Failed;
  if (whole) return Opened::Whole;
  if (width != png_uint_32(this->width()) || height != png_uint_32(this->height()) ||
      rowBytes != size_t(this->width()) * 4) {
    std::snprintf(why_, sizeof why_, "its rows do not decode as RGBA");
    return Opened::Failed;
  }
  return Opened::Rows;
}

// After the last row the chunks after the pixels are read as well, so that
// a file cut short there is refused as SDL_image refuses it.
bool PngRows::read(uint8_t* out, int rows, std::string* error) {
  if (failed_ || rows < 0 || rows > height() - next_)
    return fail(error, failed_ ? why_ : "no more rows");
  size_t row = size_t(width()) * 4;
  bool last = next_ + rows == height();
  failed_ = !guarded([&] {
    for (int i = 0; i < rows; ++i) png_read_row(png_, out + row * size_t(i), nullptr);
    if (last) png_read_end(png_, nullptr);
  });
  if (failed_) return fail(error, why_);
  next_ += rows;
  return true;
}

void copyRows(const SDL_Surface* rgba, Image& out) {
  out.width = rgba->w;
  out.height = rgba->h;
  size_t row = size_t(rgba->w) * 4;
  out.pixels.resize(row * size_t(rgba->h));
  const auto* source = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.pixels.data() + row * size_t(y), source + size_t(rgba->pitch) * size_t(y), row);
  }
}

// An RGB copy of the picture, alpha dropped.
SDL_Surface* rgbSurface(const Image& image) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return nullptr;
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* in = image.pixels.data() + size_t(y) * size_t(image.width) * 4;
    auto* out = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
    for (int x = 0; x < image.width; ++x, in += 4, out += 3) std::memcpy(out, in, 3);
  }
  return s;
}

}  // namespace

std::unique_ptr<RowDecoder> SdlImageCodec::decodeRows(std::string bytes, std::string* error) {
  if (bytes.empty()) {
    fail(error, "no bytes");
    return nullptr;
  }
  if (!checkHeader(bytes, error)) return nullptr;
  int width = int(bigEndian(bytes, 16)), height = int(bigEndian(bytes, 20));
  auto rows = std::make_unique<PngRows>(std::move(bytes), width, height);
  switch (rows->open()) {
    case PngRows::Opened::Rows:
      return rows;
    case PngRows::Opened::Whole:
      return ImageCodec::decodeRows(std::move(rows->bytes()), error);
    case PngRows::Opened::Failed:
      break;
  }
  fail(error, rows->why());
  return nullptr;
}

bool SdlImageCodec::decode(const std::string& bytes, Image& out, std::string* error) {
  if (bytes.empty()) return fail(error, "no bytes");
  if (!checkHeader(bytes, error)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!decoded) return fail(error, IMG_GetError());
  // Most pictures decode as RGBA already: no second copy of a large atlas.
  SDL_Surface* rgba = decoded;
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
  }
  if (!rgba) return fail(error, SDL_GetError());
  copyRows(rgba, out);
  SDL_FreeSurface(rgba);
  return true;
}

// Encodes into memory, then writes the file the way settings are written: a
// temporary and a rename, after clearing what a killed earlier write left.
bool SdlImageCodec::writePng(const Image& image, const std::string& path, std::string* error) {
  if (!image.whole()) {
    return fail(error, "no picture to write");
  }
  // The rename would replace a link, a device or a FIFO at the path with the
  // picture: only a plain file (or nothing) is written over.
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return fail(error, "cannot write " + path + ": it is not a plain file, and is left as it is");
  SDL_Surface* rgb = rgbSurface(image);
  if (!rgb) return fail(error, SDL_GetError());
  std::string bytes;
  SDL_RWops* out = appendingTo(bytes);
  bool encoded = out && IMG_SavePNG_RW(rgb, out, 1) == 0;
  SDL_FreeSurface(rgb);
  if (!encoded) return fail(error, "cannot write " + path + ": " + IMG_GetError());
  Files::removeStrayTemporaries(path);
  std::string why;
  if (!Files::writeAtomically(path, bytes, &why)) return fail(error, "cannot write " + why);
  return true;
}

}  // namespace pf
