#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace sandtable {

// The mobile zoom slider: a button on a vertical track from StartPoint (the closest view)
// to EndPoint (the widest). Only a finger drags it; the mouse does nothing on it.
class ZoomBar : public engine::Control {
 public:
  static constexpr engine::Vector2 kBarSize{28.0, 150.0};
  static constexpr engine::Vector2 kButtonSize{24.0, 16.0};

  ZoomBar();
  std::string get_class() const override { return "ZoomBar"; }

  void update_button_position(double ratio);
  void hide_menu() { set_visible(false); }
  void show_menu() { set_visible(true); }
  // The button's centre along the track: 0 at StartPoint, 1 at EndPoint.
  double get_button_ratio() const;

  engine::Signal<double> update_zoom_sign;

  void _draw() override;

 protected:
  void _gui_input(const engine::InputEvent& event) override;

 private:
  double start_y() const;
  double end_y() const;
  void place_button(double centre_y);

  engine::Control* start_point_node = nullptr;
  engine::Control* end_point_node = nullptr;
  engine::Control* button_node = nullptr;
};

}  // namespace sandtable
