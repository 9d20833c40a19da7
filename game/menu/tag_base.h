#pragma once

#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace sandtable {

// A novice tip beside its button: a short text that shows up for a moment, on the button's
// right or, for buttons near the right edge, on its left.
class TagBase : public engine::Control {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ui/TagBase";

  // The methods the buttons call by name.
  static void register_methods();

  TagBase();
  std::string get_class() const override { return "TagBase"; }

  void update_text(const engine::String& value);
  void change_left();
  void show_tag();

  void _ready() override;
  void _draw() override;

  engine::String text;
  double left_tag_width = 0.0;

 private:
  engine::Label* tag_node = nullptr;
  engine::Label* left_tag_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
