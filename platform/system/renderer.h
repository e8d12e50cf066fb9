#pragma once
// The drawing backend: textures and batches of coloured, textured triangles in
// design-frame points (768 x 1024, origin lower left). The backend stretches
// the frame to its output.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/system/image.h"

namespace pf {

using TextureId = uint32_t;  // 0 is "no texture": plain colour

// A design point's width over its height on screen: the 768 x 1024 frame is
// stretched over a 3:5 surface, 1.25 times more upwards than across.
constexpr float ScreenPointAspect = (3.0f / 768) / (5.0f / 1024);

// Colour is premultiplied by alpha, like the texture pixels.
struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;
};

enum class Blend : uint8_t { Normal, Additive };

struct Output {
  int width = 768, height = 1024;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Uploads straight-alpha pixels; the backend premultiplies them.
  virtual TextureId createTexture(const Image& image) = 0;
  // Fills `out` with the next `rows` rows of a picture, straight RGBA, its
  // width * 4 bytes a row; false when they cannot be had.
  using RowSource = std::function<bool(uint8_t* out, int rows)>;
  // Uploads a width x height picture whose rows `next` gives, top first, a
  // band at a time, as createTexture would upload the whole picture; 0, and
  // nothing kept of it, when `next` fails. This one gathers the rows into a
  // whole picture first, for a renderer that cannot do better.
  virtual TextureId createTextureFromRows(int width, int height, const RowSource& next);
  virtual void destroyTexture(TextureId texture) = 0;

  virtual void beginFrame() = 0;
  virtual void drawTriangles(TextureId texture, Blend blend, const Vertex* vertices,
                             int vertexCount, const int* indices, int indexCount) = 0;
  virtual void endFrame() = 0;

  // Draws one frame into an image of the given size instead of the screen.
  virtual bool beginCapture(int width, int height) = 0;
  virtual bool endCapture(Image& out) = 0;

  virtual int drawCallsLastFrame() const = 0;

  // A renderer that keeps the frame it drew last can mend a part of it:
  // beginPartialFrame in place of beginFrame, then each redrawRegion clears a
  // rectangle (design points), grown to whole pixels, and clips what is drawn
  // after it to that, until the next one or endFrame. It returns the
  // rectangle cleared, in design points: whatever meets it must be drawn. Without a kept frame
  // (none drawn yet, or the output changed size) keepsFrame is false and the next frame must be
  // whole, and so must it when beginPartialFrame fails.
  virtual bool keepsFrame() const { return false; }
  virtual bool beginPartialFrame() { return false; }
  // Whether this renderer keeps frames at all. One that does draws a whole
  // frame with beginFrame into the kept frame, or with beginUnkeptFrame
  // straight onto the output, letting the kept frame go: when most of the
  // screen changes, keeping it costs more than it saves.
  virtual bool canKeepFrame() const { return false; }
  virtual void beginUnkeptFrame() { beginFrame(); }
  virtual Rect redrawRegion(const Rect& region) { return region; }
  // After beginPartialFrame: appends what the frame being mended lacks besides
  // what changed since the last frame (an output whose back buffer holds the
  // frame of some presents ago lacks what the presents since changed); false
  // when it must be drawn whole after all.
  virtual bool staleRegions(std::vector<Rect>&) { return true; }
  // Whether showing a mended frame copies all of it to the screen, a cost that
  // drawing everything would not add.
  virtual bool presentCopiesFrame() const { return true; }

  // A renderer that keeps frames may keep a backdrop as well: a picture of the
  // frame's size holding a frame's bottom items (backdrop.h). During a whole
  // kept frame, holdBackdrop makes what has been drawn so far the backdrop,
  // pixel for pixel; false when it cannot.
  virtual bool holdBackdrop() { return false; }
  // Whether the backdrop is there, drawn at the frame's present size; if so
  // and `fill` is true, the regions of the partial frame now begun are filled
  // from it instead of cleared.
  virtual bool fillFromBackdrop(bool fill) {
    (void)fill;
    return false;
  }
  // Draws the backdrop over the whole frame now begun; false without one.
  virtual bool drawBackdrop() { return false; }
  // Lets the backdrop's picture go until the next holdBackdrop: a new scene
  // holds nothing of the old one's.
  virtual void releaseBackdrop() {}
};

// A renderer that draws nothing; for hosts and tests that never look.
class NullRenderer final : public Renderer {
 public:
  TextureId createTexture(const Image&) override { return ++next_; }
  void destroyTexture(TextureId) override {}
  void beginFrame() override {}
  void drawTriangles(TextureId, Blend, const Vertex*, int, const int*, int) override {}
  void endFrame() override {}
  bool beginCapture(int, int) override { return false; }
  bool endCapture(Image&) override { return false; }
  int drawCallsLastFrame() const override { return 0; }

 private:
  TextureId next_ = 0;
};

}  // namespace pf
