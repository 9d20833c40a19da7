#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/texture_button.h"

namespace engine {
class AnimationPlayer;
class AudioStreamPlayer;
}  // namespace engine

namespace sandtable {

// A hexagon that turns between the positions of its keys: the battle's move-type,
// box-selection and slow-time switches. Its turn takes the same real time in slow motion.
class BigHexagonRotateButton : public engine::TextureButton {
 public:
  BigHexagonRotateButton();
  std::string get_class() const override { return "BigHexagonRotateButton"; }

  // New keys; the position and the picture stay.
  void init_data(const engine::Array& keys);
  engine::Variant get_key() const;
  // Back to the first position, silently.
  void reset();
  // To the position of the key, silently; a key that is not in the list changes nothing.
  void change(const engine::Variant& key);
  // To that position, the turn shown as good as done, and announced.
  void change_by_index(int64_t index);

  void _process(double delta) override;

  engine::Array switch_key_list{"key1", "key2"};
  int64_t current_key_index = 0;

  engine::Signal<engine::Variant> change_move_type_sign;

 private:
  void on_pressed();
  void play_position();

  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::AudioStreamPlayer* click_player_node = nullptr;
  double time_scale_ = 1.0;
};

// An on-off switch: the settings screen's toggles.
class CheckButton : public engine::TextureButton {
 public:
  CheckButton();
  std::string get_class() const override { return "CheckButton"; }

  // Shows the state at once, silently.
  void set_is_true(bool state);

  void _ready() override;

  bool is_true = false;

  engine::Signal<bool> check_button_choose_sign;

 private:
  void on_pressed();
  void play_state();

  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

}  // namespace sandtable
