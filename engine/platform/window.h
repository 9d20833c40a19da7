#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title;
  Vector2 size{1280.0, 720.0};  // in screen points; the picture scales to any size
  // When given, in place of `size`: the largest whole or half multiple of this picture size
  // whose window, frame included, fits the display's usable area.
  std::optional<Vector2> fit_picture{};
  bool vsync = true;
  bool fullscreen = false;
};

// The largest whole or half multiple of `picture` within `area`; half the picture when even
// that is too large.
Vector2 largest_fitting_multiple(Vector2 picture, Vector2 area);

// A resizable SDL window with its renderer. Opening one starts SDL's video; closing the
// last one stops it again.
class Window {
 public:
  // Null, with the reason in `error`, when there is no display or no renderer.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Between a window and the desktop's full screen.
  void toggle_fullscreen();
  // In screen points, which mouse and touch positions use.
  Vector2 get_size() const;
  RenderBackend& backend() { return *backend_; }

 private:
  Window(SDL_Window* window, std::unique_ptr<RenderBackend> backend);

  SDL_Window* window_;
  std::unique_ptr<RenderBackend> backend_;
};

}  // namespace engine
