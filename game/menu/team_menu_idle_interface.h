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
class VBoxContainer;
}

namespace sandtable {

class TeamMenuSoldierItem;
class UnitDetailTarget;

// Rows of units outside the listed team, one per hero and per soldier kind, in the order they
// first appear. It never selects a row on its own.
class TeamMenuIdleInterface : public engine::Control {
 public:
  TeamMenuIdleInterface();
  std::string get_class() const override { return "TeamMenuIdleInterface"; }

  void set_detail_target(UnitDetailTarget* target) { detail_target_ = target; }

  void init_data(engine::Array records, bool keep_selection = false);
  void clear_data();
  void select_first_node();
  void select_node(TeamMenuSoldierItem* row);
  void unselect();
  TeamMenuSoldierItem* get_selected_node() const { return selected_node.get(); }
  // The records join the list without a team number or a control group.
  void add(const engine::Array& records);

  const std::vector<TeamMenuSoldierItem*>& get_rows() const { return rows_->shown(); }

  engine::Array idle_team_data;
  engine::Array team_data_format;
  engine::Dictionary soldier_uid_index_dic;
  engine::Ref<TeamMenuSoldierItem> selected_node;
  engine::Dictionary selected_node_json;

  engine::Signal<> select_other_team_soldier_sign;

 private:
  bool matches_remembered(const engine::Dictionary& row_record) const;

  UnitDetailTarget* detail_target_ = nullptr;
  std::optional<TeamRowPool> rows_;
  SoldierRowValues row_values_;
  engine::VBoxContainer* rows_node = nullptr;
};

}  // namespace sandtable
