/*
 * Drives a scene tree in a window until the tree quits, the window closes or the frame count runs
 * out. Each pass takes the window's size, turns SDL events into queued input, flushes that into
 * the tree, advances the tree by the last measured frame time, then draws and presents. The
 * clock's wait and tick end the pass, so time slept is part of the next delta.
 */
#include "engine/platform/windowed_loop.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_queue.h"
#include "engine/platform/sdl_event_translator.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

// A long stall (a debugger, a dragged window) is not played back as one huge step.
constexpr double kMaxFrameSeconds = 0.25;

bool is_fullscreen_key(const SDL_KeyboardEvent& key) {
  // Held keys send repeated presses; without this, holding F11 would keep switching back and
  // forth.
  if (key.repeat) return false;
  return key.keysym.sym == SDLK_F11 || ((key.keysym.mod & KMOD_ALT) && key.keysym.sym == SDLK_RETURN);
}

class FrameClock {
 public:
  FrameClock() : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

  // Seconds since the previous call.
  double tick() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - last_) / frequency_;
    last_ = now;
    return std::min(seconds, kMaxFrameSeconds);
  }

  // Sleeps out the rest of a 60 Hz frame begun at the last tick.
  void wait_for_next_frame() const {
    // last_ is still the previous tick, so this covers the whole pass. With 10 ms spent, about
    // 6.67 ms are left and the cast below sleeps 6.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency_;
    const double left = Engine::kPhysicsStep - spent;
    // The test also keeps out the negative rest of a slow frame, which must not be cast to an
    // unsigned number.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }

 private:
  double frequency_;
  Uint64 last_;
};

}  // namespace

bool run_windowed(SceneTree& tree, const WindowSettings& settings, int frames) {
  std::string error;
  std::unique_ptr<Window> window = Window::open(settings, error);
  if (!window) {
    print_error(error, ". Without a display, run with --headless, or --screenshot FILE to draw one frame.");
    return false;
  }
  print_debug("drawing with SDL's ", window->backend().get_driver_name(), " renderer",
              window->backend().has_vsync() ? " with vsync" : "");

  InputQueue queue;
  SdlEventTranslator translator;
  CanvasRenderer renderer;
  FrameClock clock;
  std::vector<std::unique_ptr<InputEvent>> events;
  bool open = true;
  // Nothing has been measured before the first frame, so it advances by one physics step.
  double delta = Engine::kPhysicsStep;
  for (int frame = 0; open && !tree.is_quit_requested() && (frames < 0 || frame < frames); ++frame) {
    Display::set_output_size(window->get_size());
    // Must come before the events are translated, so that they use the fit of the window's present
    // size.
    translator.set_window_fit(Display::get_output_fit());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) open = false;
      // Keys let go while another window has focus are not reported here, so they would stay held.
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::state().release_all();
      if (event.type == SDL_KEYDOWN && is_fullscreen_key(event.key)) {
        window->toggle_fullscreen();
        continue;
      }
      translator.translate(event, events);
      for (auto& e : events) queue.push(std::move(e));
      // The moves above leave null pointers behind; they must be gone before the next event is
      // translated.
      events.clear();
    }
    queue.flush(tree);
    tree.advance_frame(delta);
    renderer.render(tree, window->backend());
    window->backend().present();
    // Vsync may be claimed and not kept (software and virtual displays): the timer backs it.
    clock.wait_for_next_frame();
    delta = clock.tick();
  }
  // The output size is static and outlives this window.
  Display::set_output_size({});
  return true;
}

}  // namespace engine
