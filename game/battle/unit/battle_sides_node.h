#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/variant.h"

namespace sandtable {

class BSTeamUnit;
class WSTeamNode;

// What the side-wide orders read of the battle scene: the world teams of each side
// (battle_node_json) and the battle units built for each team (team_id_team_node_list_dic).
class BattleSidesNode {
 public:
  using UnitNodeList = std::vector<engine::Ref<BSTeamUnit>>;

  virtual ~BattleSidesNode() = default;

  // battle_node_json's enemy_node_list and assert_node_list, in record order.
  virtual std::vector<const WSTeamNode*> get_enemy_node_list() const = 0;
  virtual std::vector<const WSTeamNode*> get_assert_node_list() const = 0;
  // The team's entry of team_id_team_node_list_dic; null for a team without one.
  virtual const UnitNodeList* get_team_node_list(const engine::String& team_id) const = 0;
};

}  // namespace sandtable
