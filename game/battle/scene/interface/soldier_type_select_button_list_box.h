#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/state/common_constants.h"
#include "game/state/game_config.h"
#include "game/state/unit_constant.h"

namespace engine {
class HBoxContainer;
}

namespace sandtable {

class BigHexagonRotateButton;

// The mobile switches of how a touch is read: the tap's move type, region mode (the next
// touch draws a box) and the time flow. The fight-type filter buttons stay hidden.
class SoldierTypeSelectButtonListBox : public engine::Control {
 public:
  explicit SoldierTypeSelectButtonListBox(CommonConstants::PLATFORM_ENUM::Value platform = GameConfig::PLATFORM);
  std::string get_class() const override { return "SoldierTypeSelectButtonListBox"; }

  UnitConstant::MOVE_TYPE_ENUM::Value get_move_type() const;
  // The default move type, region mode off, normal speed; each announced.
  void reset();
  // Silently.
  void change_region_button(bool is_allow_region);
  void user_setting_hide_move_type_change_button();
  void user_setting_hide_region_button();
  // The pending fight-type filter: always empty, the filter buttons being hidden.
  engine::Array get_select_result_and_clear();

  BigHexagonRotateButton& get_move_type_switch_button() const { return *move_type_switch_button_node; }
  BigHexagonRotateButton& get_region_switch_button() const { return *region_button_node; }
  BigHexagonRotateButton& get_time_slow_button() const { return *time_slow_button_node; }

  engine::Signal<UnitConstant::MOVE_TYPE_ENUM::Value> change_move_type_sign;
  engine::Signal<bool> region_switch_button_node;
  engine::Signal<int64_t> time_change_flow_speed_sign;

 private:
  engine::Array select_result;
  BigHexagonRotateButton* move_type_switch_button_node = nullptr;
  BigHexagonRotateButton* region_button_node = nullptr;
  BigHexagonRotateButton* time_slow_button_node = nullptr;
};

// Shows the tap mode on mobile: move, move and attack, or region.
class MoveTypeLabel : public engine::Control {
 public:
  MoveTypeLabel();
  std::string get_class() const override { return "MoveTypeLabel"; }

  void update_move_type(UnitConstant::MOVE_TYPE_ENUM::Value new_move_type);
  void update_region(bool region);
  // The tag shown: "Move", "MoveAttack" or "Region".
  std::string get_shown_tag() const;

  UnitConstant::MOVE_TYPE_ENUM::Value move_type = UnitConstant::MOVE_TYPE_ENUM::MOVE;
  bool is_region = false;

 private:
  void show_tag(const char* name);
  void show_move_type_tag();

  engine::Control* tag_list_node = nullptr;
};

}  // namespace sandtable
