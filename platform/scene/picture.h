#pragma once
// Pictures on the renderer and the cache that shares them by file name.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/system/image.h"
#include "platform/system/ref.h"
#include "platform/system/renderer.h"

namespace pf {

// A part of a picture in fractions of it: u from its left edge, v from its top.
struct PicturePart {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  constexpr bool operator==(const PicturePart&) const = default;
};

// The parts of a picture that hold every pixel that is not wholly transparent,
// with a pixel to spare on each side (linear filtering reaches half a pixel
// out): the box of them all, and, for a picture that is mostly hole, two or
// three bands of rows, each as wide as its own pixels need. A wholly
// transparent picture has none.
struct OpaqueParts {
  static constexpr int MaxBands = 3;
  PicturePart bounds;
  std::vector<PicturePart> bands;  // one, the bounds, unless bands save much
  bool empty() const { return bands.empty(); }
};
OpaqueParts opaqueParts(const Image& image);

// The same measure taken a band of rows at a time, top first, as a picture
// is decoded: only a few numbers a row are kept.
class OpaqueMeasure {
 public:
  OpaqueMeasure(int width, int height);
  // The next `count` rows, straight RGBA (or premultiplied: only alpha counts).
  void addRows(const uint8_t* rows, int count);
  // Once every row has been added.
  OpaqueParts parts() const;

  struct Span {
    int x0, x1;  // the row's first and one past its last pixel that shows; x0 >= x1: none
  };

 private:
  int width_, height_;
  std::vector<Span> shows_;  // each row added so far
};

class Picture final : public Ref {
 public:
  Picture(TextureId id, int width, int height, std::string name, OpaqueParts opaque = {{}, {{}}})
      : id_(id),
        width_(width),
        height_(height),
        name_(std::move(name)),
        opaque_(std::move(opaque)) {}
  ~Picture() override;
  TextureId id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {float(width_), float(height_)}; }
  const std::string& name() const { return name_; }
  // Where the picture is not wholly transparent; drawing elsewhere changes
  // no pixel.
  const OpaqueParts& opaque() const { return opaque_; }

 private:
  TextureId id_;
  int width_, height_;
  std::string name_;
  OpaqueParts opaque_;
};

// Pictures stay alive while a sprite shows them, so emptying the cache never
// changes what is on screen.
class PictureCache {
 public:
  // The picture of a resource file, decoded and uploaded once; nullptr (with
  // one "missing" report) when the file is absent or cannot be decoded.
  Handle<Picture> get(const std::string& fileName);
  // The pixels of a resource file, decoded already (PicturesAhead): the first
  // get() of that name uploads them instead of reading the file. Dropped
  // unused with the pictures nothing shows.
  void decodedAhead(const std::string& fileName, Image image);
  // A picture made from pixels, cached under the given key.
  Handle<Picture> fromImage(const std::string& key, const Image& image);
  // The picture of a resource file that every scene change shows: once read,
  // it stays until removeAll, so that no change decodes it again while both
  // of its scenes stand.
  void keep(const std::string& fileName) { kept_.insert(fileName); }
  void removeAll() {
    pictures_.clear();
    made_.clear();
    kept_.clear();
    ahead_.clear();
  }
  // Drops the pictures read from files that nothing shows; those made from
  // pixels stay, as no file could give them again, and so do the kept ones.
  void removeUnused();
  size_t count() const { return pictures_.size(); }

 private:
  Handle<Picture> add(const std::string& key, const Image& image);
  Handle<Picture> addRows(const std::string& fileName, RowDecoder& rows, std::string* error);

  std::map<std::string, Handle<Picture>> pictures_;
  std::set<std::string> made_;  // keys of the pictures made from pixels
  std::set<std::string> kept_;
  std::map<std::string, Image> ahead_;  // decoded, not yet asked for
};

}  // namespace pf
