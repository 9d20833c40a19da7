#pragma once

#include "engine/ui/control.h"
#include "game/menu/unit_detail_target.h"
#include "game/world/world_screens.h"

namespace sandtable {

class Button;
class CharacterAndValuesInterface;
class HeroUpgradeInterface;
class SkillLearnInterface;
class SoldierUpgradeInterface;
class TeamMenuIdleInterface;
class TeamMenuMyTeam;
class WorldScene;
class WSTeamUnit;

// The player's team on the world map: the team list, the unit preview, the idle units and the
// pages for upgrades, attribute points and skills. The world stands still while it is open.
class TeamMenu : public engine::Control, public UnitDetailTarget, public TeamMenuScreen {
 public:
  TeamMenu();
  std::string get_class() const override { return "TeamMenu"; }

  void _ready() override;

  void show_menu(WSTeamUnit* team) override;
  virtual void hide_menu();
  bool is_show() const { return is_visible(); }
  void refresh_character_detail(UnitAttributeValuesUtils::ValuesPtr values, int64_t hp_percent, int64_t count) override;

  virtual void _on_CloseButton_pressed() { hide_menu(); }
  void _on_TeamMenuMyTeam_soldier_upgrade_page_open(const engine::String& soldier_uid, const engine::Array& team_indexes);
  void _on_SoldierUpgradeInterface_soldier_upgrade_sign(const engine::String& former_soldier_uid,
                                                        const engine::String& new_soldier_uid, int64_t team_index);
  void _on_TeamMenuMyTeam_hero_upgrade_page_open(const engine::Dictionary& hero_row);
  void _on_HeroUpgradeInterface_point_save_sign();
  void _on_TeamMenuMyTeam_learn_skill_page_open_sign(const engine::Array& hero_json_list, const engine::String& hero_uid);
  void _on_SkillLearnInterface_skill_learn_interface_close_sign();
  // Moves the selected idle row's units to the end of the team.
  void _on_JoinTeamButton_pressed();

  WorldScene* world_scene_node = nullptr;
  TeamMenuMyTeam* team_menu_my_team_node = nullptr;
  CharacterAndValuesInterface* character_and_values_interface_node = nullptr;
  TeamMenuIdleInterface* team_menu_idle_interface_node = nullptr;
  SoldierUpgradeInterface* soldier_upgrade_interface_node = nullptr;
  HeroUpgradeInterface* hero_upgrade_interface_node = nullptr;
  SkillLearnInterface* skill_learn_interface_node = nullptr;

 protected:
  void _init_data(WSTeamUnit* team);
  virtual void _ready_do_something() {}

 private:
  void on_idle_row_selected();
  void on_team_row_selected();

  engine::Ref<WSTeamUnit> team_node_;
  Button* join_team_button_node = nullptr;
};

}  // namespace sandtable
