#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/variant.h"
#include "game/unit/bs_team_unit_node.h"

// The trophies of a won battle: pieces of the fallen enemies' equipment and of the goods the
// enemy teams carried, each drawn per piece, and a share of the enemies' money.
namespace sandtable::BattleTrophy {

// Ungrouped, each trophy with its own quality; r is the player's team's share of the kills.
engine::Array _get_trophy_goods_list(const std::vector<const BSTeamUnitNode*>& enemy_units,
                                     const std::vector<engine::Array>& enemy_goods_lists, double kill_ratio);
// One draw per piece; each success appends a trophy of one piece with its own item record.
void _handle_drop_goods(engine::Array& result, const engine::Array& goods_list, double chance);
void _handle_trophy_quality(const engine::Array& trophies);
int64_t _get_trophy_money(double money);
// Grouped by item, priced and sorted by price, dearest first.
engine::Array priced_trophies(const engine::Array& trophies);

}  // namespace sandtable::BattleTrophy
