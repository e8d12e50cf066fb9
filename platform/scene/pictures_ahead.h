#pragma once
// Pictures decoded on a thread of their own while the host does something
// slow that needs no pictures (makes the window's drawing context): the
// first scene then only uploads them. The pictures are the same pixels the
// cache would decode itself, from the same files.
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/image.h"

namespace pf {

class PictureCache;

class PicturesAhead {
 public:
  // Starts decoding each of the resource files named, found in `folder`,
  // with a codec of its own.
  PicturesAhead(std::string folder, std::vector<std::string> names,
                std::unique_ptr<ImageCodec> codec);
  ~PicturesAhead();  // waits for the thread
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // Waits for the thread, then leaves each picture it could decode with the
  // cache under its name. One it could not is read by the cache as usual,
  // which reports it.
  void handTo(PictureCache& cache);

 private:
  void decodeAll();

  std::string folder_;
  std::unique_ptr<ImageCodec> codec_;
  std::vector<std::pair<std::string, Image>> pictures_;  // names, then what each decoded to
  std::thread thread_;
};

}  // namespace pf
