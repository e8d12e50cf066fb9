#include "platform/scene/picture.h"

#include <algorithm>

#include "platform/scene/platform.h"
#include "platform/system/log.h"

namespace pf {

namespace {

// Bands pay for their extra corners only when they leave out this much of the
// box, on pictures at least this large.
constexpr float BandSaving = 0.2f;
constexpr int BandMinimumSide = 64;

struct Span {
  int x0, x1;  // the row's first and one past its last pixel that shows; x0 >= x1: none
};

struct Band {
  int y0, y1, x0, x1;
  long area() const { return x1 > x0 ? long(y1 - y0) * (x1 - x0) : 0; }
};

Band bandOf(const std::vector<Span>& rows, int y0, int y1) {
  Band b{y0, y1, 1 << 30, -1};
  for (int y = y0; y < y1; ++y) {
    if (rows[size_t(y)].x0 >= rows[size_t(y)].x1) continue;
    b.x0 = std::min(b.x0, rows[size_t(y)].x0);
    b.x1 = std::max(b.x1, rows[size_t(y)].x1);
  }
  return b;
}

Band united(const Band& a, const Band& b) {
  return {std::min(a.y0, b.y0), std::max(a.y1, b.y1), std::min(a.x0, b.x0), std::max(a.x1, b.x1)};
}

// The box cut into up to three bands of rows, at rows a few apart, so that
// they leave the least area: two cuts at once, as a frame with a hole in it
// saves nothing from either cut alone.
std::vector<Band> bestBands(const std::vector<Span>& rows, const Band& box) {
  constexpr int Steps = 64;
  int height = box.y1 - box.y0, step = std::max(1, (height + Steps - 1) / Steps);
  std::vector<Band> pieces;  // the rows between neighbouring cuts
  for (int y = box.y0; y < box.y1; y += step)
    pieces.push_back(bandOf(rows, y, std::min(box.y1, y + step)));
  size_t m = pieces.size();
  std::vector<Band> above(m + 1), below(m + 1);  // pieces [0, k) and [k, m)
  Band none{box.y0, box.y0, 1 << 30, -1};
  above[0] = none;
  for (size_t k = 0; k < m; ++k) above[k + 1] = united(above[k], pieces[k]);
  below[m] = Band{box.y1, box.y1, 1 << 30, -1};
  for (size_t k = m; k-- > 0;) below[k] = united(below[k + 1], pieces[k]);
  std::vector<Band> best = {box};
  long least = box.area();
  for (size_t a = 0; a < m; ++a) {
    Band middle = Band{pieces[a].y0, pieces[a].y0, 1 << 30, -1};
    for (size_t b = a + 1; b <= m; ++b) {
      middle = united(middle, pieces[b - 1]);
      long area = above[a].area() + middle.area() + below[b].area();
      if (area >= least) continue;
      least = area;
      best.clear();
      for (const Band& band : {above[a], middle, below[b]})
        if (band.area() > 0) best.push_back(band);
    }
  }
  return best;
}

PicturePart partOf(const Band& b, const Image& image) {
  return {float(b.x0) / float(image.width), float(b.y0) / float(image.height),
          float(b.x1) / float(image.width), float(b.y1) / float(image.height)};
}

}  // namespace

OpaqueParts opaqueParts(const Image& image) {
  OpaqueParts parts;
  int w = image.width, h = image.height;
  if (w <= 0 || h <= 0 || image.pixels.size() < size_t(w) * size_t(h) * 4) return {{}, {{}}};
  // Each row's pixels that show, a pixel to spare each way, over the rows
  // beside it too.
  std::vector<Span> shows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = image.pixels.data() + size_t(y) * size_t(w) * 4;
    int x0 = 0, x1 = w;
    while (x0 < w && row[size_t(x0) * 4 + 3] == 0) ++x0;
    while (x1 > x0 && row[size_t(x1 - 1) * 4 + 3] == 0) --x1;
    shows[size_t(y)] = x0 < x1 ? Span{std::max(0, x0 - 1), std::min(w, x1 + 1)} : Span{w, 0};
  }
  std::vector<Span> rows(size_t(h), Span{w, 0});
  for (int y = 0; y < h; ++y) {
    for (int d = -1; d <= 1; ++d) {
      if (y + d < 0 || y + d >= h) continue;
      const Span& s = shows[size_t(y + d)];
      if (s.x0 >= s.x1) continue;
      rows[size_t(y)].x0 = std::min(rows[size_t(y)].x0, s.x0);
      rows[size_t(y)].x1 = std::max(rows[size_t(y)].x1, s.x1);
    }
  }
  int y0 = 0, y1 = h;
  while (y0 < h && rows[size_t(y0)].x0 >= rows[size_t(y0)].x1) ++y0;
  while (y1 > y0 && rows[size_t(y1 - 1)].x0 >= rows[size_t(y1 - 1)].x1) --y1;
  if (y0 >= y1) return parts;  // wholly transparent
  Band box = bandOf(rows, y0, y1);
  parts.bounds = partOf(box, image);
  std::vector<Band> bands = {box};
  if (w >= BandMinimumSide && h >= BandMinimumSide) {
    bands = bestBands(rows, box);
    long area = 0;
    for (const Band& b : bands) area += b.area();
    if (float(area) > (1 - BandSaving) * float(box.area())) bands = {box};
  }
  for (const Band& b : bands)
    if (b.area() > 0) parts.bands.push_back(partOf(b, image));
  return parts;
}

Picture::~Picture() {
  if (platformInstalled()) renderer().destroyTexture(id_);
}

namespace {

// Declared before a picture's file and pixels: once they are freed, a large
// picture's go back to the system, which they would not do where the heap
// found room for them.
class GiveBackLarge {
 public:
  ~GiveBackLarge() {
    if (large_) giveBackFreedMemory();
  }
  void decoded(const Image& image) { large_ = image.pixels.size() >= LargeBlockBytes; }

 private:
  bool large_ = false;
};

}  // namespace

Handle<Picture> PictureCache::get(const std::string& fileName) {
  if (auto it = pictures_.find(fileName); it != pictures_.end()) return it->second;
  GiveBackLarge giveBack;
  if (auto it = ahead_.find(fileName); it != ahead_.end()) {
    Image image = std::move(it->second);
    giveBack.decoded(image);
    ahead_.erase(it);
    made_.erase(fileName);
    return add(fileName, image);
  }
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
  giveBack.decoded(image);
  made_.erase(fileName);
  return add(fileName, image);
}

Handle<Picture> PictureCache::fromImage(const std::string& key, const Image& image) {
  made_.insert(key);
  return add(key, image);
}

Handle<Picture> PictureCache::add(const std::string& key, const Image& image) {
  Handle<Picture> p = make<Picture>(renderer().createTexture(image), image.width, image.height, key,
                                    opaqueParts(image));
  pictures_[key] = p;
  return p;
}

void PictureCache::decodedAhead(const std::string& fileName, Image image) {
  if (!pictures_.count(fileName)) ahead_[fileName] = std::move(image);
}

void PictureCache::removeUnused() {
  ahead_.clear();
  std::erase_if(pictures_, [this](auto& entry) {
    return entry.second->referenceCount() == 1 && !made_.count(entry.first) &&
           !kept_.count(entry.first);
  });
}

}  // namespace pf
