#pragma once
// Runs one scene at a time. Each frame: the held touch move, then timers,
// actions and updates (not while paused), then a pending scene change, then
// drawing.
#include <functional>
#include <memory>

#include "platform/scene/backdrop.h"
#include "platform/scene/damage.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/sprite.h"
#include "platform/system/image.h"

namespace pf {

class SceneManager {
 public:
  static constexpr double FrameSeconds = 1.0 / 60.0;

  void runWithScene(Handle<Scene> scene);
  // The new scene takes over at the next frame; the old one is cleaned up
  // and freed then, with the pictures that no one else holds and the sounds
  // that neither it nor the scene before it played. A transition that holds
  // the old scene as its outgoing one (Scene::outgoingScene) ends it itself.
  // Replacing with the scene already waiting does nothing.
  void replaceScene(Handle<Scene> scene);
  Scene* runningScene() const { return running_; }
  Scene* nextScene() const { return next_; }

  // The game's own steps around a replacement (the banner squash).
  using ReplaceHook = std::function<void(Scene* outgoing, Scene* incoming)>;
  void setReplaceHook(ReplaceHook hook) { replaceHook_ = std::move(hook); }

  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // The window in design points after setDesignResolution (768 x 1024), or the
  // surface size in pixels before.
  Size windowSize() const { return window_; }
  void setSurfaceSize(Size pixels);
  Size surfaceSize() const { return surface_; }
  void setDesignResolution(Size design);
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  double frameInterval() const { return frameInterval_; }
  void setShowStats(bool) {}

  // One frame of game time (always FrameSeconds).
  void frame();
  // Time the game has run, in seconds (not counting pauses).
  double gameTime() const { return gameTime_; }
  uint64_t frames() const { return frames_; }

  // Draws the running scene. On a renderer that keeps its frame only what
  // changed since the last frame is drawn again (damage.h).
  void draw();
  // The next frame is drawn whole (a new scene, a new size, the squash).
  void redrawEverything() { redrawAll_ = true; }
  // A scene is being made: it is the next to show, and a change of scene
  // draws everything, so the running scene's backdrop goes now, before the
  // new scene's pictures load beside it.
  void sceneMade();
  // Draws the running scene (or any node) into an image of the given size.
  bool capture(Node* root, int width, int height, Image& out);

  // Ends the running scene (the host is quitting).
  void end();

 private:
  void switchScene();
  void releaseUnused();
  void holdBackdrop(Renderer& r);
  void mendFrame(Renderer& r);

  Handle<Scene> running_;
  Handle<Scene> next_;
  ReplaceHook replaceHook_;
  bool paused_ = false;
  Size window_{768, 1024};
  Size surface_{768, 1024};
  double frameInterval_ = FrameSeconds;
  double gameTime_ = 0;
  uint64_t frames_ = 0;
  bool designSet_ = false;
  DrawList drawList_;  // kept, so that a steady frame allocates nothing
  FrameDamage damage_;
  std::vector<Rect> regions_;  // what a partial frame redraws
  const std::vector<Rect> noRegions_;
  Backdrop backdrop_;
  bool redrawAll_ = true;
};

}  // namespace pf
