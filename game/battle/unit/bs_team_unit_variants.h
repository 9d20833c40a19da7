/*
 * Declares the three concrete sides of BSTeamUnit. Each has its own scene path and overrides how
 * its data is loaded, how it connects to the battle scene and what it signals when a task
 * finishes. The player's variant goes further: it also overrides the hurt hook and the shortcut
 * lookup, and adds a signal of its own.
 */
#pragma once

#include <string>

#include "game/battle/unit/bs_team_unit.h"

namespace sandtable {

// A unit of the player's own team: reports its heroes' hit points and its control group.
class BSTeamUnitPlayer : public BSTeamUnit {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/BSTeamUnitPlayer";

  BSTeamUnitPlayer();
  std::string get_class() const override { return "BSTeamUnitPlayer"; }

  // A default argument is taken from the static type at the call, not from the override that runs,
  // so this false has to stay the same in all the variants and the base.
  bool init_data_overwrite(engine::Dictionary data_json, bool is_horse_down = false) override;
  void connect_sign_to_battle_scene(BattleSceneNode& battle_scene) override;
  void _hero_hurt(const engine::String& hero_uid, double current_hp) override;

  // The argument types follow _hero_hurt: the hero's uid, then a hit point value as a double.
  engine::Signal<engine::String, double> hero_hurt_sign2;

 protected:
  void _task_finish_sign() override;
  int64_t _get_shortcut() const override;
};

class BSTeamUnitEnemy : public BSTeamUnit {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/BSTeamUnitEnemy";

  BSTeamUnitEnemy();
  std::string get_class() const override { return "BSTeamUnitEnemy"; }

  bool init_data_overwrite(engine::Dictionary data_json, bool is_horse_down = false) override;
  void connect_sign_to_battle_scene(BattleSceneNode& battle_scene) override;

 protected:
  void _task_finish_sign() override;
};

class BSTeamUnitTeammate : public BSTeamUnit {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/BSTeamUnitTeammate";

  BSTeamUnitTeammate();
  std::string get_class() const override { return "BSTeamUnitTeammate"; }

  bool init_data_overwrite(engine::Dictionary data_json, bool is_horse_down = false) override;
  void connect_sign_to_battle_scene(BattleSceneNode& battle_scene) override;

 protected:
  void _task_finish_sign() override;
};

// Enters the three unit scenes and the hurt box into the scene library; once.
void register_battle_unit_scenes();

}  // namespace sandtable
