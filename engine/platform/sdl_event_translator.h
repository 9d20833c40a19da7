#pragma once

#include <SDL_events.h>

#include <memory>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/render/display.h"

namespace engine {

// Turns SDL's events into engine input events in screen (design) coordinates. SDL's own
// mouse copies of touches and touch copies of mouse events are dropped, so one tap never
// counts twice; emulation between the two is the engine's (TouchEmulator).
class SdlEventTranslator {
 public:
  // How the design picture sits in the window, in the window's own coordinates.
  void set_window_fit(const ViewportFit& fit) { fit_ = fit; }
  // Appends the events that `event` makes; nothing for events that are not input.
  void translate(const SDL_Event& event, std::vector<std::unique_ptr<InputEvent>>& out);

 private:
  struct Finger {
    SDL_FingerID id;
    int index;
    Vector2 position;
    uint32_t time;
  };
  void translate_mouse_motion(const SDL_MouseMotionEvent& motion, std::vector<std::unique_ptr<InputEvent>>& out);
  void translate_wheel(const SDL_MouseWheelEvent& wheel, std::vector<std::unique_ptr<InputEvent>>& out);
  void translate_finger(const SDL_TouchFingerEvent& finger, uint32_t type,
                        std::vector<std::unique_ptr<InputEvent>>& out);
  Vector2 design_point(double window_x, double window_y) const { return fit_.to_design({window_x, window_y}); }
  int free_finger_index() const;

  ViewportFit fit_ = ViewportFit::fit(Display::get_design_size(), Display::get_design_size());
  Vector2 mouse_position_;
  uint32_t mouse_time_ = 0;
  int buttons_ = 0;
  std::vector<Finger> fingers_;
};

}  // namespace engine
