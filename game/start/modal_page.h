#pragma once

#include "engine/core/math.h"
#include "engine/render/display.h"
#include "engine/ui/control.h"
#include "engine/ui/panel.h"

namespace sandtable {

// The framed face of a page's panel: opaque, so its text never reads over what lies behind.
inline engine::StyleBox page_panel_style() {
  return engine::StyleBox::flat(engine::Color(0.16f, 0.13f, 0.1f, 1.0f), engine::Color(0.72f, 0.6f, 0.36f), 2.0);
}

// Makes `page` a full-screen page that works while the game is paused: a dark shade over the
// screen and a framed panel of `size` in its middle, which it returns.
inline engine::Panel* build_modal_page(engine::Control& page, engine::Vector2 size) {
  const engine::Vector2 screen = engine::Display::get_design_size();
  page.set_rect({{}, screen});
  page.set_pause_mode(engine::PauseMode::PROCESS);
  auto* shade = page.create_child<engine::ColorRect>(engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
  shade->set_name("Shade");
  shade->set_rect({{}, screen});
  auto* panel = page.create_child<engine::Panel>();
  panel->set_name("Panel");
  panel->set_rect({(screen - size) / 2.0, size});
  panel->set_style(page_panel_style());
  return panel;
}

}  // namespace sandtable
