#include "game/menu/location_detail_page.h"

#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/menu/menu_parts.h"

namespace sandtable {

engine::StyleBox LocationDetailPage::page_style(float alpha) {
  return engine::StyleBox::flat(engine::Color(0.14, 0.12, 0.1, alpha), engine::Color(0.6, 0.5, 0.3), 1.0);
}

engine::Label* LocationDetailPage::add_label(engine::Control& parent, const char* name, const engine::Rect2& rect,
                                             const std::string& text) {
  engine::Label* label = MenuParts::add_text(parent, name, rect, text);
  label->set_font_size(10);
  return label;
}

LocationDetailPage::LocationDetailPage(const char* name, const std::string& title) {
  set_name(name);
  set_pause_mode(engine::PauseMode::PROCESS);
  set_size(SIZE);
  set_style(page_style(0.96f));
  add_label(*this, "Title", {8, 2, 120, 18}, title);
  set_visible(false);
}

}  // namespace sandtable
