/*
 * Sets up window-sized layers and scenes, and turns sprites and progress bars into textured quads
 * for the draw list. A sprite takes its size from its picture, and its draw passes each visible
 * part through partQuad to quad, which applies flips, colour and the world transform. A progress
 * bar borrows its sprite's quad to draw a share of the picture. A leaving scene notes the
 * scheduler's next timer number, by which older timers are told from newer ones.
 */
#include "platform/scene/sprite.h"

#include <algorithm>

#include "platform/scene/draw_list.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"

namespace pf {

namespace {
constexpr int MaxBands = OpaqueParts::MaxBands;
// Read when a scene is constructed, so setDefaultAnchor changes only scenes made after it.
Vec2 sceneAnchor{0.5f, 0.5f};
// fileName returns a reference, so the empty case needs a string that outlives the call.
const std::string noName;
}  // namespace

Handle<Layer> Layer::create() { return make<Layer>(); }

Layer::Layer() {
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorPointForPosition(true);
  setContentSize(sceneManager().windowSize());
}

Handle<Scene> Scene::create() { return make<Scene>(); }

Scene::Scene() {
  setAnchorPoint(sceneAnchor);
  setIgnoreAnchorPointForPosition(true);
  setContentSize(sceneManager().windowSize());
  sceneManager().sceneMade();
}

void Scene::setDefaultAnchor(Vec2 anchor) { sceneAnchor = anchor; }

void Scene::beginExit() {
  exitBegun_ = true;
  // With timers 1 to 7 already set the mark is 8: timer 7 no longer fires, timer 8 still does.
  exitMark_ = scheduler().timerOrder();
}

bool inLeavingScene(const Node* node) {
  const Scene* scene = node ? node->scene() : nullptr;
  return scene && scene->exitBegun();
}

// --- sprite ----------------------------------------------------------------------

Handle<Sprite> Sprite::create(const std::string& fileName) {
  Handle<Sprite> s = make<Sprite>();
  s->setPicture(fileName);
  return s;
}

Handle<Sprite> Sprite::createWithPicture(Picture* picture) {
  Handle<Sprite> s = make<Sprite>();
  s->setPicture(picture);
  return s;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setPicture(const std::string& fileName) {
  if (fileName.empty()) {
    log("Invalid filename for sprite");
    // nullptr picks the Picture* overload, which empties the sprite and makes its size 0.
    setPicture(nullptr);
    return;
  }
  setPicture(pictures().get(fileName).get());
}

void Sprite::setPicture(Picture* picture) {
  picture_ = picture;
  setContentSize(picture ? picture->size() : Size{});
}

const std::string& Sprite::fileName() const { return picture_ ? picture_->name() : noName; }

// The bounds are fractions of the sprite as it lies, v counted from its bottom edge. A flip leaves
// the corners in place and mirrors only the texture: with flipX_, u from 0 to 0.25 still covers
// the left quarter but samples from 1 to 0.75.
Quad Sprite::quad(const Affine& world, float u0, float u1, float v0, float v1) const {
  Size s = contentSize();
  float x0 = s.width * u0, x1 = s.width * u1, y0 = s.height * v0, y1 = s.height * v1;
  // Texture v runs from the top of the picture; y runs up.
  float tu0 = flipX_ ? 1 - u0 : u0, tu1 = flipX_ ? 1 - u1 : u1;
  float tv0 = flipY_ ? v0 : 1 - v0, tv1 = flipY_ ? v1 : 1 - v1;
  Vertex colour{};  // one for the four corners
  premultiplied(color(), drawnOpacity(), colour);
  Quad q;
  Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  float us[4] = {tu0, tu1, tu0, tu1}, vs[4] = {tv0, tv0, tv1, tv1};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = world.apply(corners[i]);
    q.v[i] = {p.x, p.y, us[i], vs[i], colour.r, colour.g, colour.b, colour.a};
  }
  return q;
}

// Only the parts of the picture that show are drawn: the pixels left out would not
// change. Bands meet along a row of the picture, which stays one line of the screen
// only while the sprite is upright; turned or sheared, the sprite draws the bounds.
void Sprite::draw(DrawList& list, const Affine& world) {
  if (!picture_ || drawnOpacity() == 0) return;
  const OpaqueParts& opaque = picture_->opaque();
  if (opaque.empty()) return;
  bool upright = world.b == 0 && world.c == 0;
  const PicturePart* parts = upright ? opaque.bands.data() : &opaque.bounds;
  // The cap keeps the fixed arrays below from overflowing.
  int count = upright ? std::min(int(opaque.bands.size()), MaxBands) : 1;
  if (count == 1) {
    list.addQuad(picture_->id(), blend_, partQuad(world, parts[0]));
    return;
  }
  // Corners run lower left, lower right, upper left, upper right; the two triangles share the edge
  // 1-2. The second band (n = 1) gets indices 4, 5, 6, 6, 5, 7.
  static constexpr int corners[6] = {0, 1, 2, 2, 1, 3};
  Vertex vertices[4 * MaxBands];
  int indices[6 * MaxBands];
  for (int n = 0; n < count; ++n) {
    Quad q = partQuad(world, parts[n]);
    for (int i = 0; i < 4; ++i) vertices[4 * n + i] = q.v[i];
    for (int i = 0; i < 6; ++i) indices[6 * n + i] = 4 * n + corners[i];
  }
  list.addTriangles(picture_->id(), blend_, vertices, 4 * count, indices, 6 * count);
}

// A part of the picture (v from its top) where it lies in the sprite, flips and all.
Quad Sprite::partQuad(const Affine& world, const PicturePart& p) const {
  // Mirrors the part's place, and quad then mirrors the texture back. With flipX_, a part from 0.1
  // to 0.4 lies at 0.6 to 0.9, and its left edge samples 0.4. Swapping the ends keeps the lower
  // bound first.
  float u0 = flipX_ ? 1 - p.u1 : p.u0, u1 = flipX_ ? 1 - p.u0 : p.u1;
  float v0 = flipY_ ? p.v0 : 1 - p.v1, v1 = flipY_ ? p.v1 : 1 - p.v0;
  return quad(world, u0, u1, v0, v1);
}

// --- progress bar ------------------------------------------------------------------

Handle<ProgressBar> ProgressBar::create(Sprite* sprite) {
  Handle<ProgressBar> bar = make<ProgressBar>();
  bar->sprite_ = sprite;
  bar->setAnchorPoint({0.5f, 0.5f});
  // Copied once: a picture given to the sprite later does not resize the bar.
  if (sprite) bar->setContentSize(sprite->contentSize());
  return bar;
}

ProgressBar::ProgressBar() = default;

void ProgressBar::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressBar::setOpacity(uint8_t o) {
  Node::setOpacity(o);
  if (sprite_) sprite_->setOpacity(o);
}

void ProgressBar::draw(DrawList& list, const Affine& world) {
  if (!sprite_ || !sprite_->picture() || percent_ <= 0 || opacity() == 0) return;
  // quad reads colour and opacity from the sprite, so the bar's own must be written there first.
  sprite_->setColor(color());
  sprite_->setOpacity(opacity());
  // At 25 percent the quad covers 0 to 0.25 of the width, or of the height from the bottom if
  // vertical.
  float part = percent_ / 100;
  list.addQuad(sprite_->picture()->id(), Blend::Normal,
               vertical_ ? sprite_->quad(world, 0, 1, 0, part) : sprite_->quad(world, 0, part));
}

}  // namespace pf
