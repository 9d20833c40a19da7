/*
 * Holds the table of foods, whose rows carry an icon, a morale gain and a durability but no sprite
 * for a figure.
 */
#include "game/equipment/equipment_list_food.h"

#include "game/equipment/catalogue_row.h"

namespace sandtable::EquipmentListFood {

using engine::Dictionary;

namespace {
constexpr catalogue_row::SkinFolder food("food");
}  // namespace

const Dictionary& FOOD_LIST() {
  // Bread weighs half as much as wheat and gives twice the morale, 4 against 2, but has durability
  // 30 against 100.
  static const Dictionary table{
    {"food_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "小麦"}, {"weight", 10.0}, {"price", 100},
        {"surface_path", food.icon("food_surface_0001")}, {"morale_plus", 2}, {"durability", 100},
    }},
    {"food_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "面包"}, {"weight", 5.0}, {"price", 200},
        {"surface_path", food.icon("food_surface_0002")}, {"morale_plus", 4}, {"durability", 30},
    }},
  };
  return table;
}

}  // namespace sandtable::EquipmentListFood
