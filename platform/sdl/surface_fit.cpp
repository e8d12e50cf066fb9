/*
 * Places the game's rectangle in an output or window, and turns output pixels into design points,
 * flipping y on the way.
 */
#include "platform/sdl/surface_fit.h"

#include <algorithm>
#include <cmath>

namespace pf {

PixelRect letterbox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  if (width * SurfaceAspectHeight >= height * SurfaceAspectWidth) {
    // Wider than 3:5: bars left and right.
    int w = int(std::lround(double(height) * SurfaceAspectWidth / SurfaceAspectHeight));
    // An odd remainder goes to the right bar: 1921 x 1080 gives w 648 and x 636, leaving 637 on
    // the right.
    return {(width - w) / 2, 0, w, height};
  }
  int h = int(std::lround(double(width) * SurfaceAspectHeight / SurfaceAspectWidth));
  return {0, (height - h) / 2, width, h};
}

PixelRect fitWindow(int width, int height) {
  constexpr double Share = 0.9;
  int units =
      int(std::min(Share * width / SurfaceAspectWidth, Share * height / SurfaceAspectHeight));
  // For 1920 x 1080 the height decides: 194.4 is cut to 194 units, so 582 x 970. At least one unit
  // keeps the window from being empty.
  units = std::max(units, 1);
  return {0, 0, units * SurfaceAspectWidth, units * SurfaceAspectHeight};
}

std::optional<Vec2> designPoint(const PixelRect& surface, float px, float py) {
  if (surface.width <= 0 || surface.height <= 0) return std::nullopt;
  float right = float(surface.x + surface.width), bottom = float(surface.y + surface.height);
  if (px < surface.x || px > right || py < surface.y || py > bottom) return std::nullopt;
  return clampedDesignPoint(surface, px, py);
}

Vec2 clampedDesignPoint(const PixelRect& surface, float px, float py) {
  // An empty surface would divide by zero below.
  if (surface.width <= 0 || surface.height <= 0) return {};
  float u = std::clamp((px - surface.x) / float(surface.width), 0.0f, 1.0f);
  float v = std::clamp((py - surface.y) / float(surface.height), 0.0f, 1.0f);
  return {u * DesignWidth, (1 - v) * DesignHeight};
}

}  // namespace pf
