#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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

// Where windows may go on the first display, less panels and docks; none when SDL cannot say.
std::optional<Vector2> usable_area() {
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return std::nullopt;
  return Vector2(bounds.w, bounds.h);
}

// What the window manager's frame adds round the window. It frames a new window a moment
// after the window shows; zero when it has said nothing by then (or draws no frame).
Vector2 frame_size(SDL_Window* window) {
  constexpr int kTries = 30;
  constexpr Uint32 kTryMs = 10;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    SDL_PumpEvents();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0) {
      return {static_cast<double>(left + right), static_cast<double>(top + bottom)};
    }
    SDL_Delay(kTryMs);
  }
  return {};
}

// A window whose frame would not fit steps down to the multiple that does.
void fit_with_frame(SDL_Window* window, Vector2 picture, Vector2 area, Vector2 size) {
  const Vector2 fitted = largest_fitting_multiple(picture, area - frame_size(window));
  if (fitted == size) return;
  SDL_SetWindowSize(window, static_cast<int>(fitted.x), static_cast<int>(fitted.y));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

Vector2 largest_fitting_multiple(Vector2 picture, Vector2 area) {
  if (picture.x <= 0.0 || picture.y <= 0.0) return picture;
  const double halves = std::floor(std::min(area.x / picture.x, area.y / picture.y) * 2.0);
  return picture * (std::max(halves, 1.0) / 2.0);
}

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
  const std::optional<Vector2> area = settings.fit_picture ? usable_area() : std::nullopt;
  const Vector2 size = area ? largest_fitting_multiple(*settings.fit_picture, *area) : settings.size;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.x), static_cast<int>(size.y), flags);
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
  // After the renderer: an OpenGL renderer makes the window again, and the frame belongs to the
  // window that stays (one shown meanwhile would be a window that soon goes away).
  if (area && !settings.fullscreen) fit_with_frame(window, *settings.fit_picture, *area, size);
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
