/*
 * Hands out list rows in box order, reusing hidden ones before building more; a build calls
 * put_away once and then take for each row.
 */
#include "game/menu/team_row_pool.h"

#include <utility>

#include "engine/ui/control.h"
#include "game/menu/team_menu_soldier_item.h"

namespace sandtable {

TeamRowPool::TeamRowPool(engine::Control& box, std::function<void(TeamMenuSoldierItem&)> on_built)
    : box_(box), on_built_(std::move(on_built)) {}

void TeamRowPool::put_away() {
  for (TeamMenuSoldierItem* row : rows_) {
    row->unselect();
    row->set_visible(false);
  }
  rows_.clear();
}

TeamMenuSoldierItem& TeamRowPool::take() {
  // The number shown is also the index of the next kept row: with three built and one shown, this
  // hands out built_[1].
  if (rows_.size() < built_.size()) {
    TeamMenuSoldierItem* row = built_[rows_.size()];
    row->set_visible(true);
    rows_.push_back(row);
    return *row;
  }
  auto* row = box_.create_child<TeamMenuSoldierItem>();
  on_built_(*row);
  built_.push_back(row);
  rows_.push_back(row);
  return *row;
}

}  // namespace sandtable
