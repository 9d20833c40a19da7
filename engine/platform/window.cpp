#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// With no display SDL falls back to drivers that show nothing; only take them when asked.
bool is_invisible_fallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
  // Touch and mouse emulation is the engine's own; SDL's would deliver each tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (is_invisible_fallback()) {
    error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY lead nowhere)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(settings.size.x), static_cast<int>(settings.size.y), flags);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<RenderBackend> backend = RenderBackend::for_window(window, settings.vsync, error);
  if (!backend) {
    error = "cannot draw in the window: " + error;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, std::move(backend)));
}

Window::Window(SDL_Window* window, std::unique_ptr<RenderBackend> backend)
    : window_(window), backend_(std::move(backend)) {}

Window::~Window() {
  backend_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::toggle_fullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vector2 Window::get_size() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<double>(w), static_cast<double>(h)};
}

}  // namespace engine
