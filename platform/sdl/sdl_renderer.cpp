#include "platform/sdl/sdl_renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/system/log.h"

namespace pf {

namespace {

constexpr const char* Tag = "renderer";

SDL_BlendMode premultipliedMode(SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, destination, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, destination, SDL_BLENDOPERATION_ADD);
}

uint8_t scaled(int value, int numerator, int denominator) {
  return uint8_t(std::min(255, (value * numerator + denominator / 2) / denominator));
}

// Straight RGBA to premultiplied, in place. Most of a room's pixels are
// opaque, which stay as they are.
void premultiply(uint8_t* pixels, size_t count) {
  for (size_t i = 0; i < count * 4; i += 4) {
    int a = pixels[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) pixels[i + c] = scaled(pixels[i + c], a, 255);
  }
}

// The fallback's vertex colour: SDL's BLEND mode multiplies by alpha itself.
SDL_Color straightColour(const Vertex& v) {
  if (v.a == 255 || v.a == 0) return {v.r, v.g, v.b, v.a};
  return {scaled(v.r, 255, v.a), scaled(v.g, 255, v.a), scaled(v.b, 255, v.a), v.a};
}

void unpremultiply(uint8_t* pixels, size_t count) {
  for (size_t i = 0; i < count * 4; i += 4) {
    int a = pixels[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) pixels[i + c] = a ? scaled(pixels[i + c], 255, a) : 0;
  }
}

}  // namespace

// The current EGL surface's queries, from the EGL library that SDL loaded
// (opened again here, which finds the same one; under GLX there is no
// current EGL display).
struct SdlRenderer::Egl {
  void* library = nullptr;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLSurface surface = EGL_NO_SURFACE;
  EGLBoolean (*querySurface)(EGLDisplay, EGLSurface, EGLint, EGLint*) = nullptr;
  EGLBoolean (*surfaceAttrib)(EGLDisplay, EGLSurface, EGLint, EGLint) = nullptr;
  bool tellsAge = false;  // EGL_EXT_buffer_age, else a preserved swap

  ~Egl() {
    if (library) SDL_UnloadObject(library);
  }

  template <class F>
  bool find(F& function, const char* name) {
    function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return function != nullptr;
  }

  static std::unique_ptr<Egl> current() {
    auto egl = std::make_unique<Egl>();
    for (const char* name : {"libEGL.so.1", "libEGL.so"})
      if (!egl->library) egl->library = SDL_LoadObject(name);
    if (!egl->library) return nullptr;
    EGLDisplay (*currentDisplay)() = nullptr;
    EGLSurface (*currentSurface)(EGLint) = nullptr;
    const char* (*queryString)(EGLDisplay, EGLint) = nullptr;
    if (!egl->find(currentDisplay, "eglGetCurrentDisplay") ||
        !egl->find(currentSurface, "eglGetCurrentSurface") ||
        !egl->find(queryString, "eglQueryString") ||
        !egl->find(egl->querySurface, "eglQuerySurface") ||
        !egl->find(egl->surfaceAttrib, "eglSurfaceAttrib"))
      return nullptr;
    egl->display = currentDisplay();
    egl->surface = currentSurface(EGL_DRAW);
    if (egl->display == EGL_NO_DISPLAY || egl->surface == EGL_NO_SURFACE) return nullptr;
    const char* extensions = queryString(egl->display, EGL_EXTENSIONS);
    egl->tellsAge = extensions && hasWord(extensions, "EGL_EXT_buffer_age");
    return egl;
  }

  static bool hasWord(const char* list, const char* word) {
    size_t n = std::strlen(word);
    for (const char* p = std::strstr(list, word); p; p = std::strstr(p + 1, word))
      if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == 0)) return true;
    return false;
  }

  // Asks the swap to keep the back buffer as it is.
  bool preserve() {
    EGLint behaviour = 0;
    return surfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           querySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
  }

  // 0: undefined contents.
  int age() const {
    EGLint age = 0;
    return querySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) ? int(age) : 0;
  }
};

// A GLX window's back buffer, which is never swapped: a present copies the
// rectangles that changed to the window (GLX_MESA_copy_sub_buffer), so the
// back buffer always holds the last frame drawn.
struct SdlRenderer::Glx {
  void* library = nullptr;
  void* display = nullptr;
  unsigned long drawable = 0;
  void (*copySubBuffer)(void*, unsigned long, int, int, int, int) = nullptr;

  ~Glx() {
    if (library) SDL_UnloadObject(library);
  }

  static std::unique_ptr<Glx> current() {
    auto glx = std::make_unique<Glx>();
    glx->library = SDL_LoadObject("libGL.so.1");
    if (!glx->library) return nullptr;
    using Find = void* (*)(const unsigned char*);
    auto find = reinterpret_cast<Find>(SDL_LoadFunction(glx->library, "glXGetProcAddressARB"));
    auto context =
        reinterpret_cast<void* (*)()>(SDL_LoadFunction(glx->library, "glXGetCurrentContext"));
    auto display =
        reinterpret_cast<void* (*)()>(SDL_LoadFunction(glx->library, "glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<unsigned long (*)()>(
        SDL_LoadFunction(glx->library, "glXGetCurrentDrawable"));
    auto extensions = reinterpret_cast<const char* (*)(void*, int)>(
        SDL_LoadFunction(glx->library, "glXQueryExtensionsString"));
    auto screen =
        reinterpret_cast<int (*)(void*)>(SDL_LoadFunction(glx->library, "glXGetCurrentScreen"));
    if (!find || !context || !display || !drawable || !extensions || !context()) return nullptr;
    glx->display = display();
    glx->drawable = drawable();
    const char* list =
        glx->display ? extensions(glx->display, screen ? screen(glx->display) : 0) : nullptr;
    if (!glx->drawable || !list || !Egl::hasWord(list, "GLX_MESA_copy_sub_buffer")) return nullptr;
    glx->copySubBuffer = reinterpret_cast<void (*)(void*, unsigned long, int, int, int, int)>(
        find(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    return glx->copySubBuffer ? std::move(glx) : nullptr;
  }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Owned owned) : renderer_(renderer), owned_(owned) {
  SDL_BlendMode normal = premultipliedMode(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
  SDL_BlendMode additive = premultipliedMode(SDL_BLENDFACTOR_ONE);
  premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_, additive) == 0 &&
                   SDL_SetRenderDrawBlendMode(renderer_, normal) == 0;
  normalMode_ = premultiplied_ ? normal : SDL_BLENDMODE_BLEND;
  additiveMode_ = premultiplied_ ? additive : SDL_BLENDMODE_ADD;
  if (!premultiplied_) {
    logTagged(LogPriority::Info, Tag, "%s renderer: straight alpha blending", name().c_str());
  }
  textures_.reserve(256);
  vertices_.reserve(4096);
  if (owned_.window) glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  cutsQuads_ = name() == "software";
}

SdlRenderer::~SdlRenderer() {
  for (SDL_Texture* t : textures_) {
    if (t) SDL_DestroyTexture(t);
  }
  if (target_) SDL_DestroyTexture(target_);
  if (frame_) SDL_DestroyTexture(frame_);
  if (backdrop_) SDL_DestroyTexture(backdrop_);
  SDL_DestroyRenderer(renderer_);
  if (owned_.window) SDL_DestroyWindow(owned_.window);
  if (owned_.surface) SDL_FreeSurface(owned_.surface);
  if (owned_.video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlRenderer::name() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
  return info.name;
}

// --- textures ------------------------------------------------------------------

// Pictures are premultiplied a band of rows at a time, so that a skeleton's
// large atlas needs no second whole copy while it goes up: a picture read
// from a file is decoded into the band as well.
constexpr int UploadBandRows = 64;

// A picture that cannot be uploaded still gets an id, which draws nothing.
TextureId SdlRenderer::createTexture(const Image& image) {
  if (!image.whole()) {
    logTagged(LogPriority::Error, Tag, "cannot make a %d x %d texture: no pixels", image.width,
              image.height);
    textures_.push_back(nullptr);
    return TextureId(textures_.size());
  }
  size_t row = size_t(image.width) * 4;
  int y = 0;
  return createTextureFromRows(image.width, image.height, [&](uint8_t* out, int rows) {
    std::memcpy(out, image.pixels.data() + row * size_t(y), row * size_t(rows));
    y += rows;
    return true;
  });
}

// Also when the texture cannot be made, every row is read, so that a damaged
// file is found as it would be; the id then draws nothing.
TextureId SdlRenderer::createTextureFromRows(int width, int height, const RowSource& next) {
  SDL_Texture* t = nullptr;
  if (width > 0 && height > 0) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width,
                          height);
  }
  if (!t) {
    logTagged(LogPriority::Error, Tag, "cannot make a %d x %d texture: %s", width, height,
              width > 0 && height > 0 ? SDL_GetError() : "no pixels");
  }
  int pitch = width * 4;
  for (int y = 0; y < height; y += UploadBandRows) {
    int rows = std::min(UploadBandRows, height - y);
    upload_.resize(size_t(pitch) * size_t(rows));
    if (!next(upload_.data(), rows)) {
      if (t) SDL_DestroyTexture(t);
      return 0;
    }
    if (!t) continue;
    // Without premultiplied blending SDL's own blend takes straight alpha.
    if (premultiplied_) premultiply(upload_.data(), size_t(width) * size_t(rows));
    SDL_Rect band{0, y, width, rows};
    SDL_UpdateTexture(t, &band, upload_.data(), pitch);
  }
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  textures_.push_back(t);
  return TextureId(textures_.size());
}

void SdlRenderer::destroyTexture(TextureId id) {
  if (id == 0 || id > textures_.size() || !textures_[id - 1]) return;
  SDL_DestroyTexture(textures_[id - 1]);
  textures_[id - 1] = nullptr;
}

SDL_Texture* SdlRenderer::texture(TextureId id) const {
  return id == 0 || id > textures_.size() ? nullptr : textures_[id - 1];
}

// --- frames ------------------------------------------------------------------------

PixelRect SdlRenderer::surfaceRect() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return letterbox(w, h);
}

void SdlRenderer::useSurfaceViewport() {
  PixelRect r = surfaceRect();
  SDL_Rect viewport{r.x, r.y, r.width, r.height};
  SDL_RenderSetViewport(renderer_, &viewport);
  scaleX_ = float(r.width) / DesignWidth;
  scaleY_ = float(r.height) / DesignHeight;
}

void SdlRenderer::beginFrame() {
  drawCalls_ = 0;
  screens_ = 0;
  if (capturing_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  } else if (keep_ && (drawIntoFrame(), inFrame_)) {
    frameValid_ = true;
    presentDue_ = true;
    presents_.drawnWhole();
    changedCount_ = -1;  // the whole output, bars too
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  } else {
    useSurfaceViewport();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  }
  SDL_RenderClear(renderer_);  // the whole output (bars included), capture or kept frame
}

// Nobody shows a headless frame, so it ends here. A hidden window's swap does nothing,
// and a GL driver may then keep every command of every frame (Mesa's threaded software
// rasteriser held over a gigabyte after 30 s of the home room): each frame is flushed.
void SdlRenderer::endFrame() {
  lastDrawCalls_ = drawCalls_;
  lastScreens_ = screens_;
  lastKept_ = inFrame_;
  fillFromBackdrop_ = false;
  if (inFrame_) {
    inFrame_ = false;
    clipped_ = regionEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    useSurfaceViewport();
  }
  if (!owned_.window && !owned_.surface) return;
  SDL_RenderFlush(renderer_);
  if (glFlush_) glFlush_();
}

// A window's frame shows at a present. The kept frame is copied onto the surface
// as it is, pixel for pixel, and the bars are cleared around it; when nothing
// changed since the last present the screen already shows it.
// Kept in place, the output already holds the frame: the present only swaps,
// unless its back buffer holds an older frame that nothing mended since the
// last present.
void SdlRenderer::present() {
  presentedLast_ = false;
  if (owned_.window || owned_.surface) return;
  if (keep_ && inPlace_ && frameValid_ && glx_) {
    if (!presentDue_) return;
    copyChanged();
    presentDue_ = false;
    presentedLast_ = true;
    return;
  }
  if (keep_ && inPlace_ && frameValid_) {
    if (!presentDue_ || (egl_ && !drawnSincePresent_)) return;
  } else if (keep_ && frame_ && frameValid_) {
    if (!presentDue_) return;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    PixelRect r = surfaceRect();
    SDL_Rect to{r.x, r.y, frameWidth_, frameHeight_};
    SDL_RenderCopy(renderer_, frame_, nullptr, &to);
    useSurfaceViewport();
  }
  SDL_RenderPresent(renderer_);
  presents_.presented();
  drawnSincePresent_ = false;
  presentDue_ = false;
  presentedLast_ = true;
}

// What was drawn since the last present (the whole output after a whole frame
// or when the window's own pixels were lost), from the back buffer to the
// window, rows counted from the bottom.
void SdlRenderer::copyChanged() {
  SDL_RenderFlush(renderer_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (copyAll_ || changedCount_ < 0) {
    glx_->copySubBuffer(glx_->display, glx_->drawable, 0, 0, w, h);
  } else {
    PixelRect r = surfaceRect();
    for (int i = 0; i < changedCount_; ++i) {
      const PixelRect& c = changed_[size_t(i)];
      glx_->copySubBuffer(glx_->display, glx_->drawable, r.x + c.x, h - (r.y + c.y + c.height),
                          c.width, c.height);
    }
  }
  copyAll_ = false;
  changedCount_ = 0;
}

namespace {

// all grows to hold r as well.
void extend(PixelRect& all, const PixelRect& r) {
  int x1 = std::max(all.x + all.width, r.x + r.width),
      y1 = std::max(all.y + all.height, r.y + r.height);
  all.x = std::min(all.x, r.x);
  all.y = std::min(all.y, r.y);
  all.width = x1 - all.x;
  all.height = y1 - all.y;
}

}  // namespace

// A region mended, in the surface's pixels; past the room kept, one box holds them all.
void SdlRenderer::noteChanged(const PixelRect& c) {
  if (changedCount_ < 0) return;
  if (changedCount_ < int(changed_.size())) {
    changed_[size_t(changedCount_++)] = c;
    return;
  }
  PixelRect& all = changed_[0];
  for (const PixelRect& o : changed_) extend(all, o);
  extend(all, c);
  changedCount_ = 1;
}

void SdlRenderer::showAgain() {
  presentDue_ = true;
  copyAll_ = true;
}

// --- the kept frame ----------------------------------------------------------------

// SDL's software renderer draws a clipped picture from a source rectangle cut to match,
// which moves its pixels (or loses a small picture altogether): it draws every frame whole.
void SdlRenderer::setKeepFrame(bool keep) {
  keep_ = keep && !cutsQuads_;
  inPlace_ = keep_ && !owned_.window && !owned_.surface && keepInWindow();
  if (!inPlace_) egl_.reset(), glx_.reset();
  forgetFrame();
}

void SdlRenderer::setKeepFrameInPlace() {
  keep_ = !cutsQuads_;
  inPlace_ = keep_;
  egl_.reset();
  glx_.reset();
  forgetFrame();
}

// A window whose EGL surface tells the age of its back buffer, or keeps it
// across a swap, is mended in place; under GLX, or a surface that does
// neither, its frame is kept in a picture.
bool SdlRenderer::keepInWindow() {
  glx_ = Glx::current();
  if (glx_) {
    logTagged(LogPriority::Info, Tag, "the window's frames are mended in place, shown by region");
    return true;
  }
  egl_ = Egl::current();
  if (!egl_) return false;
  if (egl_->tellsAge) {
    logTagged(LogPriority::Info, Tag, "the window's frames are mended by their age");
    return true;
  }
  bool preserved = egl_->preserve();
  egl_.reset();  // a preserved back buffer is always the last frame
  if (preserved) logTagged(LogPriority::Info, Tag, "the window's frames are mended in place");
  return preserved;
}

int SdlRenderer::bufferAge() const { return egl_ ? egl_->age() : 1; }

// Straight onto the output, as without a kept frame; the next frame kept is whole.
// Kept in place, that is a whole frame kept.
void SdlRenderer::beginUnkeptFrame() {
  if (inPlace_) {
    beginFrame();
    return;
  }
  frameValid_ = false;
  presentDue_ = true;
  drawCalls_ = 0;
  screens_ = 0;
  useSurfaceViewport();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::forgetFrame() {
  frameValid_ = false;
  backdropValid_ = false;
  presentDue_ = true;
  copyAll_ = true;
}

bool SdlRenderer::makeFrame(int width, int height) {
  if (frame_ && frameWidth_ == width && frameHeight_ == height) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  frameValid_ = false;
  frame_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  frameWidth_ = frame_ ? width : 0;
  frameHeight_ = frame_ ? height : 0;
  if (!frame_) {
    logTagged(LogPriority::Error, Tag, "cannot keep a %d x %d frame: %s", width, height,
              SDL_GetError());
    keep_ = false;  // drawn whole on the output from now on
    return false;
  }
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  return true;
}

// Points to the kept frame (made at the surface's size), its whole area the viewport;
// kept in place, to the game's surface of the output.
void SdlRenderer::drawIntoFrame() {
  PixelRect r = surfaceRect();
  if (inPlace_ && r.width > 0 && r.height > 0) {
    useSurfaceViewport();
    frameWidth_ = r.width;
    frameHeight_ = r.height;
    inFrame_ = drawnSincePresent_ = true;
    return;
  }
  if (r.width <= 0 || r.height <= 0 || !makeFrame(r.width, r.height)) return;
  if (SDL_SetRenderTarget(renderer_, frame_) != 0) {
    logTagged(LogPriority::Error, Tag, "cannot draw into the kept frame: %s", SDL_GetError());
    return;
  }
  SDL_RenderSetViewport(renderer_, nullptr);
  scaleX_ = float(frameWidth_) / DesignWidth;
  scaleY_ = float(frameHeight_) / DesignHeight;
  inFrame_ = true;
}

// A back buffer of undefined contents (age 0) is drawn whole; so is one older
// than the presents remembered, by staleRegions.
bool SdlRenderer::keepsFrame() const {
  if (!keep_ || (!frame_ && !inPlace_) || !frameValid_ || capturing_) return false;
  if (egl_ && !drawnSincePresent_ && bufferAge() <= 0) return false;
  PixelRect r = surfaceRect();
  return r.width == frameWidth_ && r.height == frameHeight_;
}

// The back buffer's age is asked once after each present: the frames drawn
// after that went into the same buffer.
bool SdlRenderer::staleRegions(std::vector<Rect>& out) {
  if (!inFrame_ || !egl_ || !firstSincePresent_) return true;
  return presents_.since(bufferAge(), out);
}

bool SdlRenderer::beginPartialFrame() {
  if (!keepsFrame()) return false;
  drawCalls_ = 0;
  screens_ = 0;
  firstSincePresent_ = !drawnSincePresent_;
  drawIntoFrame();
  return inFrame_;
}

// The region in whole pixels of the frame, one more on each side: what a triangle
// lights is decided at pixel centres, and rounding may move an edge by a hair.
Rect SdlRenderer::redrawRegion(const Rect& region) {
  if (!inFrame_) return region;
  int x0 = std::max(0, int(std::floor(region.minX() * scaleX_)) - 1);
  int x1 = std::min(frameWidth_, int(std::ceil(region.maxX() * scaleX_)) + 1);
  int y0 = std::max(0, int(std::floor((DesignHeight - region.maxY()) * scaleY_)) - 1);
  int y1 = std::min(frameHeight_, int(std::ceil((DesignHeight - region.minY()) * scaleY_)) + 1);
  regionEmpty_ = !(x0 < x1 && y0 < y1);
  if (regionEmpty_) return {};
  clip_ = {x0, y0, x1 - x0, y1 - y0};
  clipped_ = true;
  SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &clip);
  if (fillFromBackdrop_) {
    SDL_Rect all{0, 0, frameWidth_, frameHeight_};
    SDL_RenderCopy(renderer_, backdrop_, nullptr, &all);
    screens_ += double(clip.w) * double(clip.h) / (double(frameWidth_) * double(frameHeight_));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &clip);
  }
  presentDue_ = true;
  float left = float(x0) / scaleX_, right = float(x1) / scaleX_;
  float top = DesignHeight - float(y0) / scaleY_, bottom = DesignHeight - float(y1) / scaleY_;
  Rect cleared{left, bottom, right - left, top - bottom};
  presents_.drawn(cleared);
  noteChanged(clip_);
  return cleared;
}

bool SdlRenderer::readFrame(Image& out) {
  if ((!frame_ && !inPlace_) || !frameValid_ || inFrame_ || capturing_) return false;
  if (inPlace_) {
    useSurfaceViewport();  // what is read
  } else if (SDL_SetRenderTarget(renderer_, frame_) != 0) {
    return false;
  }
  out.width = frameWidth_;
  out.height = frameHeight_;
  out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
  bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                                   out.width * 4) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  useSurfaceViewport();
  if (!read) out = Image{};
  return read;
}

// The window's own pixels, from the X server (a software GL driver's front
// buffer is not the window's): only where a present copies by region.
bool SdlRenderer::readWindow(Image& out) {
  if (!glx_ || inFrame_ || capturing_) return false;
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return false;
  using GetImage =
      XImage* (*)(Display*, unsigned long, int, int, unsigned, unsigned, unsigned long, int);
  auto getImage = reinterpret_cast<GetImage>(SDL_LoadFunction(x11, "XGetImage"));
  auto sync = reinterpret_cast<int (*)(Display*, int)>(SDL_LoadFunction(x11, "XSync"));
  PixelRect r = surfaceRect();
  auto* display = static_cast<Display*>(glx_->display);
  XImage* image = nullptr;
  if (getImage && sync) {
    sync(display, 0);
    image = getImage(display, glx_->drawable, r.x, r.y, unsigned(r.width), unsigned(r.height), ~0ul,
                     ZPixmap);
  }
  if (image) {
    out.width = r.width;
    out.height = r.height;
    out.pixels.resize(size_t(r.width) * size_t(r.height) * 4);
    auto channel = [](unsigned long pixel, unsigned long mask) {
      if (!mask) return uint8_t(0);
      int shift = 0;
      while (!(mask & 1)) mask >>= 1, ++shift;
      return uint8_t(((pixel >> shift) & mask) * 255 / mask);
    };
    for (int y = 0; y < r.height; ++y) {
      for (int x = 0; x < r.width; ++x) {
        unsigned long pixel = XGetPixel(image, x, y);
        uint8_t* o = out.pixels.data() + (size_t(y) * size_t(r.width) + size_t(x)) * 4;
        o[0] = channel(pixel, image->red_mask);
        o[1] = channel(pixel, image->green_mask);
        o[2] = channel(pixel, image->blue_mask);
        o[3] = 255;
      }
    }
    XDestroyImage(image);
  }
  SDL_UnloadObject(x11);
  return image != nullptr;
}

// --- the backdrop ------------------------------------------------------------------

// The kept frame drawn so far is read back a band at a time into the backdrop:
// the very pixels drawn, whether kept in a picture or in the output.
bool SdlRenderer::holdBackdrop() {
  backdropValid_ = false;
  if (!inFrame_ || clipped_ || frameWidth_ <= 0 || frameHeight_ <= 0) return false;
  if (!backdrop_ || backdropWidth_ != frameWidth_ || backdropHeight_ != frameHeight_) {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    backdrop_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  frameWidth_, frameHeight_);
    backdropWidth_ = backdrop_ ? frameWidth_ : 0;
    backdropHeight_ = backdrop_ ? frameHeight_ : 0;
    if (!backdrop_) return false;
    SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeNearest);
  }
  int pitch = frameWidth_ * 4;
  for (int y = 0; y < frameHeight_; y += UploadBandRows) {
    SDL_Rect band{0, y, frameWidth_, std::min(UploadBandRows, frameHeight_ - y)};
    upload_.resize(size_t(pitch) * size_t(band.h));
    if (SDL_RenderReadPixels(renderer_, &band, SDL_PIXELFORMAT_RGBA32, upload_.data(), pitch) !=
            0 ||
        SDL_UpdateTexture(backdrop_, &band, upload_.data(), pitch) != 0)
      return false;
  }
  backdropValid_ = true;
  return true;
}

void SdlRenderer::releaseBackdrop() {
  if (backdrop_) SDL_DestroyTexture(backdrop_);
  backdrop_ = nullptr;
  backdropWidth_ = backdropHeight_ = 0;
  backdropValid_ = fillFromBackdrop_ = false;
}

bool SdlRenderer::backdropUsable() const {
  PixelRect r = surfaceRect();
  return backdrop_ && backdropValid_ && !capturing_ && r.width == backdropWidth_ &&
         r.height == backdropHeight_;
}

bool SdlRenderer::fillFromBackdrop(bool fill) {
  bool usable = backdropUsable();
  fillFromBackdrop_ = fill && usable && inFrame_;
  return usable;
}

// Nearest, pixel for pixel: the very pixels it was drawn with.
bool SdlRenderer::drawBackdrop() {
  if (!backdropUsable()) return false;
  SDL_Rect all{0, 0, backdropWidth_, backdropHeight_};
  SDL_RenderCopy(renderer_, backdrop_, nullptr, &all);
  screens_ += 1;
  return true;
}

// --- drawing -----------------------------------------------------------------------

void SdlRenderer::useBlend(SDL_Texture* texture, Blend blend) {
  auto mode = SDL_BlendMode(blend == Blend::Additive ? additiveMode_ : normalMode_);
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);  // plain colour uses the draw mode
  }
}

void SdlRenderer::convert(const Vertex* in, int count) {
  vertices_.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    const Vertex& v = in[i];
    SDL_Vertex& out = vertices_[size_t(i)];
    out.position = {v.x * scaleX_, (DesignHeight - v.y) * scaleY_};
    out.tex_coord = {v.u, v.v};
    out.color = premultiplied_ ? SDL_Color{v.r, v.g, v.b, v.a} : straightColour(v);
  }
}

namespace {

const SDL_Vertex* cornerAt(const std::vector<SDL_Vertex>& quad, float x, float y) {
  for (const SDL_Vertex& v : quad) {
    if (v.position.x == x && v.position.y == y) return &v;
  }
  return nullptr;
}

SDL_FPoint along(SDL_FPoint from, SDL_FPoint to, float t) {
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

}  // namespace

// SDL's software renderer scales a quad that crosses the edge through a buffer the size of
// the whole quad (a zooming fade reaches 13056 x 21760 px: over a gigabyte), so there an
// upright quad of one colour drawn alone, as the fade's mask is, is cut to the output
// first; its picture coordinates follow the cut. Quads batched with others are drawn as
// they are, and so is every quad on a GPU's renderer: the cut moves the corners that the
// picture coordinates are spread from, which may round a pixel differently, and whether a
// quad is alone in its batch depends on what else a partial frame redraws.
// False when such a quad misses the output altogether (on any renderer).
bool SdlRenderer::clipUprightQuad() {
  if (vertices_.size() != 4) return true;
  auto [lo, hi] = std::minmax_element(vertices_.begin(), vertices_.end(), [](auto& p, auto& q) {
    return p.position.x + p.position.y < q.position.x + q.position.y;
  });
  SDL_FPoint a = lo->position, b = hi->position;
  const SDL_Vertex* o = cornerAt(vertices_, a.x, a.y);
  const SDL_Vertex* across = cornerAt(vertices_, b.x, a.y);
  const SDL_Vertex* down = cornerAt(vertices_, a.x, b.y);
  if (a.x == b.x || a.y == b.y || !across || !down || !cornerAt(vertices_, b.x, b.y)) return true;
  for (const SDL_Vertex& v : vertices_) {
    if (std::memcmp(&v.color, &o->color, sizeof v.color) != 0) return true;
  }
  // Positions are in the viewport, which is the game's surface (or the capture).
  float x0 = 0, y0 = 0, x1 = DesignWidth * scaleX_, y1 = DesignHeight * scaleY_;
  if (a.x >= x0 && a.y >= y0 && b.x <= x1 && b.y <= y1) return true;
  if (a.x >= x1 || a.y >= y1 || b.x <= x0 || b.y <= y0) return false;
  if (!cutsQuads_) return true;
  SDL_FPoint uv = o->tex_coord, uvAcross = across->tex_coord, uvDown = down->tex_coord;
  for (SDL_Vertex& v : vertices_) {
    SDL_FPoint p{std::clamp(v.position.x, x0, x1), std::clamp(v.position.y, y0, y1)};
    SDL_FPoint x = along(uv, uvAcross, (p.x - a.x) / (b.x - a.x));
    SDL_FPoint y = along(uv, uvDown, (p.y - a.y) / (b.y - a.y));
    v.position = p;
    v.tex_coord = {x.x + y.x - uv.x, x.y + y.y - uv.y};
  }
  return true;
}

// The pixels a batch fills, from each triangle's area and the share of its box
// that lies in the region drawn: exact for upright quads, near enough for others.
void SdlRenderer::countFragments(const SDL_Vertex* v, const int* indices, int indexCount) {
  float cx0 = 0, cy0 = 0, cx1 = DesignWidth * scaleX_, cy1 = DesignHeight * scaleY_;
  if (clipped_) {
    cx0 = float(clip_.x), cy0 = float(clip_.y);
    cx1 = float(clip_.x + clip_.width), cy1 = float(clip_.y + clip_.height);
  }
  double pixels = 0;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    SDL_FPoint a = v[indices[i]].position, b = v[indices[i + 1]].position,
               c = v[indices[i + 2]].position;
    float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    float box = (x1 - x0) * (y1 - y0);
    float w = std::min(x1, cx1) - std::max(x0, cx0), h = std::min(y1, cy1) - std::max(y0, cy0);
    if (box <= 0 || w <= 0 || h <= 0) continue;
    float triangle = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    pixels += double(triangle) * double(w * h / box);
  }
  screens_ += pixels / (double(DesignWidth * scaleX_) * double(DesignHeight * scaleY_));
}

void SdlRenderer::drawTriangles(TextureId id, Blend blend, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
  SDL_Texture* t = texture(id);
  if (vertexCount <= 0 || indexCount <= 0 || (id != 0 && !t) || regionEmpty_) return;
  useBlend(t, blend);
  convert(vertices, vertexCount);
  if (!clipUprightQuad()) return;
  for (int i = 0; i < indexCount; ++i)
    if (indices[i] < 0 || indices[i] >= vertexCount) return;
  countFragments(vertices_.data(), indices, indexCount);
  if (SDL_RenderGeometry(renderer_, t, vertices_.data(), vertexCount, indices, indexCount) != 0) {
    logTagged(LogPriority::Error, Tag, "draw failed: %s", SDL_GetError());
  }
  ++drawCalls_;
}

// --- capture -----------------------------------------------------------------------

bool SdlRenderer::makeTarget(int width, int height) {
  if (target_ && targetWidth_ == width && targetHeight_ == height) return true;
  if (target_) SDL_DestroyTexture(target_);
  target_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  targetWidth_ = target_ ? width : 0;
  targetHeight_ = target_ ? height : 0;
  if (!target_) {
    logTagged(LogPriority::Error, Tag, "cannot capture %d x %d: %s", width, height, SDL_GetError());
  }
  return target_ != nullptr;
}

bool SdlRenderer::beginCapture(int width, int height) {
  if (width <= 0 || height <= 0 || inFrame_ || !makeTarget(width, height)) return false;
  if (SDL_SetRenderTarget(renderer_, target_) != 0) {
    logTagged(LogPriority::Error, Tag, "cannot draw into a capture: %s", SDL_GetError());
    return false;
  }
  capturing_ = true;
  scaleX_ = float(width) / DesignWidth;
  scaleY_ = float(height) / DesignHeight;
  beginFrame();
  return true;
}

bool SdlRenderer::endCapture(Image& out) {
  if (!capturing_) return false;
  capturing_ = false;
  lastDrawCalls_ = drawCalls_;
  out.width = targetWidth_;
  out.height = targetHeight_;
  out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
  bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                                   out.width * 4) == 0;
  if (!read) logTagged(LogPriority::Error, Tag, "cannot read a capture: %s", SDL_GetError());
  SDL_SetRenderTarget(renderer_, nullptr);
  useSurfaceViewport();
  if (!read) out = Image{};
  unpremultiply(out.pixels.data(), out.pixels.size() / 4);
  return read;
}

// --- making one ----------------------------------------------------------------

namespace {

std::unique_ptr<SdlRenderer> fail(std::string* error, const std::string& text) {
  if (error) *error = text + ": " + SDL_GetError();
  return nullptr;
}

// SDL queues draw calls until it must flush; this code never draws around it.
void allowBatching() { SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1"); }

std::unique_ptr<SdlRenderer> openGlHeadless(int width, int height, std::string* error) {
  bool hadVideo = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  // A driver named in SDL_VIDEODRIVER still wins over this hint.
  if (!hadVideo) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!hadVideo) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!video) return fail(error, "no offscreen video");
  SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = nullptr;
  if (window) {
    allowBatching();
    renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer) {
    auto none = fail(error, window ? "no accelerated renderer" : "no hidden window");
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return none;
  }
  return std::make_unique<SdlRenderer>(renderer, SdlRenderer::Owned{window, nullptr, true});
}

std::unique_ptr<SdlRenderer> softwareHeadless(int width, int height, std::string* error) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    auto none = fail(error, "no software renderer");
    if (surface) SDL_FreeSurface(surface);
    return none;
  }
  return std::make_unique<SdlRenderer>(renderer, SdlRenderer::Owned{nullptr, surface, false});
}

}  // namespace

std::unique_ptr<SdlRenderer> createHeadlessRenderer(int width, int height, HeadlessKind kind,
                                                    std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "no output size";
    return nullptr;
  }
  if (kind != HeadlessKind::Software) {
    std::string why;
    auto gl = openGlHeadless(width, height, &why);
    if (gl || kind == HeadlessKind::OpenGl) {
      if (error) *error = why;
      return gl;
    }
    logTagged(LogPriority::Info, Tag, "%s; drawing in software", why.c_str());
  }
  return softwareHeadless(width, height, error);
}

std::unique_ptr<SdlRenderer> createWindowRenderer(SDL_Window* window, std::string* error) {
  allowBatching();
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    // Without a GPU driver: SDL's own, still in the window.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer) return fail(error, "no renderer for the window");
  auto drawing = std::make_unique<SdlRenderer>(renderer, SdlRenderer::Owned{});
  drawing->setKeepFrame(true);
  return drawing;
}

}  // namespace pf
