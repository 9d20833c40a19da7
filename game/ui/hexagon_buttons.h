#pragma once

#include <memory>

#include "engine/ui/texture_button.h"

namespace engine {
class AudioStreamPlayer;
class Label;
class Texture;
class TextureRect;
}  // namespace engine

namespace sandtable {

// A hexagon button with a novice tip, the child "TagBase", shown on request or on a press.
class HexagonButton : public engine::TextureButton {
 public:
  // The tip's scene; its node takes update_text, change_left and show_tag by name.
  static constexpr const char* TAG_BASE_SCENE_PATH = "tscn/ui/TagBase";

  HexagonButton();
  std::string get_class() const override { return "HexagonButton"; }

  // Only while novice tips are switched on.
  void show_tag();

  void _ready() override;

  engine::String tag;
  bool click_show_tag = false;
  bool is_left_tag = false;

 protected:
  engine::Node* tag_base_node = nullptr;

 private:
  void on_pressed();

  engine::AudioStreamPlayer* click_player_node = nullptr;
};

// A hexagon button with an icon or a text of its placement.
class HexagonButton02 : public HexagonButton {
 public:
  HexagonButton02();
  std::string get_class() const override { return "HexagonButton02"; }

  // Changes the text only; what is shown stays.
  void update_text(const engine::String& value);

  void _ready() override;

  std::shared_ptr<engine::Texture> icon_pic;
  engine::String text;
  // A note for whoever lays out the screen.
  engine::String remark;

 private:
  engine::TextureRect* icon_node = nullptr;
  engine::Label* text_node = nullptr;
};

}  // namespace sandtable
