#pragma once
// The window's renderer and the picture codec with a stopwatch around them:
// the time spent handing triangles to the driver is not the game's own work,
// and decoding and uploading is what a scene's build is weighed against.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_renderer.h"
#include "platform/system/audio.h"
#include "platform/system/image.h"

namespace bench {

double clockReadingSeconds();

class TimingRenderer final : public pf::Renderer {
 public:
  explicit TimingRenderer(std::unique_ptr<pf::SdlRenderer> inner) : inner_(std::move(inner)) {}

  pf::TextureId createTexture(const pf::Image& image) override;
  // Timed whole, with the decoding of the rows it uploads.
  pf::TextureId createTextureFromRows(int width, int height, const RowSource& next) override;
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
  bool holdBackdrop() override;
  bool fillFromBackdrop(bool fill) override { return inner_->fillFromBackdrop(fill); }
  bool drawBackdrop() override;
  void releaseBackdrop() override { inner_->releaseBackdrop(); }
  pf::SdlRenderer& inner() { return *inner_; }

  // Processor seconds in the renderer's calls that draw (beginFrame,
  // drawTriangles, endFrame, the backdrop's) since the last reset.
  // With one reading of the clock for each watch, which the sum leaves out.
  double submitSeconds() const { return submit_ + double(watches_) * reading_; }
  void resetSubmit() { submit_ = 0, watches_ = 0; }
  double clockReading() const { return reading_; }
  // Measures the clock's reading (some milliseconds): after the first frame,
  // which the start-up's figure times.
  void measureClock() { reading_ = clockReadingSeconds(); }
  double uploadSeconds() const { return upload_; }

 private:
  std::unique_ptr<pf::SdlRenderer> inner_;
  double submit_ = 0, upload_ = 0;
  long watches_ = 0;
  double reading_ = 0;
};

class TimingCodec final : public pf::ImageCodec {
 public:
  explicit TimingCodec(std::unique_ptr<pf::ImageCodec> inner) : inner_(std::move(inner)) {}
  bool decode(const std::string& bytes, pf::Image& out, std::string* error) override;
  // Only the header: the rows are decoded, and timed, as the renderer uploads them.
  std::unique_ptr<pf::RowDecoder> decodeRows(std::string bytes, std::string* error) override;
  bool writePng(const pf::Image& image, const std::string& path, std::string* error) override {
    return inner_->writePng(image, path, error);
  }
  double decodeSeconds() const { return decode_; }

 private:
  std::unique_ptr<pf::ImageCodec> inner_;
  double decode_ = 0;
};

// The mixer with each effect's life counted in game time while the game is
// stepped faster than it plays: an effect that does not loop is stopped once
// the game has gone on for its length after it was asked for, as it would have
// ended by then at the game's own speed. Without that, an hour stepped in a few
// minutes hears every effect of the last several scenes at once (all the
// mixer's channels), each still held decoded, and its first scene built then
// weighs them too. At the game's own speed the mixer ends effects itself.
class GameClockAudio final : public pf::AudioBackend {
 public:
  explicit GameClockAudio(std::unique_ptr<pf::AudioBackend> inner) : inner_(std::move(inner)) {}

  // On: effects end by the game's clock, stepped with `step`.
  void setGameClock(bool on);
  // Stops the effects whose length of game time has passed.
  void step(double gameTime);

  pf::SoundId playEffect(const std::string& path, const std::string& name, bool loop) override;
  void stopEffect(pf::SoundId id) override { inner_->stopEffect(id); }
  void stopAllEffects() override {
    timed_.clear();
    inner_->stopAllEffects();
  }
  void pauseAllEffects() override { inner_->pauseAllEffects(); }
  void resumeAllEffects() override { inner_->resumeAllEffects(); }
  bool isPlaying(pf::SoundId id) const override { return inner_->isPlaying(id); }
  void playMusic(const std::string& path, const std::string& name, bool loop) override {
    inner_->playMusic(path, name, loop);
  }
  void stopMusic() override { inner_->stopMusic(); }
  void pauseMusic() override { inner_->pauseMusic(); }
  void resumeMusic() override { inner_->resumeMusic(); }
  void setEffectsVolume(float volume) override { inner_->setEffectsVolume(volume); }
  void setMusicVolume(float volume) override { inner_->setMusicVolume(volume); }
  float effectsVolume() const override { return inner_->effectsVolume(); }
  float musicVolume() const override { return inner_->musicVolume(); }
  void releaseUnused() override { inner_->releaseUnused(); }
  int effectsLoaded() const override { return inner_->effectsLoaded(); }
  void update() override { inner_->update(); }

 private:
  double seconds(const std::string& path);

  struct Timed {
    pf::SoundId id;
    double ends;  // game time
  };
  std::unique_ptr<pf::AudioBackend> inner_;
  bool on_ = false;
  double now_ = 0;
  std::vector<Timed> timed_;
  std::map<std::string, double> seconds_;  // each file's length, read once
};

}  // namespace bench
