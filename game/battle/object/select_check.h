#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/texture_rect.h"

namespace sandtable {

// Tells when the mouse is over a boat: entry and leave reports are checked against the bounds,
// and a mouse seen outside without a leave report still counts as gone a frame later.
class SelectCheck : public engine::TextureRect {
 public:
  SelectCheck();
  std::string get_class() const override { return "SelectCheck"; }

  void _process(double delta) override;
  void _on_mouse_entered();
  void _on_mouse_exited();

  bool mouse_in = false;
  engine::Signal<> mouse_in_sign;
  engine::Signal<> mouse_out_sign;

 private:
  bool is_mouse_inside() const;

  bool mouse_come_ = false;
};

}  // namespace sandtable
