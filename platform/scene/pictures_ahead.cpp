#include "platform/scene/pictures_ahead.h"

#include <system_error>

#include "platform/scene/picture.h"
#include "platform/system/files.h"

namespace pf {

PicturesAhead::PicturesAhead(std::string folder, std::vector<std::string> names,
                             std::unique_ptr<ImageCodec> codec)
    : folder_(std::move(folder)), codec_(std::move(codec)) {
  for (std::string& name : names) pictures_.emplace_back(std::move(name), Image{});
  try {
    thread_ = std::thread([this] { decodeAll(); });
  } catch (const std::system_error&) {
    decodeAll();  // no thread to be had: decoded here, as the cache would
  }
}

PicturesAhead::~PicturesAhead() {
  if (thread_.joinable()) thread_.join();
}

// A name the cache would not look up (a path that leaves the folder) is left
// to it; so is a file that cannot be read or decoded, which it then reports.
void PicturesAhead::decodeAll() {
  Files files;
  files.addSearchPath(folder_);
  for (auto& [name, image] : pictures_) {
    std::optional<std::string> bytes = files.read(name);
    if (!bytes || !codec_->decode(*bytes, image, nullptr)) image = Image{};
  }
}

void PicturesAhead::handTo(PictureCache& cache) {
  if (thread_.joinable()) thread_.join();
  for (auto& [name, image] : pictures_)
    if (!image.empty()) cache.decodedAhead(name, std::move(image));
  pictures_.clear();
}

}  // namespace pf
