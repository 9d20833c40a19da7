#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/render_backend.h"

// The software renderer drawing into an offscreen surface, as on a machine without a
// graphics card; null backend (with the reason) when SDL cannot make it.
struct SoftwareCanvas {
  SDL_Surface* surface = nullptr;
  std::unique_ptr<engine::RenderBackend> backend;
  std::string error;

  SoftwareCanvas(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (surface) backend = engine::RenderBackend::for_surface(surface, error);
  }
  ~SoftwareCanvas() {
    backend.reset();
    SDL_FreeSurface(surface);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
};
