/*
 * Lays out a centred panel with a title and a text area, hidden until its owner shows it, to which
 * add_button adds buttons from the bottom upwards. The panel's size is fixed at construction, and
 * the button places are reckoned from it.
 */
#include "game/menu/world_menu_panel.h"

#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

namespace {

constexpr double kTitleHeight = 24;
constexpr double kButtonHeight = 22;
constexpr double kButtonGap = 4;
constexpr double kMargin = 10;

}  // namespace

WorldMenuPanel::WorldMenuPanel(std::string name, std::string title, engine::Vector2 size) {
  set_name(std::move(name));
  set_pause_mode(engine::PauseMode::PROCESS);
  const engine::Vector2 screen = engine::Display::get_design_size();
  // Half the leftover space goes on each side: a panel 300 wide on a screen of 800 starts at x
  // 250.
  set_rect({{(screen.x - size.x) / 2, (screen.y - size.y) / 2}, size});
  set_style(engine::StyleBox::flat(engine::Color(0.16, 0.13, 0.1, 0.94), engine::Color(0.72, 0.6, 0.36), 2.0));
  title_node = create_child<engine::Label>(std::move(title));
  title_node->set_name("Title");
  title_node->set_align(engine::HAlign::CENTER);
  title_node->set_font_size(14);
  title_node->set_font_color(engine::Color(0.95, 0.85, 0.55));
  title_node->set_rect({{0, 4}, {size.x, kTitleHeight}});
  content_node = create_child<engine::Label>("");
  content_node->set_name("Content");
  content_node->set_autowrap(true);
  content_node->set_font_size(11);
  content_node->set_rect({{kMargin, kTitleHeight + 6}, {size.x - 2 * kMargin, size.y - kTitleHeight - 12}});
  // The text area reaches down behind the buttons, so it takes no mouse input.
  content_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  set_visible(false);
}

Button& WorldMenuPanel::add_button(const std::string& text) {
  auto* button = create_child<Button>(text);
  // Each earlier button lifts the next by 26. In a panel 200 high the first spans y 168 to 190,
  // the second 142 to 164.
  const double bottom = get_size().y - kMargin - static_cast<double>(buttons_.size()) * (kButtonHeight + kButtonGap);
  button->set_rect({{kMargin * 3, bottom - kButtonHeight}, {get_size().x - kMargin * 6, kButtonHeight}});
  buttons_.push_back(button);
  return *button;
}

}  // namespace sandtable
