/*
 * Holds the horse table, where the four horses have the same speed and price and differ in name
 * and looks.
 */
#include "game/equipment/equipment_list_horse.h"

#include "game/equipment/catalogue_row.h"

namespace sandtable::EquipmentListHorse {

using catalogue_row::rgb;
using engine::Dictionary;

namespace {
constexpr catalogue_row::SkinFolder horse("horse");
}  // namespace

const Dictionary& HORSE_LIST() {
  // The last three horses share the sprite horse_0002g, and each adds its own color and icon.
  // horse_0001 has a sprite to itself and neither of those keys, so code that shows a horse has to
  // allow for both being missing.
  static const Dictionary table{
    {"horse_0001", Dictionary{
        {"zh_name", "维萨兰白马"}, {"speed", 160}, {"price", 300}, {"texture_path", horse.sprite("horse_0001")},
    }},
    {"horse_0002", Dictionary{
        {"zh_name", "维萨兰浅棕马"}, {"speed", 160}, {"price", 300}, {"texture_path", horse.sprite("horse_0002g")},
        {"surface_path", horse.icon("horse_surface_0002")}, {"color", rgb(0.75, 0.57, 0.45)},
    }},
    {"horse_0003", Dictionary{
        {"zh_name", "维萨兰红棕马"}, {"speed", 160}, {"price", 300}, {"texture_path", horse.sprite("horse_0002g")},
        {"surface_path", horse.icon("horse_surface_0003")}, {"color", rgb(0.51, 0.25, 0.12)},
    }},
    {"horse_0004", Dictionary{
        {"zh_name", "维萨兰黑马"}, {"speed", 160}, {"price", 300}, {"texture_path", horse.sprite("horse_0002g")},
        {"surface_path", horse.icon("horse_surface_0004")}, {"color", rgb(0.2, 0.2, 0.2)},
    }},
  };
  return table;
}

}  // namespace sandtable::EquipmentListHorse
