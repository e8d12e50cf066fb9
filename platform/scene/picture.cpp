#include "platform/scene/picture.h"

#include "platform/scene/platform.h"
#include "platform/system/log.h"

namespace pf {

Picture::~Picture() {
  if (platformInstalled()) renderer().destroyTexture(id_);
}

Handle<Picture> PictureCache::get(const std::string& fileName) {
  if (auto it = pictures_.find(fileName); it != pictures_.end()) return it->second;
  auto bytes = files().read(fileName);
  if (!bytes) {
    reportMissing(fileName);
    return nullptr;
  }
  Image image;
  std::string error;
  if (!imageCodec().decode(*bytes, image, &error)) {
    log("picture %s cannot be read: %s", fileName.c_str(), error.c_str());
    reportMissing(fileName);
    return nullptr;
  }
  made_.erase(fileName);
  return add(fileName, image);
}

Handle<Picture> PictureCache::fromImage(const std::string& key, const Image& image) {
  made_.insert(key);
  return add(key, image);
}

Handle<Picture> PictureCache::add(const std::string& key, const Image& image) {
  Handle<Picture> p =
      make<Picture>(renderer().createTexture(image), image.width, image.height, key);
  pictures_[key] = p;
  return p;
}

void PictureCache::removeUnused() {
  std::erase_if(pictures_, [this](auto& entry) {
    return entry.second->referenceCount() == 1 && !made_.count(entry.first);
  });
}

}  // namespace pf
