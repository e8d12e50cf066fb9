#pragma once
// The backends of a host with no window: a renderer that draws without a
// display (see createHeadlessRenderer in sdl_renderer.h) and the PNG codec.
#include <memory>

#include "platform/system/image.h"
#include "platform/system/renderer.h"

namespace pf::sdl {

// Draws into a width x height output: OpenGL offscreen, else software. When
// neither can be had it logs one line and gives a NullRenderer, whose
// captures fail.
std::unique_ptr<Renderer> createHeadlessRenderer(int width = 768, int height = 1280);
std::unique_ptr<ImageCodec> createImageCodec();

}  // namespace pf::sdl
