#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/state/unit_constant.h"

namespace engine {
class TextureButton;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

class SwitchKiteButton;
class SwitchRotateButton;

// The buttons that follow the selection: ranged or melee, the machines' crew, the gate
// attack and the kite switch; beside them the gate open-close and crew-call buttons, whose
// visibility the battle sets.
class SoldierButtonList : public engine::Control {
 public:
  SoldierButtonList();
  std::string get_class() const override { return "SoldierButtonList"; }

  void show_or_hide_button(bool show_switch_remote_melee_button, bool show_switch_kite_button,
                           bool show_switch_need_worker_button, bool show_attack_door_button);
  void switch_remote_melee(UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_type);

  SwitchRotateButton& get_switch_remote_melee_button() const { return *switch_remote_melee_button_node; }
  SwitchKiteButton& get_switch_kite_button() const { return *switch_kite_button_node; }
  SwitchKiteButton& get_switch_need_worker_button() const { return *switch_need_worker_button_node; }
  engine::TextureButton& get_attack_door_button() const { return *attack_door_button_node; }
  engine::TextureButton& get_open_or_close_door_button() const { return *open_or_close_door_button_node; }
  engine::TextureButton& get_machine_need_worker_button() const { return *machine_need_worker_button_node; }

  engine::Signal<UnitConstant::ATTACK_BIG_TYPE_ENUM::Value> pressed_switch_rotate_button_sign;
  // The kite switch's option 1 forbids kiting, option 2 allows it.
  engine::Signal<UnitConstant::UNIT_KITE_STATUS_ENUM::Value> pressed_switch_kite_button_sign;
  engine::Signal<> open_or_close_wall_door;
  engine::Signal<> attack_wall_door;
  engine::Signal<> machine_need_worker;
  // 1 no crew wanted, 2 crew wanted.
  engine::Signal<int64_t> pressed_switch_need_worker_button_sign;

 private:
  void on_kite_switch(int64_t option);

  engine::VBoxContainer* box_node = nullptr;
  engine::TextureButton* attack_door_button_node = nullptr;
  SwitchKiteButton* switch_need_worker_button_node = nullptr;
  SwitchKiteButton* switch_kite_button_node = nullptr;
  SwitchRotateButton* switch_remote_melee_button_node = nullptr;
  engine::TextureButton* open_or_close_door_button_node = nullptr;
  engine::TextureButton* machine_need_worker_button_node = nullptr;
};

}  // namespace sandtable
