/*
 * Gathers all rows in memory, then uploads them with one createTexture call.
 */
#include "platform/system/renderer.h"

namespace pf {

TextureId Renderer::createTextureFromRows(int width, int height, const RowSource& next) {
  Image image{width, height, {}};
  // An empty size never asks next for rows.
  if (width > 0 && height > 0) {
    image.pixels.resize(size_t(width) * size_t(height) * 4);
    if (!next(image.pixels.data(), height)) return 0;
  }
  return createTexture(image);
}

}  // namespace pf
