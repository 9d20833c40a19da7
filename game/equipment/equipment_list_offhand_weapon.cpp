/*
 * Keeps the read-only rows for shields in two separate tables, each built on its first call and
 * shared afterwards. The tables use different keys for their block chance, block_prob and
 * b_block_prob, so code that handles both kinds has to know which table a row came from or test
 * for the key. Neither function depends on the other.
 */
#include "game/equipment/equipment_list_offhand_weapon.h"

#include "game/equipment/catalogue_row.h"

namespace sandtable::EquipmentListOffhandWeapon {

using catalogue_row::rgb;
using engine::Dictionary;

namespace {
// Paths for both tables start from this folder name, so it must match the artwork folder exactly.
constexpr catalogue_row::SkinFolder offhand_weapon("offhandWeapon");
}  // namespace

// zh_name repeats between shield_0001 and shield_0002, so only the uid tells them apart. Price
// doesn't follow strength: shield_0005 costs 100 with block_def 150, shield_0004 costs 2000 with
// 120.
const Dictionary& SHIELD_LIST() {
  // texture_equipment_name appears where the sprite name differs from the uid, and repeats the
  // name given to sprite; change the two together. It names a sprite, not a row's look:
  // shield_0008 gives shield_0005, while the row with that uid draws sprite shield_0004. Rows
  // without the key use their own uid as sprite name.
  static const Dictionary table{
    {"shield_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "未知盾牌"}, {"block_prob", 0.4}, {"block_def", 100}, {"e_hp", 800},
        {"weight", 5.0}, {"price", 1000}, {"texture_path", offhand_weapon.sprite("shield_0001")},
        {"surface_path", offhand_weapon.icon("shield_surface_0001")},
    }},
    {"shield_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "未知盾牌"}, {"block_prob", 0.5}, {"block_def", 100}, {"e_hp", 800},
        {"weight", 6.0}, {"price", 2000}, {"texture_path", offhand_weapon.sprite("shield_0002")},
        {"surface_path", offhand_weapon.icon("shield_surface_0002")},
    }},
    {"shield_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "测试盾牌"}, {"block_prob", 0.6}, {"block_def", 120}, {"e_hp", 1000},
        {"weight", 2.0}, {"price", 200}, {"texture_path", offhand_weapon.sprite("shield_0003")},
        {"surface_path", offhand_weapon.icon("shield_surface_0003")},
    }},
    {"shield_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "大圆木盾"}, {"block_prob", 0.6}, {"block_def", 120}, {"e_hp", 1500},
        {"weight", 5.0}, {"price", 2000}, {"texture_path", offhand_weapon.sprite("shield_0004")},
        {"surface_path", offhand_weapon.icon("shield_surface_0004")},
    }},
    {"shield_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "盾牌"}, {"block_prob", 0.6}, {"block_def", 150}, {"e_hp", 1000},
        {"weight", 8.0}, {"price", 100}, {"texture_path", offhand_weapon.sprite("shield_0004")},
        {"surface_path", offhand_weapon.icon("shield_surface_0004")}, {"texture_equipment_name", "shield_0004"},
    }},
    {"shield_0006", Dictionary{
        {"en_name", ""}, {"zh_name", "铁质小圆盾"}, {"block_prob", 0.5}, {"block_def", 200}, {"e_hp", 1500},
        {"weight", 8.0}, {"price", 300}, {"texture_path", offhand_weapon.sprite("shield_0003")},
        {"surface_path", offhand_weapon.icon("shield_surface_0006")}, {"texture_equipment_name", "shield_0003"},
        {"color", rgb(0.47, 0.45, 0.45)},
    }},
    {"shield_0007", Dictionary{
        {"en_name", ""}, {"zh_name", "铁质大盾"}, {"block_prob", 0.6}, {"block_def", 195}, {"e_hp", 1500},
        {"weight", 12.0}, {"price", 800}, {"texture_path", offhand_weapon.sprite("shield_0004")},
        {"surface_path", offhand_weapon.icon("shield_surface_0007")}, {"texture_equipment_name", "shield_0004"},
        {"color", rgb(0.47, 0.45, 0.45)},
    }},
    {"shield_0008", Dictionary{
        {"en_name", ""}, {"zh_name", "皇家风筝盾"}, {"block_prob", 0.7}, {"block_def", 200}, {"e_hp", 1500},
        {"weight", 10.0}, {"price", 1500}, {"texture_path", offhand_weapon.sprite("shield_0005")},
        {"surface_path", offhand_weapon.icon("shield_surface_0008")}, {"texture_equipment_name", "shield_0005"},
    }},
  };
  return table;
}

// These hold far more e_hp than the other shields, 5000 to 8000 against 800 to 1500, and add
// placement_time, 1.0 in each row. Weight is 20.0 until h_shield_0004, which drops to 15.0.
const Dictionary& H_SHIELD_LIST() {
  // Each sprite carries its row's uid, and no row has surface_path or color, so display code must
  // manage with texture_path alone.
  static const Dictionary table{
    {"h_shield_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "巨盾"}, {"b_block_prob", 0.4}, {"block_def", 200}, {"e_hp", 5000},
        {"placement_time", 1.0}, {"weight", 20.0}, {"price", 200},
        {"texture_path", offhand_weapon.sprite("h_shield_0001")},
    }},
    {"h_shield_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "棕木巨盾"}, {"b_block_prob", 0.4}, {"block_def", 230}, {"e_hp", 6000},
        {"placement_time", 1.0}, {"weight", 20.0}, {"price", 500},
        {"texture_path", offhand_weapon.sprite("h_shield_0002")},
    }},
    {"h_shield_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "特制巨盾"}, {"b_block_prob", 0.6}, {"block_def", 230}, {"e_hp", 7000},
        {"placement_time", 1.0}, {"weight", 20.0}, {"price", 1000},
        {"texture_path", offhand_weapon.sprite("h_shield_0003")},
    }},
    {"h_shield_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "皇家骑士巨盾"}, {"b_block_prob", 0.6}, {"block_def", 250}, {"e_hp", 8000},
        {"placement_time", 1.0}, {"weight", 15.0}, {"price", 1500},
        {"texture_path", offhand_weapon.sprite("h_shield_0004")},
    }},
  };
  return table;
}

}  // namespace sandtable::EquipmentListOffhandWeapon
