#pragma once
// Which SDL renderer draws the window. A machine with a GPU draws through
// its accelerated driver (falling back to SDL's software renderer). One
// without a GPU device would get GL from Mesa's software rasteriser, which
// takes a fifth of a second to start (it compiles its shaders), draws a
// busy kitchen slower than SDL's own software renderer and keeps its
// compiler in memory; there the window is drawn by SDL's software renderer,
// straight into the window's shared-memory image. A driver named in
// SDL_RENDER_DRIVER is SDL's to honour.
#include <SDL.h>

#include <string>

namespace desktop {

struct RendererChoice {
  Uint32 flags = SDL_RENDERER_ACCELERATED;  // for SDL_CreateRenderer
  // SDL_HINT_FRAMEBUFFER_ACCELERATION: "0" keeps SDL from drawing the
  // software renderer's window image through GL; empty leaves it alone.
  std::string framebufferAcceleration;
};

RendererChoice chooseRenderer(bool gpuDevicePresent, const char* requestedDriver);

// A GPU device node (/dev/dri/renderD* or /dev/dri/card*) exists.
bool gpuDevicePresent();

}  // namespace desktop
