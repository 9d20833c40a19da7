#pragma once

#include <string>
#include <vector>

#include "engine/render/node2d.h"

namespace sandtable {

class BattleSidesNode;
class WSTeamNode;

// The order that a side not steered by the player gets at the start of a battle: every unit
// of its teams charges. A child of the battle scene, which it takes as its battle scene.
class SoldierControlStript : public engine::Node2D {
 public:
  explicit SoldierControlStript(std::string name);
  std::string get_class() const override { return "SoldierControlStript"; }

  void _enter_tree() override;
  // Charges every battle unit of those world teams, team by team in order.
  void all_charge(const std::vector<const WSTeamNode*>& ws_team_node_list);
  virtual void charge_overwrite() = 0;

  BattleSidesNode* battle_scene_node = nullptr;
};

class EnemyControlStript : public SoldierControlStript {
 public:
  EnemyControlStript() : SoldierControlStript("EnemyControlStript") {}
  std::string get_class() const override { return "EnemyControlStript"; }
  void charge_overwrite() override;
};

class TeammateControlStript : public SoldierControlStript {
 public:
  TeammateControlStript() : SoldierControlStript("TeammateControlStript") {}
  std::string get_class() const override { return "TeammateControlStript"; }
  void charge_overwrite() override;
};

}  // namespace sandtable
