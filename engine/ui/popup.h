#pragma once

#include "engine/ui/container.h"

namespace engine {

// A panel that shows over its page and closes on a press outside it; that press goes no
// further. Hidden until popup(). It holds its children inside its panel's margins, sized
// to the largest of them. Drawn above the other items of its canvas layer, and left out
// of a parent container's layout: whoever opens it places it. A popup that must escape a
// clipping parent belongs in a canvas layer of its own.
class Popup : public Container {
 public:
  Popup();
  std::string get_class() const override { return "Popup"; }

  void popup();
  // Closing by an outside press, hide() or any other way.
  Signal<> popup_hide;

  // The z index popups draw at.
  static constexpr int kPopupZ = 1000;

 protected:
  Vector2 _get_minimum_size() const override;
  void _layout_children() override;
  void _draw() override;
};

}  // namespace engine
