#include "platform/scene/scene_manager.h"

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
  backdrop_.forget();
  renderer().releaseBackdrop();
  if (old && running_->outgoingScene() != old.get()) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
    old = nullptr;
    releaseUnused();
  }
  if (!running_->isRunning()) running_->onEnter();
}

void SceneManager::sceneMade() {
  if (!running_) return;
  backdrop_.forget();
  renderer().releaseBackdrop();
}

// What only the old scene used goes with it, so that a long game holds no
// more than its busiest scene does.
void SceneManager::releaseUnused() {
  pictures().removeUnused();
  sound().releaseUnused();
  giveBackFreedMemory();  // the freed pixels go back to the system, not only to the heap
}

void SceneManager::pause() { paused_ = true; }
void SceneManager::resume() { paused_ = false; }

// The renderer's design frame, whatever the window's size in points.
constexpr Size DrawnFrame{768, 1024};

void SceneManager::setSurfaceSize(Size pixels) {
  surface_ = pixels;
  // Two of the surface's pixels, in design points.
  if (pixels.width > 0 && pixels.height > 0)
    backdrop_.setGap(2 *
                     std::max(DrawnFrame.width / pixels.width, DrawnFrame.height / pixels.height));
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

void SceneManager::draw() {
  Renderer& r = renderer();
  drawList_.clear();
  if (running_) running_->visit(drawList_, Affine{});
  if (!r.canKeepFrame()) {
    r.beginFrame();
    drawList_.flush();
    r.endFrame();
    redrawAll_ = true;  // should it start keeping frames, its first is whole
    return;
  }
  if (redrawAll_) {
    damage_.remember(drawList_.items());
    redrawAll_ = false;
    r.beginFrame();
    drawList_.flush();
    r.endFrame();
    return;
  }
  auto change = damage_.compare(drawList_.items(), DrawnFrame);
  // Drawing it all once may fill fewer pixels than mending and copying.
  bool cheaper = change == FrameDamage::Change::Small &&
                 damage_.mendedCost(drawList_.items(), DrawnFrame, r.presentCopiesFrame()) <
                     FrameDamage::wholeCost(drawList_.items(), DrawnFrame);
  bool mend = cheaper && r.keepsFrame();
  if (backdrop_.shouldHold(drawList_.items(), mend ? damage_.regions() : noRegions_, DrawnFrame)) {
    holdBackdrop(r);
  } else if (mend && r.beginPartialFrame()) {
    mendFrame(r);
  } else {
    if (change == FrameDamage::Change::Large || (change == FrameDamage::Change::Small && !cheaper))
      r.beginUnkeptFrame();
    else
      r.beginFrame();
    int count = int(drawList_.items().size());
    if (backdrop_.worthWhole(drawList_.items(), DrawnFrame) && r.drawBackdrop())
      drawList_.drawRange(backdrop_.held(), count, backdrop_.lifted());
    else
      drawList_.drawRange(0, count);
  }
  drawList_.clear();
  r.endFrame();
}

// The frame is drawn whole, the items to hold first, which become the
// backdrop; the lifted ones share no pixel with those they are drawn before.
void SceneManager::holdBackdrop(Renderer& r) {
  r.beginFrame();
  drawList_.drawRange(0, backdrop_.wanted());
  drawList_.drawItems(backdrop_.wantedLifted());
  backdrop_.drawn(r.holdBackdrop());
  drawList_.drawRange(backdrop_.wanted(), int(drawList_.items().size()), backdrop_.wantedLifted());
}

// The regions are filled from the backdrop, if there is one, and drawn over
// with the items above it; one that the renderer lost is forgotten.
void SceneManager::mendFrame(Renderer& r) {
  regions_ = damage_.regions();
  if (!r.staleRegions(regions_))
    regions_.assign(1, Rect{0, 0, DrawnFrame.width, DrawnFrame.height});
  mergeRegions(regions_);
  if (backdrop_.holds() && !r.fillFromBackdrop(true)) backdrop_.forget();
  for (const Rect& region : regions_) {
    Rect cleared = r.redrawRegion(region);
    if (!cleared.empty()) drawList_.drawWithin(cleared, backdrop_.held(), backdrop_.lifted());
  }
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
