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

using Span = OpaqueMeasure::Span;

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

PicturePart partOf(const Band& b, int width, int height) {
  return {float(b.x0) / float(width), float(b.y0) / float(height), float(b.x1) / float(width),
          float(b.y1) / float(height)};
}

}  // namespace

OpaqueParts opaqueParts(const Image& image) {
  int w = image.width, h = image.height;
  if (!image.whole()) return {{}, {{}}};
  OpaqueMeasure measure(w, h);
  measure.addRows(image.pixels.data(), h);
  return measure.parts();
}

OpaqueMeasure::OpaqueMeasure(int width, int height) : width_(width), height_(height) {
  shows_.reserve(size_t(std::max(0, height)));
}

// Each row's pixels that show, a pixel to spare each way.
void OpaqueMeasure::addRows(const uint8_t* rows, int count) {
  int w = width_;
  for (int i = 0; i < count; ++i) {
    const uint8_t* row = rows + size_t(i) * size_t(w) * 4;
    int x0 = 0, x1 = w;
    while (x0 < w && row[size_t(x0) * 4 + 3] == 0) ++x0;
    while (x1 > x0 && row[size_t(x1 - 1) * 4 + 3] == 0) --x1;
    shows_.push_back(x0 < x1 ? Span{std::max(0, x0 - 1), std::min(w, x1 + 1)} : Span{w, 0});
  }
}

OpaqueParts OpaqueMeasure::parts() const {
  OpaqueParts parts;
  int w = width_, h = height_;
  if (w <= 0 || h <= 0 || shows_.size() != size_t(h)) return {{}, {{}}};
  // Each row's pixels that show over the rows beside it too.
  std::vector<Span> rows(size_t(h), Span{w, 0});
  for (int y = 0; y < h; ++y) {
    for (int d = -1; d <= 1; ++d) {
      if (y + d < 0 || y + d >= h) continue;
      const Span& s = shows_[size_t(y + d)];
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
  parts.bounds = partOf(box, w, h);
  std::vector<Band> bands = {box};
  if (w >= BandMinimumSide && h >= BandMinimumSide) {
    bands = bestBands(rows, box);
    long area = 0;
    for (const Band& b : bands) area += b.area();
    if (float(area) > (1 - BandSaving) * float(box.area())) bands = {box};
  }
  for (const Band& b : bands)
    if (b.area() > 0) parts.bands.push_back(partOf(b, w, h));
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
  void decoded(size_t pixelBytes) { large_ |= pixelBytes >= LargeBlockBytes; }

 private:
  bool large_ = false;
};

}  // namespace

Handle<Picture> PictureCache::get(const std::string& fileName) {
  if (auto it = pictures_.find(fileName); it != pictures_.end()) return it->second;
  GiveBackLarge giveBack;
  if (auto it = ahead_.find(fileName); it != ahead_.end()) {
    Image image = std::move(it->second);
    giveBack.decoded(image.pixels.size());
    ahead_.erase(it);
    made_.erase(fileName);
    return add(fileName, image);
  }
  auto bytes = files().read(fileName);
  if (!bytes) {
    reportMissing(fileName);
    return nullptr;
  }
  std::string error;
  if (std::unique_ptr<RowDecoder> rows = imageCodec().decodeRows(std::move(*bytes), &error)) {
    // The file's bytes and the decoder's state go as it returns.
    giveBack.decoded(size_t(rows->width()) * size_t(rows->height()) * 4);
    if (Handle<Picture> p = addRows(fileName, *rows, &error)) return p;
  }
  log("picture %s cannot be read: %s", fileName.c_str(), error.c_str());
  reportMissing(fileName);
  return nullptr;
}

// Decoded a band of rows at a time straight into the texture, measured as
// the rows pass: no whole copy of the picture is made beside it.
Handle<Picture> PictureCache::addRows(const std::string& fileName, RowDecoder& rows,
                                      std::string* error) {
  OpaqueMeasure opaque(rows.width(), rows.height());
  TextureId id =
      renderer().createTextureFromRows(rows.width(), rows.height(), [&](uint8_t* out, int count) {
        if (!rows.read(out, count, error)) return false;
        opaque.addRows(out, count);
        return true;
      });
  if (!id) return nullptr;
  made_.erase(fileName);
  Handle<Picture> p = make<Picture>(id, rows.width(), rows.height(), fileName, opaque.parts());
  pictures_[fileName] = p;
  return p;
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
