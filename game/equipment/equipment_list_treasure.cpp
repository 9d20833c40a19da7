/*
 * Supplies the treasure rows through one table that is built on the first call and shared
 * afterwards.
 */
#include "game/equipment/equipment_list_treasure.h"

#include "game/equipment/catalogue_row.h"
#include "game/equipment/weapon_constant.h"

namespace sandtable::EquipmentListTreasure {

using engine::Dictionary;

namespace {
constexpr catalogue_row::SkinFolder treasure("treasure");
}  // namespace

const Dictionary& TREASURE_LIST() {
  // A learning key is "skill_learn_" plus the skill field, so the field "skill_medical" finds 0.1
  // here.
  static const Dictionary table{
    {"treasure_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "伟大的医学者: 雷克·沃丝"}, {"weight", 0.0}, {"price", 2000},
        {"surface_path", treasure.icon("treasure_surface_0001")},
        {"quality", WeaponConstant::EQUIPMENT_QUALITY_ENUM::FINE}, {"skill_learn_skill_medical", 0.1},
        {"skill_learn_skill_operation", 0.06},
    }},
  };
  return table;
}

}  // namespace sandtable::EquipmentListTreasure
