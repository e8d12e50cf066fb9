#pragma once
// The window's renderer and the picture codec with a stopwatch around them:
// the time spent handing triangles to the driver is not the game's own work,
// and decoding and uploading is what a scene's build is weighed against.
#include <memory>

#include "platform/sdl/sdl_renderer.h"
#include "platform/system/image.h"

namespace bench {

class TimingRenderer final : public pf::Renderer {
 public:
  explicit TimingRenderer(std::unique_ptr<pf::SdlRenderer> inner) : inner_(std::move(inner)) {}

  pf::TextureId createTexture(const pf::Image& image) override;
  void destroyTexture(pf::TextureId texture) override { inner_->destroyTexture(texture); }
  void beginFrame() override;
  void drawTriangles(pf::TextureId texture, pf::Blend blend, const pf::Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount) override;
  void endFrame() override;
  bool beginCapture(int width, int height) override { return inner_->beginCapture(width, height); }
  bool endCapture(pf::Image& out) override { return inner_->endCapture(out); }
  int drawCallsLastFrame() const override { return inner_->drawCallsLastFrame(); }
  bool keepsFrame() const override { return inner_->keepsFrame(); }
  bool canKeepFrame() const override { return inner_->canKeepFrame(); }
  void beginUnkeptFrame() override;
  bool beginPartialFrame() override;
  pf::Rect redrawRegion(const pf::Rect& region) override;
  bool staleRegions(std::vector<pf::Rect>& out) override { return inner_->staleRegions(out); }
  bool presentCopiesFrame() const override { return inner_->presentCopiesFrame(); }
  pf::SdlRenderer& inner() { return *inner_; }

  // Processor seconds in beginFrame, drawTriangles and endFrame since the
  // last reset.
  double submitSeconds() const { return submit_; }
  void resetSubmit() { submit_ = 0; }
  double uploadSeconds() const { return upload_; }

 private:
  std::unique_ptr<pf::SdlRenderer> inner_;
  double submit_ = 0, upload_ = 0;
};

class TimingCodec final : public pf::ImageCodec {
 public:
  explicit TimingCodec(std::unique_ptr<pf::ImageCodec> inner) : inner_(std::move(inner)) {}
  bool decode(const std::string& bytes, pf::Image& out, std::string* error) override;
  bool writePng(const pf::Image& image, const std::string& path, std::string* error) override {
    return inner_->writePng(image, path, error);
  }
  double decodeSeconds() const { return decode_; }

 private:
  std::unique_ptr<pf::ImageCodec> inner_;
  double decode_ = 0;
};

}  // namespace bench
