/*
 * Reads a text atlas into pages and regions, and finds regions by name. Reading goes line by line:
 * a page name, its fields, then region names each followed by their own fields, until a blank line
 * ends the page. Once all lines are read, page sizes are settled against the pictures, and then
 * each region is checked against its page and given its texture coordinates. A showing count
 * decides when pages loaded from files hold their pictures.
 */
#include "platform/skeleton/atlas.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "platform/scene/platform.h"
#include "platform/system/log.h"

namespace pf {

namespace {

// Carriage returns go too, so text with CR LF line ends reads the same, and its blank lines still
// count as empty.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// "key: value" -> key and value; false for a line without a colon.
bool field(const std::string& line, std::string& key, std::string& value) {
  // Only the first colon splits, so a value may contain others.
  size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  key = trim(line.substr(0, colon));
  value = trim(line.substr(colon + 1));
  return true;
}

bool pair(const std::string& value, int& a, int& b) {
  return std::sscanf(value.c_str(), "%d , %d", &a, &b) == 2 ||
         std::sscanf(value.c_str(), "%d,%d", &a, &b) == 2;
}

std::string folderOf(const std::string& file) {
  size_t slash = file.rfind('/');
  return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

}  // namespace

// On failure error is set, but the pages and regions read so far stay in the atlas.
bool Atlas::read(const std::string& text, const std::string& atlasName, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  AtlasPage* page = nullptr;
  AtlasRegion* region = nullptr;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::string line = trim(raw);
    std::string key, value;
    // A blank line closes the page, so the next line with text must be a page name.
    if (line.empty()) {
      page = nullptr;
      region = nullptr;
      continue;
    }
    bool isField = field(line, key, value);
    if (!page) {
      if (isField) {
        error = "line " + std::to_string(lineNumber) + ": a page name was expected";
        return false;
      }
      // The page's file is looked for beside the atlas: page "a.png" of "ui/x.atlas" becomes
      // "ui/a.png".
      std::string file = folderOf(atlasName) + line;
      Handle<Picture> picture = pictures().get(file);
      // Must be taken before the handle is moved into the page below. It remembers that the
      // picture was once found, which beginShowing asks for.
      bool has = bool(picture);
      pages_.push_back({line, std::move(picture), 0, 0, std::move(file), has});
      page = &pages_.back();
      continue;
    }
    if (!isField) {
      regions_.push_back({});
      region = &regions_.back();
      region->name = line;
      // Regions refer to their page by index, which stays right when pages_ grows and moves its
      // elements.
      region->page = int(pages_.size()) - 1;
      continue;
    }
    if (!region) {
      // Fields ahead of the first region belong to the page; size is the one used, the others are
      // passed over.
      if (key == "size" && !pair(value, page->width, page->height)) {
        error = "line " + std::to_string(lineNumber) + ": bad page size";
        return false;
      }
      continue;
    }
    // A key not named below leaves this true, so unknown region fields are ignored.
    bool ok = true;
    if (key == "rotate")
      region->rotate = value == "true" || value == "90";
    else if (key == "xy")
      ok = pair(value, region->x, region->y);
    else if (key == "size")
      ok = pair(value, region->width, region->height);
    else if (key == "orig")
      ok = pair(value, region->originalWidth, region->originalHeight);
    else if (key == "offset")
      ok = pair(value, region->offsetX, region->offsetY);
    if (!ok) {
      error = "line " + std::to_string(lineNumber) + ": bad value for " + key;
      return false;
    }
  }
  // Comes before the regions because it may fill in page sizes, which the bounds test and the
  // divisions below need.
  if (!checkPages(atlasName, error)) return false;
  for (AtlasRegion& r : regions_) {
    AtlasPage& p = pages_[size_t(r.page)];
    if (p.width <= 0 || p.height <= 0) {
      error = "page " + p.name + " has no size";
      return false;
    }
    // Without an orig field the region counts as untrimmed, its original size being its own.
    if (r.originalWidth == 0) r.originalWidth = r.width;
    if (r.originalHeight == 0) r.originalHeight = r.height;
    // A rotated region lies on its side in the page: one of 100 x 40 covers 40 x 100 pixels there.
    int w = r.rotate ? r.height : r.width, h = r.rotate ? r.width : r.height;
    // The sums are made in 64 bits, so a huge x or y in the text cannot overflow and pass the
    // test.
    if (r.x < 0 || r.y < 0 || w < 0 || h < 0 || int64_t(r.x) + w > p.width ||
        int64_t(r.y) + h > p.height) {
      error = "region " + r.name + " lies outside page " + p.name;
      return false;
    }
    // Coordinates are fractions of the page's stated size: x 64 on a page 256 wide gives u 0.25.
    r.u = float(r.x) / float(p.width);
    r.v = float(r.y) / float(p.height);
    r.u2 = float(r.x + w) / float(p.width);
    r.v2 = float(r.y + h) / float(p.height);
  }
  if (pages_.empty()) {
    error = "no page";
    return false;
  }
  return true;
}

// A page takes its picture's size when it states none. One that states a size
// no picture can have is refused; one whose picture has another size is told
// (the picture is stretched over the stated size, so regions keep their place).
bool Atlas::checkPages(const std::string& atlasName, std::string& error) {
  for (AtlasPage& p : pages_) {
    if (p.width > MaxPageSide || p.height > MaxPageSide || p.width < 0 || p.height < 0) {
      error = "page " + p.name + " states a size of " + std::to_string(p.width) + " x " +
              std::to_string(p.height) + ", over the " + std::to_string(MaxPageSide) +
              " a side of any picture";
      return false;
    }
    // With no picture to take a size from, a page that states none keeps zero and is refused by
    // read.
    if (!p.picture || p.picture->width() <= 0) continue;
    if (p.width == 0 && p.height == 0) {
      p.width = p.picture->width();
      p.height = p.picture->height();
    } else if (p.width != p.picture->width() || p.height != p.picture->height()) {
      log("atlas %s: page %s states %d x %d, but its picture is %d x %d", atlasName.c_str(),
          p.name.c_str(), p.width, p.height, p.picture->width(), p.picture->height());
    }
  }
  return true;
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
  // With duplicate names the first one read wins. The pointer leads into regions_, so it holds
  // only while that vector is unchanged.
  for (const AtlasRegion& r : regions_)
    if (r.name == name) return &r;
  return nullptr;
}

Handle<Atlas> Atlas::ofPicture(const std::string& name, Picture* picture, int offsetX,
                               int offsetY) {
  Handle<Atlas> atlas = make<Atlas>();
  int w = picture ? picture->width() : 0, h = picture ? picture->height() : 0;
  // The empty file name keeps this page out of beginShowing and endShowing, so it holds its
  // picture throughout. A null picture gives a page and region of size zero.
  atlas->pages_.push_back({name, picture, w, h, "", picture != nullptr});
  AtlasRegion r;
  r.name = name;
  r.width = r.originalWidth = w;
  r.height = r.originalHeight = h;
  r.offsetX = offsetX;
  r.offsetY = offsetY;
  atlas->regions_.push_back(r);
  return atlas;
}

void Atlas::beginShowing() {
  // Showings nest, and only the first fetches pictures again.
  if (showings_++ > 0) return;
  for (AtlasPage& p : pages_)
    if (!p.picture && p.hasPicture && !p.file.empty()) p.picture = pictures().get(p.file);
}

void Atlas::endShowing() {
  // An end without a matching begin changes nothing; the last matching one lets the pictures go.
  if (showings_ <= 0 || --showings_ > 0) return;
  for (AtlasPage& p : pages_)
    if (!p.file.empty()) p.picture = nullptr;
}

}  // namespace pf
