#pragma once
// Where the game's surface sits in a desktop output. The surface is a 3:5
// portrait rectangle centred in whatever size the window has, with black bars
// beside it or above and below; the 768 x 1024 design frame is stretched over
// it in x and y independently (y up). Pure arithmetic, no SDL.
#include <optional>

#include "platform/system/geometry.h"

namespace pf {

// Pixels, origin top left, y down.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

constexpr int SurfaceAspectWidth = 3, SurfaceAspectHeight = 5;
constexpr float DesignWidth = 768, DesignHeight = 1024;

// The largest 3:5 rectangle centred in an output of width x height pixels.
PixelRect letterbox(int width, int height);

// The window for a display whose usable area is width x height: the largest
// 3:5 size that fits 90% of it, in whole multiples of 3 x 5.
PixelRect fitWindow(int width, int height);

// A pixel of the output as a design point, or nothing when it lies outside
// the surface (a press on a bar is not a touch).
std::optional<Vec2> designPoint(const PixelRect& surface, float px, float py);

// The same, with points outside pulled onto the surface's edge (a drag that
// leaves the surface goes on along its edge).
Vec2 clampedDesignPoint(const PixelRect& surface, float px, float py);

}  // namespace pf
