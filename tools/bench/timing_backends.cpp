#include "timing_backends.h"

#include <algorithm>

#include "bench.h"
#include "platform/scene/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/system/files.h"

namespace bench {

namespace {

// Adds the seconds of its own life, by a clock, to a sum.
template <double (*Clock)()>
class Stopwatch {
 public:
  explicit Stopwatch(double& sum) : sum_(sum), start_(Clock()) {}
  ~Stopwatch() { sum_ += Clock() - start_; }

 private:
  double& sum_;
  double start_;
};
// Uploads are weighed against a build's real time, submits against a frame's
// processor time.
using Wall = Stopwatch<now>;
using Busy = Stopwatch<threadSeconds>;

}  // namespace

// A reading of the thread's clock is a system call in some virtual machines
// (about half a microsecond in ours); of the two a watch makes, about one
// falls outside the seconds it sums, and would be counted as the game's work.
double clockReadingSeconds() {
  constexpr int Readings = 20000;
  double start = threadSeconds();
  for (int i = 0; i < Readings; ++i) threadSeconds();
  return (threadSeconds() - start) / (Readings + 1);
}

pf::TextureId TimingRenderer::createTexture(const pf::Image& image) {
  Wall watch(upload_);
  return inner_->createTexture(image);
}

pf::TextureId TimingRenderer::createTextureFromRows(int width, int height, const RowSource& next) {
  Wall watch(upload_);
  return inner_->createTextureFromRows(width, height, next);
}

void TimingRenderer::beginFrame() {
  Busy watch(submit_);
  ++watches_;
  inner_->beginFrame();
}

void TimingRenderer::beginUnkeptFrame() {
  Busy watch(submit_);
  ++watches_;
  inner_->beginUnkeptFrame();
}

bool TimingRenderer::beginPartialFrame() {
  Busy watch(submit_);
  ++watches_;
  return inner_->beginPartialFrame();
}

pf::Rect TimingRenderer::redrawRegion(const pf::Rect& region) {
  Busy watch(submit_);
  ++watches_;
  return inner_->redrawRegion(region);
}

void TimingRenderer::drawTriangles(pf::TextureId texture, pf::Blend blend,
                                   const pf::Vertex* vertices, int vertexCount, const int* indices,
                                   int indexCount) {
  Busy watch(submit_);
  ++watches_;
  inner_->drawTriangles(texture, blend, vertices, vertexCount, indices, indexCount);
}

void TimingRenderer::endFrame() {
  Busy watch(submit_);
  ++watches_;
  inner_->endFrame();
}

bool TimingRenderer::holdBackdrop() {
  Busy watch(submit_);
  ++watches_;
  return inner_->holdBackdrop();
}

bool TimingRenderer::drawBackdrop() {
  Busy watch(submit_);
  ++watches_;
  return inner_->drawBackdrop();
}

bool TimingCodec::decode(const std::string& bytes, pf::Image& out, std::string* error) {
  Wall watch(decode_);
  return inner_->decode(bytes, out, error);
}

std::unique_ptr<pf::RowDecoder> TimingCodec::decodeRows(std::string bytes, std::string* error) {
  Wall watch(decode_);
  return inner_->decodeRows(std::move(bytes), error);
}

void GameClockAudio::setGameClock(bool on) {
  on_ = on;
  timed_.clear();
  now_ = pf::sceneManager().gameTime();
}

void GameClockAudio::step(double gameTime) {
  now_ = gameTime;
  std::erase_if(timed_, [this](const Timed& t) {
    if (t.ends > now_) return false;
    inner_->stopEffect(t.id);
    return true;
  });
}

pf::SoundId GameClockAudio::playEffect(const std::string& path, const std::string& name,
                                       bool loop) {
  pf::SoundId id = inner_->playEffect(path, name, loop);
  if (on_ && !loop && id >= 0) timed_.push_back({id, now_ + seconds(path)});
  return id;
}

double GameClockAudio::seconds(const std::string& path) {
  auto found = seconds_.find(path);
  if (found != seconds_.end()) return found->second;
  std::optional<std::string> bytes = pf::Files::readFile(path, pf::LargestEffectBytes);
  double length = bytes ? pf::soundFileSeconds(*bytes) : 0;
  return seconds_[path] = std::max(length, 0.0);
}

}  // namespace bench
