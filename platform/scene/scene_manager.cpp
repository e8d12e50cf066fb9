#include "platform/scene/scene_manager.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/scene/draw_list.h"
#include "platform/scene/platform.h"
#include "platform/scene/sound.h"

namespace pf {

void SceneManager::runWithScene(Handle<Scene> scene) {
  if (running_ || next_) {
    replaceScene(scene);
    return;
  }
  next_ = scene;
}

void SceneManager::replaceScene(Handle<Scene> scene) {
  if (!scene) return;
  if (!running_) {
    next_ = scene;  // the first scene: nothing else to do
    return;
  }
  if (scene == next_.get()) return;
  if (next_) {
    Handle<Scene> dropped = next_;
    next_ = nullptr;
    if (dropped->isRunning()) dropped->onExit();
    dropped->cleanup();
  }
  next_ = scene;
  if (replaceHook_) replaceHook_(running_.get(), scene);
}

// A transition that takes over the running scene keeps it running under it
// and ends it itself.
void SceneManager::switchScene() {
  Handle<Scene> old = running_;
  running_ = next_;
  next_ = nullptr;
  redrawEverything();
  if (old && running_->outgoingScene() != old.get()) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
    old = nullptr;
    releaseUnused();
  }
  if (!running_->isRunning()) running_->onEnter();
}

// What only the old scene used goes with it, so that a long game holds no
// more than its busiest scene does.
void SceneManager::releaseUnused() {
  pictures().removeUnused();
  sound().releaseUnused();
#ifdef __GLIBC__
  malloc_trim(0);  // the freed pixels go back to the system, not only to the heap
#endif
}

void SceneManager::pause() { paused_ = true; }
void SceneManager::resume() { paused_ = false; }

void SceneManager::setSurfaceSize(Size pixels) {
  surface_ = pixels;
  redrawEverything();
  if (!designSet_) window_ = pixels;
}

void SceneManager::setDesignResolution(Size design) {
  window_ = design;
  designSet_ = true;
}

void SceneManager::frame() {
  if (!paused_) {
    scheduler().step(float(FrameSeconds));
    gameTime_ += FrameSeconds;
  }
  if (next_) switchScene();
  ++frames_;
}

// The renderer's design frame, whatever the window's size in points.
constexpr Size DrawnFrame{768, 1024};

void SceneManager::draw() {
  Renderer& r = renderer();
  drawList_.clear();
  if (running_) running_->visit(drawList_, Affine{});
  auto change = FrameDamage::Change::Unknown;
  if (!r.canKeepFrame()) {
    r.beginFrame();
    drawList_.flush();
    r.endFrame();
    redrawAll_ = true;  // should it start keeping frames, its first is whole
    return;
  }
  if (redrawAll_) {
    damage_.remember(drawList_.items());
    r.beginFrame();
  } else if ((change = damage_.compare(drawList_.items(), DrawnFrame)) ==
                 FrameDamage::Change::Large ||
             (change == FrameDamage::Change::Small &&
              damage_.mendedCost(drawList_.items(), DrawnFrame, r.presentCopiesFrame()) >=
                  FrameDamage::wholeCost(drawList_.items(), DrawnFrame))) {
    // Drawing it all once fills fewer pixels than mending and copying.
    r.beginUnkeptFrame();
  } else if (change == FrameDamage::Change::Unknown || !r.keepsFrame() || !r.beginPartialFrame()) {
    r.beginFrame();
  } else {
    regions_ = damage_.regions();
    if (!r.staleRegions(regions_))
      regions_.assign(1, Rect{0, 0, DrawnFrame.width, DrawnFrame.height});
    mergeRegions(regions_);
    for (const Rect& region : regions_) {
      Rect cleared = r.redrawRegion(region);
      if (!cleared.empty()) drawList_.drawWithin(cleared);
    }
    drawList_.clear();
    r.endFrame();
    return;
  }
  redrawAll_ = false;
  drawList_.flush();
  r.endFrame();
}

bool SceneManager::capture(Node* root, int width, int height, Image& out) {
  Renderer& r = renderer();
  if (!root || !r.beginCapture(width, height)) return false;
  DrawList list(r);
  root->visit(list, Affine{});
  list.flush();
  return r.endCapture(out);
}

void SceneManager::end() {
  Handle<Scene> old = running_;
  running_ = nullptr;
  if (next_) {
    if (next_->isRunning()) next_->onExit();
    next_->cleanup();
    next_ = nullptr;
  }
  if (old) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
  }
}

}  // namespace pf
