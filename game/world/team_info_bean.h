#pragma once

#include <cstdint>

#include "engine/core/variant.h"

namespace sandtable {

// A world team's summary: its shown name, unit counts by kind and fight type, and the
// fighting capacity of its living units.
struct TeamInfoBean {
  engine::String team_name;
  int64_t unit_living_count = 0;
  int64_t unit_count = 0;
  // Living units by hero or soldier uid: {name, count, unit_detail_type}, in order of first
  // appearance.
  engine::Dictionary soldier_id_count_dic;
  // Living units by fight type: {name, count}.
  engine::Dictionary soldier_type_count_dic;
  int64_t combat_capability = 0;
};

}  // namespace sandtable

namespace sandtable::TeamInfoBeanUtils {

// From the team's unit records and its other info (army identity).
TeamInfoBean get_team_info_bean(const engine::Array& unit_jsons, const engine::Dictionary& other_info);
// Robbers and villagers by their kind, the player's team by its leader.
engine::String get_team_name(const engine::Dictionary& other_info, const engine::String& leader_name);

}  // namespace sandtable::TeamInfoBeanUtils
