#pragma once
// The two spaces that a scene's places are written in, and the one way from
// the first to the second.
//
//  - DesignPoint: a point of the 768 x 1024 design frame, (0, 0) at the lower
//    left. The layout tables and the scenes write their places, and the
//    shifts between places, so.
//  - LayerPoint: a point of the space a node is placed in: its parent's, a
//    layer's for nearly all (a few things ride on the cradle or the drops'
//    anchor instead). Nodes are placed, moved and hit-tested in it, and a
//    touch arrives in it. It is a pf::Vec2, so the platform takes it as it
//    is; a pf::Vec2 becomes one only where the code says so
//    (LayerPoint{node->position()}).
//
// at() is the only way between them: (x * fx, y * fy), where fx and fy are
// the design frame's factors, the window over the frame (both 1 once the
// start-up has set the design resolution; read from the window at the call).
// The frame's origin is the layer's, so a shift converts the same way.
// Neither type converts to the other by itself: a table's place handed to
// setPosition, or a touch handed where a place of the frame is wanted, does
// not compile.
//
// A touch's way to a sprite: the listener hands the touch in window points;
// storeTouch() takes it into the layer (convertToNodeSpace) as `touch_point`,
// a LayerPoint; a handler tests it against a sprite's boundingBox() (its
// picture's whole canvas, scaled about its anchor, in its parent's points),
// or against a DesignRect taken there by at().
//
// A picture's canvas and its hit test: a sprite placed at at(p) on a layer
// gets the fit scale (fx, fy * I5_scale_y: 1 by 0.8 after start-up), so its
// box is the canvas in pixels, 0.8 as high, centred on at(p). A DesignRect
// places only its corner by at() and keeps its size in layer points, as the
// scenes' touch areas were tuned; it does not follow any picture.
//
// The tall-screen correction (I5_Height, 44 points after start-up) moves a
// few places down, up or sideways by a share of it, each as it was tuned:
// lowered(), raised() and shiftedLeft()/shiftedRight() name those moves. A
// TallShare is taken in whole points (a half is 22, a third 14); a few places
// take a fraction of it instead (1.2 of it is 52.8 points).
//
// The fit scale is the squash that createSprite gives a picture on a layer;
// the design scale (fx, fy) leaves a picture as drawn.
#include "platform/system/geometry.h"

struct DesignPoint {
  float x = 0, y = 0;
  constexpr bool operator==(const DesignPoint&) const = default;
};

struct DesignRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr DesignRect() = default;
  constexpr DesignRect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
};

struct LayerPoint : pf::Vec2 {
  constexpr LayerPoint() = default;
  constexpr LayerPoint(float x_, float y_) : pf::Vec2(x_, y_) {}
  constexpr explicit LayerPoint(pf::Vec2 p) : pf::Vec2(p) {}
};

// --- design frame to layer ---------------------------------------------------
LayerPoint at(DesignPoint p);
pf::Rect at(DesignRect r);
// One coordinate (or length) of the frame along x or along y.
float atX(float designX);
float atY(float designY);

// --- scales --------------------------------------------------------------------
// The tall screen's squash alone, I5_scale_y.
float tallSquash();
// (fx, fy * I5_scale_y), each times k.
pf::Vec2 fitScale(float k = 1);
// (fx, fy * I5_scale_y * I5_scale_y): the squash applied twice.
pf::Vec2 twiceSquashedScale();
// (fx * kx, fy * ky).
pf::Vec2 designScale(float kx = 1, float ky = 1);
// (fx + fy) / 2, for a picture scaled alike both ways.
float designScaleAverage();

// --- the tall-screen correction ------------------------------------------------
// `times` I5_Height divided by `per`, in whole points.
struct TallShare {
  int times = 1, per = 1;
};
namespace tall {
inline constexpr TallShare Whole{1, 1}, Twice{2, 1}, Half{1, 2}, Third{1, 3}, TwoThirds{2, 3},
    Sixth{1, 6};
}  // namespace tall

// The share in points: (times * I5_Height) / per.
float tallCorrection(TallShare share = tall::Whole);
// A fraction of I5_Height in points (share * I5_Height, not rounded).
double tallCorrection(double share);

// The point moved down (less y), up, left or right by the share.
LayerPoint lowered(LayerPoint p, TallShare share = tall::Whole);
LayerPoint lowered(LayerPoint p, double share);
LayerPoint raised(LayerPoint p, TallShare share = tall::Whole);
LayerPoint shiftedLeft(LayerPoint p, TallShare share);
LayerPoint shiftedRight(LayerPoint p, TallShare share);
LayerPoint shiftedRight(LayerPoint p, double share);
// The rectangle with its corner lowered by the share.
pf::Rect lowered(pf::Rect r, TallShare share = tall::Whole);
// The point moved left by the wide-screen correction (I5_Width: 44 for a
// few wide window sizes, else 0).
LayerPoint shiftedLeftForWide(LayerPoint p);
