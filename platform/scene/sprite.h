#pragma once
// Layers, scenes, sprites and bar progress timers.
#include <string>

#include "platform/scene/draw_list.h"
#include "platform/scene/node.h"
#include "platform/scene/picture.h"

namespace pf {

// A window-sized node that scales about its centre; its position is its
// lower-left corner.
class Layer : public Node {
 public:
  static Handle<Layer> create();
  Layer();
  // The build step of a layer made by a game's create(): false when the
  // layer cannot be set up.
  virtual bool init() { return true; }
};

// The root of what is on screen. Window-sized; its anchor is the platform's
// scene anchor (see setDefaultAnchor) and its position is its lower-left
// corner.
class Scene : public Node {
 public:
  static Handle<Scene> create();
  Scene();
  static void setDefaultAnchor(Vec2 anchor);

  // The scene is leaving (its exit sequence has started, or a transition has
  // taken it over). It keeps its state and goes on drawing and moving: its
  // actions run on and its frame updates are called. But nothing it set going
  // is heard or acts any more: no timer set before this call fires, and the
  // calls in its actions are skipped (so are the sounds of the game's sound
  // actions). Calling it again moves that line to now.
  virtual void beginExit();
  bool exitBegun() const { return exitBegun_; }
  // Timers of this scene whose order (Scheduler::timerOrder) is below this
  // mark do not fire.
  uint64_t exitMark() const { return exitMark_; }
  // A transition: the scene it took over and keeps running until it ends it
  // itself. The scene manager does not end that scene when the transition
  // takes over.
  virtual Scene* outgoingScene() const { return nullptr; }

 private:
  bool exitBegun_ = false;
  uint64_t exitMark_ = 0;
};

// Whether the node is in a scene that is leaving (see Scene::beginExit).
bool inLeavingScene(const Node* node);

class Sprite : public Node {
 public:
  // A missing or broken picture gives an empty sprite (size 0) and one report.
  static Handle<Sprite> create(const std::string& fileName);
  static Handle<Sprite> createWithPicture(Picture* picture);
  Sprite();

  void setPicture(const std::string& fileName);
  void setPicture(Picture* picture);
  Picture* picture() const { return picture_; }
  // The picture's file name, or "" for an empty sprite.
  const std::string& fileName() const;

  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setBlend(Blend b) { blend_ = b; }
  // How strongly the opacity is drawn. A sprite whose opacity counts
  // something (a tool's state, a count) can be shown stronger or fainter than
  // the count while the count itself stays as the scene set it: the look maps
  // the opacity to the one drawn. None draws the opacity as it is.
  using OpacityLook = uint8_t (*)(uint8_t opacity);
  void setOpacityLook(OpacityLook look) { look_ = look; }
  uint8_t drawnOpacity() const { return look_ ? look_(opacity()) : opacity(); }

  void draw(DrawList& list, const Affine& world) override;
  // The quad as drawn, in the given space; the part [u0, u1] x [v0, v1] of the
  // picture (bar progress timers draw a part).
  Quad quad(const Affine& world, float u0 = 0, float u1 = 1, float v0 = 0, float v1 = 1) const;

 private:
  Quad partQuad(const Affine& world, const PicturePart& part) const;

  Handle<Picture> picture_;
  bool flipX_ = false, flipY_ = false;
  Blend blend_ = Blend::Normal;
  OpacityLook look_ = nullptr;
};

// A bar that shows the part of a sprite's picture from its left edge up to
// the percentage (a vertical one: from its bottom edge).
class ProgressBar : public Node {
 public:
  static Handle<ProgressBar> create(Sprite* sprite);
  ProgressBar();
  float percentage() const { return percent_; }
  void setPercentage(float percent);
  void setVertical(bool vertical) { vertical_ = vertical; }
  bool isVertical() const { return vertical_; }
  Sprite* sprite() const { return sprite_; }
  void setOpacity(uint8_t o) override;
  void draw(DrawList& list, const Affine& world) override;

 private:
  Handle<Sprite> sprite_;
  float percent_ = 0;
  bool vertical_ = false;
};

}  // namespace pf
