#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/menu/menu_parts.h"
#include "game/menu/soldier_row_values.h"
#include "game/ui/select_buttons.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace engine {
class Control;
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

class TagAvatar;

// One row of a team list: a hero, or every unit of one soldier kind in the list.
class TeamMenuSoldierItem : public ButtonSelect {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/menu/TeamMenuSoldierItem";
  static constexpr engine::Vector2 SIZE{200.0, 40.0};
  static constexpr engine::Color HERO_TAG_COLOR{0.76, 0.32, 0.92, 1.0};
  static constexpr engine::Color SOLDIER_TAG_COLOR{0.8, 0.8, 0.8, 1.0};

  TeamMenuSoldierItem();
  std::string get_class() const override { return "TeamMenuSoldierItem"; }

  // Each init shows only what it is given, so a row may be filled again for another unit.
  // A record holding at least `unit_type` and `hero_uid`; the hero registry completes it.
  void init_hero_data(const engine::Dictionary& record);
  // The kind's unit records in team order, at least one; the values come from the list's table.
  void init_soldier_data(const engine::Array& records, SoldierRowValues& known_values);
  void update_shortcut(int64_t number);

  int64_t get_shortcut_num() const { return shortcut_num; }
  const engine::Dictionary& get_json() const { return json; }
  const UnitAttributeValuesUtils::ValuesPtr& get_values() const { return values; }
  int64_t get_count() const { return count; }
  int64_t get_hp_percent() const { return hp_percent; }
  engine::String get_soldier_uid() const;
  engine::String get_uid() const;
  UnitConstant::UNIT_TYPE_ENUM::Value get_unit_type() const;
  const engine::Array& get_allow_upgrade_team_data_index_list() const { return allow_upgrade_team_data_index_list; }
  int64_t get_allow_upgrade_soldier_count() const { return allow_upgrade_team_data_index_list.size(); }
  int64_t get_player_unallocated_attribute_point() const { return player_unallocated_attribute_point; }

  // "?" stands for no group.
  static std::string shortcut_text(int64_t number);

  engine::Signal<TeamMenuSoldierItem*> choose_soldier_sign;

 protected:
  void _handle_select_follow_up() override { choose_soldier_sign.emit(this); }

 private:
  void show_common(engine::Color tag_color);
  void clear_shown();
  void drop_figure();

  UnitAttributeValuesUtils::ValuesPtr values;
  // Held, not only compared, so a new unit's values never share the address of the drawn ones.
  UnitAttributeValuesUtils::ValuesPtr figure_values_;
  engine::Dictionary json;
  int64_t count = 1;
  int64_t hp_percent = -1;
  engine::Array allow_upgrade_team_data_index_list;
  int64_t player_unallocated_attribute_point = 0;
  int64_t shortcut_num = 0;

  TagAvatar* tag_avatar_node = nullptr;
  engine::Label* name_node = nullptr;
  engine::Control* hero_info_node = nullptr;
  engine::Label* hero_hp_node = nullptr;
  engine::Label* level_node = nullptr;
  engine::Control* soldier_info_node = nullptr;
  engine::Label* soldier_hp_node = nullptr;
  engine::Label* living_count_node = nullptr;
  engine::Label* star_node = nullptr;
  engine::Label* injured_count_node = nullptr;
  engine::TextureRect* plus_icon_node = nullptr;
  engine::TextureRect* soldier_hero_tag_node = nullptr;
  MenuParts::Marker allow_upgrade_icon_;
  MenuParts::Marker injury_icon_;
  engine::Label* organize_num_node = nullptr;
};

}  // namespace sandtable
