#pragma once
// Pictures on the renderer and the cache that shares them by file name.
#include <map>
#include <set>
#include <string>

#include "platform/system/geometry.h"
#include "platform/system/ref.h"
#include "platform/system/renderer.h"

namespace pf {

class Picture final : public Ref {
 public:
  Picture(TextureId id, int width, int height, std::string name)
      : id_(id), width_(width), height_(height), name_(std::move(name)) {}
  ~Picture() override;
  TextureId id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {float(width_), float(height_)}; }
  const std::string& name() const { return name_; }

 private:
  TextureId id_;
  int width_, height_;
  std::string name_;
};

// Pictures stay alive while a sprite shows them, so emptying the cache never
// changes what is on screen.
class PictureCache {
 public:
  // The picture of a resource file, decoded and uploaded once; nullptr (with
  // one "missing" report) when the file is absent or cannot be decoded.
  Handle<Picture> get(const std::string& fileName);
  // A picture made from pixels, cached under the given key.
  Handle<Picture> fromImage(const std::string& key, const Image& image);
  void removeAll() {
    pictures_.clear();
    made_.clear();
  }
  // Drops the pictures read from files that nothing shows; those made from
  // pixels stay, as no file could give them again.
  void removeUnused();
  size_t count() const { return pictures_.size(); }

 private:
  Handle<Picture> add(const std::string& key, const Image& image);

  std::map<std::string, Handle<Picture>> pictures_;
  std::set<std::string> made_;  // keys of the pictures made from pixels
};

}  // namespace pf
