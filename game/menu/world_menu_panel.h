#pragma once

#include <string>

#include "engine/ui/panel.h"
#include "game/world/world_screens.h"

namespace engine {
class Label;
}

namespace sandtable {

class Button;

// A titled screen over the world map that keeps working while the world is paused; the
// world's menus are built on it.
class WorldMenuPanel : public engine::Panel, public CastleScreen {
 public:
  WorldMenuPanel(std::string name, std::string title, engine::Vector2 size);

  void hide_menu() override { set_visible(false); }

  engine::Label& get_title_label() const { return *title_node; }
  // The text lines under the title.
  engine::Label& get_content_label() const { return *content_node; }
  // Buttons stack from the bottom of the panel, the first one lowest.
  Button& add_button(const std::string& text);
  const std::vector<Button*>& get_buttons() const { return buttons_; }

 private:
  engine::Label* title_node = nullptr;
  engine::Label* content_node = nullptr;
  std::vector<Button*> buttons_;
};

}  // namespace sandtable
