#pragma once

#include <array>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/render/line2d.h"
#include "engine/ui/control.h"
#include "game/ui/click_sound_buttons.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace engine {
class HBoxContainer;
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

class TagAvatar;

// A line of the upgrade tree, placed by global points.
class SoldierBoxConnectLine : public engine::Line2D {
 public:
  SoldierBoxConnectLine();
  std::string get_class() const override { return "SoldierBoxConnectLine"; }

  void draw_by_global_position_list(const std::vector<engine::Vector2>& points);
};

// One soldier kind of the upgrade tree: figure, name, weapon kinds, star and money.
class SoldierBox : public Button {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/interface/SoldierBox";
  static constexpr engine::Vector2 SIZE{96.0, 92.0};
  static constexpr double LINE_WIDTH = 4.0;
  static constexpr double LINE_HOVER_WIDTH = 8.0;

  SoldierBox();
  std::string get_class() const override { return "SoldierBox"; }

  void _ready() override;

  void init_data(const engine::String& soldier_uid);
  // The price of becoming this kind from one worth the given money; never below 0.
  void set_upgrade_money(int64_t origin_soldier_money);
  void set_upgrade_count(int64_t count);
  void init_line(engine::Vector2 centre_global_position, const SoldierBox& origin);
  // Disabling also gives the line back its look at rest.
  void set_disabled(bool disabled);

  int64_t get_upgrade_money() const { return upgrade_money; }
  const engine::String& get_soldier_uid() const { return soldier_uid; }
  int64_t get_money_spend() const { return money_spend; }
  engine::Vector2 get_top_point_global_position() const;
  engine::Vector2 get_bottom_point_global_position() const;
  SoldierBoxConnectLine* get_line() const { return soldier_box_connect_line_node; }

  virtual void _on_SoldierBox_pressed() { choose_upgrade_box_sign.emit(this); }

  engine::String soldier_uid;
  UnitAttributeValuesUtils::ValuesPtr values;
  int64_t money_spend = 0;
  int64_t upgrade_money = 0;
  engine::Color line_default_color;

  engine::Signal<SoldierBox*> choose_upgrade_box_sign;

 private:
  void highlight_line(bool highlighted);

  TagAvatar* tag_avatar_node = nullptr;
  engine::Label* name_node = nullptr;
  std::array<engine::TextureRect*, 3> weapon_nodes{};
  engine::Label* star_node = nullptr;
  engine::TextureRect* upgrade_count_icon_node = nullptr;
  engine::Label* upgrade_count_node = nullptr;
  engine::Control* money_box_node = nullptr;
  engine::Label* money_node = nullptr;
  engine::Control* line_top_point_node = nullptr;
  engine::Control* line_bottom_point_node = nullptr;
  SoldierBoxConnectLine* soldier_box_connect_line_node = nullptr;
};

// One soldier kind joined to the kinds it can become; each press on a target upgrades one
// soldier of the kind and charges its price.
class SoldierUpgradeInterface : public engine::Control {
 public:
  static constexpr const char* NO_SOLDIER_LEFT = "没有可升级的士兵";

  SoldierUpgradeInterface();
  std::string get_class() const override { return "SoldierUpgradeInterface"; }

  void _ready() override;

  // The indexes name records of `team_data` (the player's team when none is given).
  void init_data(const engine::String& soldier_uid, const engine::Array& team_index_list,
                 std::optional<engine::Array> team_data = std::nullopt);
  void open_menu() { set_visible(true); }
  void close_menu();
  void _on_CloseButton_pressed();

  SoldierBox* get_origin_box() const { return origin_soldier_box_node.get(); }
  const std::vector<SoldierBox*>& get_target_boxes() const { return target_boxes_; }
  const engine::Label& get_description() const { return *description_node; }
  const engine::Label& get_money_label() const { return *money_node; }

  engine::String origin_soldier_uid;
  engine::Array team_index_list;
  engine::Ref<SoldierBox> origin_soldier_box_node;
  engine::String defalut_description;
  engine::Color defalut_description_color;

  engine::Signal<engine::String, engine::String, int64_t> soldier_upgrade_sign;

 private:
  void on_target_chosen(SoldierBox* box);
  void show_none_left();
  void show_money();
  void free_boxes();

  engine::Array team_data_;
  std::vector<SoldierBox*> target_boxes_;
  engine::HBoxContainer* origin_soldier_box_list_node = nullptr;
  engine::HBoxContainer* upgrade_soldier_box_list_node = nullptr;
  engine::Control* line_center_point_node = nullptr;
  engine::Label* description_node = nullptr;
  engine::Label* money_node = nullptr;
};

}  // namespace sandtable
