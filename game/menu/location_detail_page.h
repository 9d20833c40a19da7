#pragma once

#include <string>

#include "engine/ui/panel.h"
#include "game/menu/world_menu_panel.h"

namespace engine {
class Label;
}

namespace sandtable {

// A detail page of a location page: a titled panel of one size that works while the world is
// paused and closes with the other pages.
class LocationDetailPage : public engine::Panel, public CastleScreen {
 public:
  static constexpr engine::Vector2 SIZE{452.0, 340.0};

  // The page's look, also for boxes drawn over it (alpha 1).
  static engine::StyleBox page_style(float alpha);
  // The pages' text size, left-aligned and vertically centred in its rectangle.
  static engine::Label* add_label(engine::Control& parent, const char* name, const engine::Rect2& rect,
                                  const std::string& text = "");

 protected:
  LocationDetailPage(const char* name, const std::string& title);
};

}  // namespace sandtable
