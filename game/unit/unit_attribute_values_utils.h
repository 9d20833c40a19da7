#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/variant.h"
#include "game/unit/bs_team_unit_node.h"
#include "game/unit/unit_attribute_values.h"

// Builds a unit's attribute values from its record, and changes, loses and takes back its
// weapons during a battle.
namespace sandtable::UnitAttributeValuesUtils {

using ValuesPtr = std::shared_ptr<UnitAttributeValues>;

// The values of a unit record: a soldier record or hero item is laid over a copy of its kind's
// row or hero record; a whole hero record (HERO with hero_name) is used and completed in place.
// The record given gains what the computation writes: a soldier its random look, a whole hero
// record its defaults and slot marks. Null, with an error print, for a record without unit
// type, with an unregistered kind or hero, or with a damaged slot or field (a damaged save).
ValuesPtr instance_by_json(engine::Dictionary unit_json);
// A new soldier of that kind at full hit points.
ValuesPtr instance_by_soldier_uid(const engine::String& soldier_uid);
// In order; null where a record has no values.
std::vector<ValuesPtr> get_list_by_json_list(const engine::Array& unit_jsons);
// The record laid over a deep copy of its kind's row or hero record.
std::optional<engine::Dictionary> tranfer_json(const engine::Dictionary& unit_json);
// The maximum hit points of the expanded, completed record.
std::optional<int64_t> get_hp_max_by_json(const engine::Dictionary& unit_json);
// A soldier record without `hair` or `body` gets a random one, suited to its kind's gender,
// written into the record itself so that the soldier keeps its look.
void _handle_defalut_skin(engine::Dictionary unit_json);

// Takes the group of that big type in hand and sets every current weapon value from it.
// Nothing but an error print when the unit has no such group.
void change_and_compute_values(UnitAttributeValues& values, WeaponBigType big_type);
// Takes in hand the first big type of the list that has a group (the one in hand counts);
// false, changing nothing, when none has.
bool change_weapon_by_type_list(UnitAttributeValues& values, const std::vector<WeaponBigType>& big_types);
// The item of that weapon slot is gone for the rest of the battle (broken, out of shots, or a
// great shield set on the ground).
void handle_weapon_break(UnitAttributeValues& values, const engine::String& weapon_num_str);
// A great shield set on the ground returns to its slot with the strength it has left.
void take_back_h_shield(UnitAttributeValues& values, const engine::Dictionary& b_shield_json);

struct ValuesCount {
  // hero_uid of a hero, soldier_uid otherwise.
  engine::String uid;
  // The first values of that kind.
  ValuesPtr values;
  int64_t count = 0;
};
// One entry per kind of unit, in order of first appearance.
std::vector<ValuesCount> get_values_count_dic(const std::vector<ValuesPtr>& values_list);
std::vector<ValuesPtr> get_values_list(const std::vector<const BSTeamUnitNode*>& nodes);
// The team's summed hit points as a whole percentage of their summed maximum; 0 when there is
// no maximum to share.
int64_t get_hp_percent(const engine::Array& team_data);

}  // namespace sandtable::UnitAttributeValuesUtils
