#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/menu/soldier_row_values.h"
#include "game/menu/team_row_pool.h"

namespace engine {
class Label;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

class Button;
class ShortcutNumSetBigInterface;
class TeamInfoBox;
class TeamMenuSoldierItem;
class UnitDetailTarget;
struct GroupSkillBean;

// The rows of one team, heroes first, then soldier kinds by star, with the buttons that act on
// the selected row. It works on the team array itself, so what it writes is saved with it.
class TeamMenuMyTeam : public engine::Control {
 public:
  TeamMenuMyTeam();
  std::string get_class() const override { return "TeamMenuMyTeam"; }

  void set_detail_target(UnitDetailTarget* target) { detail_target_ = target; }

  // Returns {spend_money}: what the listed soldiers are worth.
  engine::Dictionary init_data(engine::Array records, bool keep_selection = false);
  void refresh_data() { init_data(team_data, true); }
  void clear_data();
  void select_node(TeamMenuSoldierItem* row);
  void select_node_by_uid(const engine::String& uid);
  void select_first_node();
  void unselect();
  TeamMenuSoldierItem* get_selected_node() const { return selected_node.get(); }
  void show_button_list();
  void hide_button_list();
  void init_team_skill_info(const GroupSkillBean& group_skills);
  // The rows' list may be shorter than the panel, to leave room below it.
  void set_list_height(double height);
  // Screens without a world team have no team skills to show.
  void hide_team_skill_button();
  void reset();
  // Refused, with an error print, unless the record at that index may be upgraded.
  void upgrade_solider(const engine::String& former_soldier_uid, const engine::String& new_soldier_uid,
                       int64_t team_index);
  void update_skill_learn_button_icon();

  void _on_OrganizeButton_pressed();
  void _on_ShortcutNumSetBigInterface_choose_shortcut_sign(const engine::String& key);
  void _on_HeroUpgradeButton_pressed();
  void _on_UpgradeButton_pressed();
  void _on_SkillLearnButton_pressed();
  void _on_ShowTeamSkillButton_pressed();

  const std::vector<TeamMenuSoldierItem*>& get_rows() const { return rows_->shown(); }
  TeamInfoBox* get_team_info_box() const { return team_info_box_node; }
  ShortcutNumSetBigInterface* get_shortcut_picker() const { return shortcut_num_set_big_interface_node; }

  engine::Array team_data;
  engine::Array team_data_format;
  engine::Array hero_json_list;
  engine::Ref<TeamMenuSoldierItem> selected_node;
  engine::Dictionary selected_node_json;
  bool button_list_is_show = false;

  engine::Signal<TeamMenuSoldierItem*> select_soldier_sign;
  engine::Signal<engine::String, engine::Array> soldier_upgrade_page_open;
  engine::Signal<engine::Dictionary> hero_upgrade_page_open;
  engine::Signal<engine::Array, engine::String> learn_skill_page_open_sign;

 private:
  TeamMenuSoldierItem* make_row(const engine::Dictionary& row_record);
  bool matches_remembered(const TeamMenuSoldierItem& row) const;
  void show_organize_number(int64_t number);

  UnitDetailTarget* detail_target_ = nullptr;
  std::optional<TeamRowPool> rows_;
  SoldierRowValues row_values_;
  engine::Control* list_scroll_node = nullptr;
  engine::VBoxContainer* rows_node = nullptr;
  engine::Control* button_column_node = nullptr;
  Button* organize_button_node = nullptr;
  engine::Label* organize_num_node = nullptr;
  engine::Control* show_page_position_node = nullptr;
  Button* hero_upgrade_button_node = nullptr;
  engine::Label* hero_upgrade_count_node = nullptr;
  Button* upgrade_button_node = nullptr;
  Button* skill_learn_button_node = nullptr;
  engine::TextureRect* skill_learn_icon_node = nullptr;
  engine::Label* skill_learn_count_node = nullptr;
  Button* show_team_skill_button_node = nullptr;
  TeamInfoBox* team_info_box_node = nullptr;
  ShortcutNumSetBigInterface* shortcut_num_set_big_interface_node = nullptr;
};

}  // namespace sandtable
