#pragma once

#include "engine/core/variant.h"
#include "engine/ui/box_container.h"

namespace engine {
class AnimationPlayer;
class Label;
class TextureRect;
class Timer;
}  // namespace engine

namespace sandtable {

// One notice of the message list: its text, when it was posted and its kind's icon. It
// leaves on its own timer, through its "disappear" animation. Presses go through it to the
// controls it lies over.
class MessageItem : public engine::HBoxContainer {
 public:
  static constexpr const char* SCENE_PATH = "tscn/other/interface/MessageItem";
  // How long a notice stays before it starts to fade.
  static constexpr double SHOW_SECONDS = 4.0;

  static void register_scene();

  MessageItem();
  std::string get_class() const override { return "MessageItem"; }

  // A record without `type` is a success notice, and keeps that type.
  void init_data(engine::Dictionary record);
  void try_delete();
  // Posted again: the timer starts over and a fading notice comes back.
  void show_again();
  // Called by the end of "disappear".
  void delete_item();

  const engine::String& get_content_text() const;
  bool is_warn() const;

  void _ready() override;
  void _draw() override;

 private:
  engine::Label* text_node = nullptr;
  engine::Label* time_node = nullptr;
  engine::TextureRect* success_icon_node = nullptr;
  engine::TextureRect* warn_icon_node = nullptr;
  engine::Timer* timer_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
