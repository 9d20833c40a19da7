/*
 * Renders the scene tree into a memory surface and saves that surface as a PNG. Creation, drawing
 * and saving run in order, and a failure in creating the surface or backend, or in saving, logs
 * the library's reason and returns false.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"

namespace engine {

bool save_screenshot(SceneTree& tree, const std::string& path, Color clear_color) {
  const Vector2 size = Display::get_design_size();
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                     SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  if (!surface) {
    print_error("screenshot: cannot make a ", size.x, " x ", size.y, " image: ", SDL_GetError());
    return false;
  }
  std::string error;
  {
    // The inner block destroys the backend before the surface is encoded, and present() finishes
    // the frame into the surface before that.
    std::unique_ptr<RenderBackend> backend = RenderBackend::for_surface(surface.get(), error);
    if (!backend) {
      print_error("screenshot: no software renderer: ", error);
      return false;
    }
    CanvasRenderer renderer;
    renderer.render(tree, *backend, clear_color);
    backend->present();
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    print_error("screenshot: cannot write ", path, ": ", IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
