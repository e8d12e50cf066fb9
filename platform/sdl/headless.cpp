/*
 * Turns a renderer factory that can fail into one that returns an object either way, and makes the
 * image codec; neither function keeps state between calls.
 */
#include "platform/sdl/headless.h"

#include "platform/sdl/sdl_image.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/system/log.h"

namespace pf::sdl {

std::unique_ptr<Renderer> createHeadlessRenderer(int width, int height) {
  std::string why;
  std::unique_ptr<Renderer> renderer =
      pf::createHeadlessRenderer(width, height, HeadlessKind::Any, &why);
  if (renderer) return renderer;
  logTagged(LogPriority::Error, "renderer", "cannot draw without a display: %s", why.c_str());
  // Stands in for the null result, so callers need no null check.
  return std::make_unique<NullRenderer>();
}

std::unique_ptr<ImageCodec> createImageCodec() { return std::make_unique<SdlImageCodec>(); }

}  // namespace pf::sdl
