#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/texture_button.h"
#include "game/state/unit_constant.h"

namespace engine {
class AnimationPlayer;
class AudioStreamPlayer;
}  // namespace engine

namespace sandtable {

// A button of two options, 1 or 2: the current option's icon stands in front, the other
// behind it and dimmed. A press turns it to the other option.
class TwoOptionSwitch : public engine::TextureButton {
 public:
  static constexpr engine::Vector2 SIZE{40.0, 40.0};

  int64_t get_option() const { return option; }

  int64_t option = 1;

 protected:
  TwoOptionSwitch(std::string name, const std::string& option1_image, const std::string& option2_image);
  // Brings the option to the front, silently.
  void turn_to(int64_t new_option);
  // The press, after the turn.
  virtual void _emit_option() = 0;

 private:
  void on_pressed();

  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

// The ranged-or-melee switch: option 1 ranged fire allowed, option 2 melee only.
class SwitchRotateButton : public TwoOptionSwitch {
 public:
  SwitchRotateButton();
  std::string get_class() const override { return "SwitchRotateButton"; }

  // REMOTE to option 1, MELEE to option 2, without a signal.
  void switch_by_attack_type(UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_type);

  engine::Signal<UnitConstant::ATTACK_BIG_TYPE_ENUM::Value> pressed_custom_sign;

 protected:
  void _emit_option() override;
};

// The kite switch and the crew switch: they report the option itself.
class SwitchKiteButton : public TwoOptionSwitch {
 public:
  SwitchKiteButton(std::string name, const std::string& option1_image, const std::string& option2_image);
  std::string get_class() const override { return "SwitchKiteButton"; }

  engine::Signal<int64_t> pressed_switch_button_sign;

 protected:
  void _emit_option() override;
};

}  // namespace sandtable
