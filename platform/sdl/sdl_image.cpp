#include "platform/sdl/sdl_image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <cstdint>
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
// decoder would reserve (or write past) what a lying header claims.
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
  return true;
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
  if (image.empty() || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4) {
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
