/*
 * Holds the body armour table, built in one piece on the first call and shared by all callers
 * afterwards. The equipment catalogue reaches it through a pointer to ARMOUR_LIST and looks rows
 * up by uid. Each row gives a name, two defence values, weight, price and a sprite path; the icon,
 * colour and description are there only for some rows, so code that reads them has to allow for a
 * missing key.
 */
#include "game/equipment/equipment_list_armour.h"

#include "game/equipment/catalogue_row.h"

namespace sandtable::EquipmentListArmour {

using catalogue_row::rgb;
using engine::Dictionary;

namespace {
// Puts the folder name into each path below. sprite("armour_0001") gives
// resource/human/skin/armour/armour_0001.png, and icon("armour_surface_0001") gives
// resource/human/skin/armour/surface/armour_surface_0001.png.
constexpr catalogue_row::SkinFolder armour("armour");
}  // namespace

// The numbers in a uid and in its picture files are separate. armour_0018 draws the sprite
// armour_0016, while the row armour_0016 draws armour_0003, so a picture cannot be worked out from
// the uid and has to be read from the row.
const Dictionary& ARMOUR_LIST() {
  // Several rows share pictures and differ in their values: armour_0012 looks like armour_0001 but
  // has def 20 instead of 80, and armour_0016 and armour_0017 reuse the pictures of armour_0003
  // and armour_0009 in the same way. The sprites whose names end in g serve more than one row, and
  // each such row brings its own color: armour_0005g stands behind five leather armours.
  // armour_0013 and armour_0015 have no surface_path.
  static const Dictionary table{
    {"armour_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "黑白十字军链甲"}, {"def", 80}, {"crit_def", 10}, {"weight", 25.0}, {"price", 10000},
        {"texture_path", armour.sprite("armour_0001")}, {"surface_path", armour.icon("armour_surface_0001")},
    }},
    {"armour_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "红色异教徒链甲"}, {"def", 50}, {"crit_def", 0}, {"weight", 20.0}, {"price", 2000},
        {"texture_path", armour.sprite("armour_0002")}, {"surface_path", armour.icon("armour_surface_0002")},
    }},
    {"armour_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝战斗女仆链甲"}, {"def", 80}, {"crit_def", 0}, {"weight", 20.0}, {"price", 12000},
        {"texture_path", armour.sprite("armour_0003")}, {"surface_path", armour.icon("armour_surface_0003")},
        {"description", "别看外表是女仆装, 里面嵌套了一件很精致的链甲"},
    }},
    {"armour_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "棕色村民服"}, {"def", 10}, {"crit_def", 0}, {"weight", 2.0}, {"price", 50},
        {"texture_path", armour.sprite("armour_0004g")}, {"surface_path", armour.icon("armour_surface_0004")},
        {"color", rgb(0.73, 0.64, 0.64)},
    }},
    {"armour_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "浅色亚麻服"}, {"def", 10}, {"crit_def", 0}, {"weight", 2.0}, {"price", 250},
        {"texture_path", armour.sprite("armour_0004g")}, {"surface_path", armour.icon("armour_surface_0005")},
        {"color", rgb(0.82, 0.78, 0.71)},
    }},
    {"armour_0006", Dictionary{
        {"en_name", ""}, {"zh_name", "皮甲"}, {"def", 20}, {"crit_def", 0}, {"weight", 3.0}, {"price", 800},
        {"texture_path", armour.sprite("armour_0005g")}, {"surface_path", armour.icon("armour_surface_0006")},
        {"color", rgb(0.50, 0.43, 0.41)},
    }},
    {"armour_0007", Dictionary{
        {"en_name", ""}, {"zh_name", "浅棕色皮甲"}, {"def", 20}, {"crit_def", 0}, {"weight", 3.0}, {"price", 800},
        {"texture_path", armour.sprite("armour_0005g")}, {"surface_path", armour.icon("armour_surface_0007")},
        {"color", rgb(0.65, 0.43, 0.36)},
    }},
    {"armour_0008", Dictionary{
        {"en_name", ""}, {"zh_name", "蓝色皮甲"}, {"def", 15}, {"crit_def", 0}, {"weight", 5.0}, {"price", 300},
        {"texture_path", armour.sprite("armour_0005g")}, {"surface_path", armour.icon("armour_surface_0008")},
        {"color", rgb(0.57, 0.67, 0.70)},
    }},
    {"armour_0009", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼盔甲"}, {"def", 100}, {"crit_def", 20}, {"weight", 30.0}, {"price", 20000},
        {"texture_path", armour.sprite("armour_0009")}, {"surface_path", armour.icon("armour_surface_0009")},
    }},
    {"armour_0010", Dictionary{
        {"en_name", ""}, {"zh_name", "深色皮甲"}, {"def", 15}, {"crit_def", 0}, {"weight", 5.0}, {"price", 300},
        {"texture_path", armour.sprite("armour_0005g")}, {"surface_path", armour.icon("armour_surface_0010")},
        {"color", rgb(0.4, 0.4, 0.4)},
    }},
    {"armour_0011", Dictionary{
        {"en_name", ""}, {"zh_name", "深蓝色皮甲"}, {"def", 20}, {"crit_def", 0}, {"weight", 3.0}, {"price", 800},
        {"texture_path", armour.sprite("armour_0005g")}, {"surface_path", armour.icon("armour_surface_0008")},
        {"color", rgb(0.4, 0.5, 0.58)},
    }},
    {"armour_0012", Dictionary{
        {"en_name", ""}, {"zh_name", "骑兵盔甲"}, {"def", 20}, {"crit_def", 0}, {"weight", 15.0}, {"price", 300},
        {"texture_path", armour.sprite("armour_0001")}, {"surface_path", armour.icon("armour_surface_0001")},
    }},
    {"armour_0013", Dictionary{
        {"en_name", ""}, {"zh_name", "步兵盔甲"}, {"def", 20}, {"crit_def", 0}, {"weight", 15.0}, {"price", 300},
        {"texture_path", armour.sprite("armour_0013")},
    }},
    {"armour_0014", Dictionary{
        {"en_name", ""}, {"zh_name", "骑兵盔甲"}, {"def", 20}, {"crit_def", 0}, {"weight", 15.0}, {"price", 300},
        {"texture_path", armour.sprite("armour_0014")}, {"surface_path", armour.icon("armour_surface_0014")},
    }},
    {"armour_0015", Dictionary{
        {"en_name", ""}, {"zh_name", "步兵盔甲"}, {"def", 20}, {"crit_def", 0}, {"weight", 15.0}, {"price", 300},
        {"texture_path", armour.sprite("armour_0015")},
    }},
    {"armour_0016", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝战斗女仆链甲"}, {"def", 40}, {"crit_def", 0}, {"weight", 15.0}, {"price", 1000},
        {"texture_path", armour.sprite("armour_0003")}, {"surface_path", armour.icon("armour_surface_0003")},
        {"description", "别看外表是女仆装, 里面嵌套了一件很精致的链甲"},
    }},
    {"armour_0017", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼盔甲"}, {"def", 45}, {"crit_def", 10}, {"weight", 20.0}, {"price", 1500},
        {"texture_path", armour.sprite("armour_0009")}, {"surface_path", armour.icon("armour_surface_0009")},
        {"description", "为伟大的斯瓦罗格翼骑兵定制的盔甲"},
    }},
    {"armour_0018", Dictionary{
        {"en_name", ""}, {"zh_name", "板甲"}, {"def", 30}, {"crit_def", 5}, {"weight", 20.0}, {"price", 800},
        {"texture_path", armour.sprite("armour_0016")}, {"surface_path", armour.icon("armour_surface_0018")},
    }},
  };
  // find_row hands out pointers into this table. They stay valid because the table is static and
  // is returned by reference, not copied.
  return table;
}

}  // namespace sandtable::EquipmentListArmour
