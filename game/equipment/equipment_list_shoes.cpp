/*
 * Supplies the catalogue rows for shoes as one table, built on the first call of SHOES_LIST and
 * then handed out by reference. A row holds base values: WeaponUtils deep-copies it, settles its
 * colour and scales `def` and `price` by quality, while `weight` is not among the scaled fields of
 * this kind. With the price multiplier 0.2, for example, a base price of 4000 comes to 800.
 */
#include "game/equipment/equipment_list_shoes.h"

#include "game/equipment/catalogue_row.h"

namespace sandtable::EquipmentListShoes {

using catalogue_row::rgb;
using engine::Dictionary;

namespace {
// Every picture path in the table is made through this one object, so the rows name only the
// picture.
constexpr catalogue_row::SkinFolder shoes("shoes");
}  // namespace

// The same table is returned to each caller, so code that needs to alter a row must copy it first,
// as get_weapon_json does with duplicate(true).
const Dictionary& SHOES_LIST() {
  // Several rows share one sprite and differ by tint: shoes_0004 to shoes_0007 draw shoes_0004g,
  // each with its own `color`. That colour beats one stored in the equipment record; a row without
  // `color` takes the record's. Pictures may also be reused whole, as shoes_0009 does with those
  // of shoes_0003, so a picture name does not identify an item.
  static const Dictionary table{
    {"shoes_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "高筒灰铁靴"}, {"def", 30}, {"weight", 8.0}, {"price", 10000},
        {"texture_path", shoes.sprite("shoes_0001")}, {"surface_path", shoes.icon("shoes_surface_0001")},
    }},
    {"shoes_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "黑铁靴"}, {"def", 20}, {"weight", 5.0}, {"price", 4000},
        {"texture_path", shoes.sprite("shoes_0002")}, {"surface_path", shoes.icon("shoes_surface_0002")},
    }},
    {"shoes_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "灰色爱丽丝战斗女仆鞋"}, {"def", 20}, {"weight", 5.0}, {"price", 4000},
        {"texture_path", shoes.sprite("shoes_0003")}, {"surface_path", shoes.icon("shoes_surface_0003")},
    }},
    {"shoes_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "棕色村民鞋"}, {"def", 5}, {"weight", 1.0}, {"price", 30},
        {"texture_path", shoes.sprite("shoes_0004g")}, {"surface_path", shoes.icon("shoes_surface_0004")},
        {"color", rgb(0.71, 0.62, 0.62)},
    }},
    {"shoes_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "浅色村民鞋"}, {"def", 5}, {"weight", 1.0}, {"price", 200},
        {"texture_path", shoes.sprite("shoes_0004g")}, {"surface_path", shoes.icon("shoes_surface_0005")},
        {"color", rgb(0.82, 0.78, 0.71)},
    }},
    {"shoes_0006", Dictionary{
        {"en_name", ""}, {"zh_name", "深色牛皮靴"}, {"def", 10}, {"weight", 1.0}, {"price", 100},
        {"texture_path", shoes.sprite("shoes_0004g")}, {"surface_path", shoes.icon("shoes_surface_0006")},
        {"color", rgb(0.50, 0.43, 0.41)},
    }},
    {"shoes_0007", Dictionary{
        {"en_name", ""}, {"zh_name", "蓝色牛皮靴"}, {"def", 10}, {"weight", 1.0}, {"price", 400},
        {"texture_path", shoes.sprite("shoes_0004g")}, {"surface_path", shoes.icon("shoes_surface_0007")},
        {"color", rgb(0.30, 0.42, 0.44)},
    }},
    {"shoes_0008", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼骑兵金色靴"}, {"def", 40}, {"weight", 10.0}, {"price", 20000},
        {"texture_path", shoes.sprite("shoes_0005g")}, {"surface_path", shoes.icon("shoes_surface_0008")},
        {"color", rgb(0.84, 0.76, 0.45)},
    }},
    {"shoes_0009", Dictionary{
        {"en_name", ""}, {"zh_name", "灰色爱丽丝战斗女仆鞋"}, {"def", 30}, {"weight", 1.0}, {"price", 1000},
        {"texture_path", shoes.sprite("shoes_0003")}, {"surface_path", shoes.icon("shoes_surface_0003")},
    }},
    {"shoes_0010", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼骑兵金色靴"}, {"def", 40}, {"weight", 3.0}, {"price", 2000},
        {"texture_path", shoes.sprite("shoes_0005g")}, {"surface_path", shoes.icon("shoes_surface_0008")},
    }},
    {"shoes_0011", Dictionary{
        {"en_name", ""}, {"zh_name", "板甲鞋"}, {"def", 30}, {"weight", 5.0}, {"price", 1000},
        {"surface_path", shoes.icon("shoes_surface_0011")},
    }},
  };
  return table;
}

}  // namespace sandtable::EquipmentListShoes
