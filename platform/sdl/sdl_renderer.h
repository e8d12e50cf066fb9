#pragma once
// The renderer on SDL_Renderer and SDL_RenderGeometry.
//
// Pictures are uploaded premultiplied and drawn with (ONE, ONE_MINUS_SRC_ALPHA),
// additive ones with (ONE, ONE). A renderer that cannot blend that way (SDL's
// software renderer) keeps pictures and vertex colours straight and draws with
// SDL's own BLEND and ADD modes: the same colours to within rounding (ADD
// leaves the alpha of a capture as it was). Filtering is linear.
//
// Design points (768 x 1024, y up) are stretched over the game's 3:5 surface
// of the output (surface_fit.h), whose bars stay black, or over the whole
// image while capturing. One drawTriangles call is one draw call.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/damage.h"
#include "platform/sdl/surface_fit.h"
#include "platform/system/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Vertex;

namespace pf {

class SdlRenderer final : public Renderer {
 public:
  // Takes the renderer and whatever was made for it alone (a hidden window, a
  // surface, a hold on SDL's video); the window of a desktop host is not.
  struct Owned {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    bool video = false;
  };
  SdlRenderer(SDL_Renderer* renderer, Owned owned);
  ~SdlRenderer() override;

  TextureId createTexture(const Image& image) override;
  TextureId createTextureFromRows(int width, int height, const RowSource& next) override;
  void destroyTexture(TextureId texture) override;

  void beginFrame() override;
  void drawTriangles(TextureId texture, Blend blend, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  void endFrame() override;

  // What is drawn between the two (with or without beginFrame and endFrame)
  // goes into a width x height image, cleared to transparent; endCapture
  // reads it back top row first, straight alpha, and draws on the output
  // again. The target is kept for the next capture of the same size.
  bool beginCapture(int width, int height) override;
  bool endCapture(Image& out) override;

  int drawCallsLastFrame() const override { return lastDrawCalls_; }

  // With a kept frame (a window's renderer keeps one; a headless one when
  // asked; SDL's software renderer never) a partial frame mends only its regions, and a present
  // after frames that changed nothing shows nothing new. Without, every frame is drawn whole on
  // the output. The frame is kept in the output itself when its EGL surface keeps its back
  // buffer across a swap (a preserved swap) or tells how old that buffer's frame is (its
  // age), else in a picture of the surface's size that a present copies onto the output.
  void setKeepFrame(bool keep);
  // A headless renderer's output is never swapped: it keeps its frame in place when asked.
  void setKeepFrameInPlace();
  // Whether the frame is kept in the output itself.
  bool keepsFrameInPlace() const { return keep_ && inPlace_; }
  bool keepsFrame() const override;
  bool beginPartialFrame() override;
  bool canKeepFrame() const override { return keep_ && !capturing_; }
  void beginUnkeptFrame() override;
  // Whether the last frame was drawn into the kept frame (whole or mended).
  bool lastFrameKept() const { return lastKept_; }
  Rect redrawRegion(const Rect& region) override;
  bool staleRegions(std::vector<Rect>& out) override;
  bool presentCopiesFrame() const override { return !inPlace_; }
  // The backdrop is a picture of the surface's size; a region filled from it
  // is copied pixel for pixel.
  bool holdBackdrop() override;
  bool fillFromBackdrop(bool fill) override;
  bool drawBackdrop() override;
  void releaseBackdrop() override;
  // The kept frame as it stands (the game's surface of the output when kept
  // in place), top row first, premultiplied as drawn; false without one.
  bool readFrame(Image& out);
  // What a window shows of the game's surface (its front buffer), read as
  // readFrame reads; false when it cannot be read.
  bool readWindow(Image& out);
  // The frame drawn since the last present is, pixel for pixel, the one the
  // window shows: the next present copies only what changes after it.
  void windowShowsFrame() { changedCount_ = 0, copyAll_ = false; }
  // Whether a present copies only the regions that changed to the window.
  bool presentsByRegion() const { return keep_ && inPlace_ && glx_ != nullptr; }
  // The window's pictures were lost (the driver's targets reset) or uncovered:
  // the next frame is drawn whole, or the next present shows the kept frame.
  void forgetFrame();
  void showAgain();
  // The pixels filled by the last frame's triangles over the frame's own
  // (counted from their boxes, clipped to the regions): the fragments drawn,
  // in screens. The present's copy is not counted.
  double screensLastFrame() const { return lastScreens_; }
  // Whether the last present put a new frame on screen.
  bool presentedLast() const { return presentedLast_; }

  // Shows the frame drawn last in a host's window (endFrame does not, so that
  // a host may step and draw several times before one refresh). A headless
  // renderer hands each frame to the driver in endFrame.
  void present();
  // The game's surface in output pixels, as of now.
  PixelRect surfaceRect() const;
  // False on the straight-alpha fallback.
  bool premultipliedBlending() const { return premultiplied_; }
  // SDL's name for the renderer, such as "opengl" or "software".
  std::string name() const;

 private:
  SDL_Texture* texture(TextureId id) const;
  void useSurfaceViewport();
  void useBlend(SDL_Texture* texture, Blend blend);
  void convert(const Vertex* vertices, int count);
  bool clipUprightQuad();
  bool makeTarget(int width, int height);
  bool makeFrame(int width, int height);
  void drawIntoFrame();
  bool keepInWindow();
  void copyChanged();
  void noteChanged(const PixelRect& region);
  int bufferAge() const;
  void countFragments(const SDL_Vertex* vertices, const int* indices, int indexCount);
  bool backdropUsable() const;

  SDL_Renderer* renderer_;
  Owned owned_;
  bool premultiplied_ = true;
  bool cutsQuads_ = false;                 // see clipUprightQuad
  int normalMode_ = 0, additiveMode_ = 0;  // SDL_BlendMode values
  std::vector<SDL_Texture*> textures_;     // [id - 1]; nullptr: freed or failed
  std::vector<uint8_t> upload_;
  std::vector<SDL_Vertex> vertices_;
  float scaleX_ = 1, scaleY_ = 1;  // design points to pixels
  int drawCalls_ = 0, lastDrawCalls_ = 0;
  SDL_Texture* target_ = nullptr;
  int targetWidth_ = 0, targetHeight_ = 0;
  bool capturing_ = false;
  // The kept frame.
  bool keep_ = false;
  SDL_Texture* frame_ = nullptr;
  int frameWidth_ = 0, frameHeight_ = 0;
  bool frameValid_ = false;  // drawn whole since it was made
  bool inFrame_ = false;     // drawing into it now
  bool presentDue_ = false;  // it changed since the last present
  bool presentedLast_ = false;
  bool lastKept_ = false;
  bool regionEmpty_ = false;  // the region now drawn covers no pixel
  PixelRect clip_;            // the region now drawn, in the frame's pixels
  bool clipped_ = false;
  double screens_ = 0, lastScreens_ = 0;
  void (*glFlush_)() = nullptr;  // a headless GL renderer's
  // Kept in the output: in a window when its swap keeps the back buffer or
  // tells its age; in a headless one, which is never swapped.
  bool inPlace_ = false;
  bool drawnSincePresent_ = false;
  bool firstSincePresent_ = false;  // the partial frame now drawn
  PresentDamage presents_;          // with an age: what each present changed
  struct Egl;
  std::unique_ptr<Egl> egl_;  // the window's surface, when it tells its buffers' age
  struct Glx;
  std::unique_ptr<Glx> glx_;            // the window's, when a present copies only what changed
  bool copyAll_ = true;                 // the window's own pixels are not the last frame's
  std::array<PixelRect, 8> changed_{};  // mended since the last present, in the surface
  int changedCount_ = -1;               // -1: all of the output
  // The backdrop.
  SDL_Texture* backdrop_ = nullptr;
  int backdropWidth_ = 0, backdropHeight_ = 0;
  bool backdropValid_ = false;     // drawn, and not lost since
  bool fillFromBackdrop_ = false;  // the regions of the frame now mended
};

enum class HeadlessKind { Any, OpenGl, Software };

// A renderer with no display, for the replay tool and the hosts without a
// window, drawing into an output of width x height pixels. OpenGL uses SDL's
// offscreen video driver (EGL on Mesa) with a hidden window; Software draws
// into a plain SDL surface. Any tries OpenGL, then software. nullptr with the
// reason when the kind asked for cannot be had.
std::unique_ptr<SdlRenderer> createHeadlessRenderer(int width, int height,
                                                    HeadlessKind kind = HeadlessKind::Any,
                                                    std::string* error = nullptr);

// The renderer of a desktop window: accelerated with vsync, else SDL's
// software renderer in the window. The window must outlive it.
std::unique_ptr<SdlRenderer> createWindowRenderer(SDL_Window* window, std::string* error);

}  // namespace pf
