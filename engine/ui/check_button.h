#pragma once

#include "engine/ui/button.h"

namespace engine {

// An on-off switch with its text before it; a press flips it and emits `toggled`.
class CheckButton : public Button {
 public:
  CheckButton();
  explicit CheckButton(std::string text);
  std::string get_class() const override { return "CheckButton"; }

  static constexpr Vector2 kSwitchSize{30.0, 16.0};

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw() override;
};

}  // namespace engine
