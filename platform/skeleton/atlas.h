#pragma once
// Texture atlases in the text format that skeleton exporters write: pages
// (one picture each) and named regions on them.
#include <string>
#include <vector>

#include "platform/scene/picture.h"
#include "platform/system/ref.h"

namespace pf {

struct AtlasPage {
  std::string name;
  Handle<Picture> picture;  // none while nothing shows the atlas
  int width = 0, height = 0;
  std::string file;         // the picture's resource file; empty for a picture made from pixels
  bool hasPicture = false;  // its file gave a picture when the atlas was read
};

struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;  // on the page, from its top left
  int originalWidth = 0, originalHeight = 0;
  int offsetX = 0, offsetY = 0;  // of the packed part inside the original, from lower left
  bool rotate = false;           // packed turned 90 degrees clockwise
  float u = 0, v = 0, u2 = 1, v2 = 1;
};

class Atlas final : public Ref {
 public:
  // Reads atlas text; page pictures load through the picture cache,
  // relative to the atlas file's folder. False with a reason when the text
  // is damaged, or a page states a size over MaxPageSide. A page whose
  // picture has another size than it states is logged with the file's name.
  static constexpr int MaxPageSide = 4096;  // as the largest picture decoded
  bool read(const std::string& text, const std::string& atlasName, std::string& error);

  const AtlasRegion* findRegion(const std::string& name) const;
  const std::vector<AtlasPage>& pages() const { return pages_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }

  // A one-page atlas holding the whole of a picture as one region, whose
  // packed part is shifted by a whole-pixel offset.
  static Handle<Atlas> ofPicture(const std::string& name, Picture* picture, int offsetX = 0,
                                 int offsetY = 0);

  // An atlas kept for later (a cached skeleton's) need not keep its pages'
  // pictures while nothing shows it: the pages of an atlas read from a file
  // let their pictures go when the last of its showings ends, and take them
  // from the picture cache again (read again only if the cache let them go
  // too) when the next begins. An atlas never shown keeps what it read.
  void beginShowing();
  void endShowing();

 private:
  bool checkPages(const std::string& atlasName, std::string& error);
  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
  int showings_ = 0;
};

}  // namespace pf
