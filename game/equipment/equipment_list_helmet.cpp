/*
 * Holds the helmet table, built on the first call and shared by all callers afterwards; the
 * equipment catalogue looks rows up in it by uid. Protection is given by crit_def alone, from 15
 * to 80, and there is no def key as there is on body armour. Icon, colour and description are
 * present only on some rows, so a reader has to allow for their absence.
 */
#include "game/equipment/equipment_list_helmet.h"

#include "game/equipment/catalogue_row.h"

namespace sandtable::EquipmentListHelmet {

using catalogue_row::rgb;
using engine::Dictionary;

namespace {
// Sprites resolve directly below the helmet folder and icons below its surface subfolder:
// icon("helmet_surface_0001") gives resource/human/skin/helmet/surface/helmet_surface_0001.png.
constexpr catalogue_row::SkinFolder helmet("helmet");
}  // namespace

// The uid is the one sure way to tell helmets apart. Five rows, helmet_0011 to helmet_0015, share
// the same zh_name with the same crit_def, weight and price, and differ in their pictures.
// Pictures repeat too: helmet_0011 is drawn as helmet_0003 but has crit_def 20 instead of 70.
const Dictionary& HELMET_LIST() {
  // Six hoods share the sprite helmet_0005g and differ by color. Each of those colours also
  // appears on a leather or linen armour: helmet_0010 and armour_0011 both use 0.4, 0.5, 0.58, so
  // a change on one side alone would end the match. A color can also go with a sprite that has no
  // g in its name: helmet_0013 has one, while helmet_0016 draws the same sprite without it.
  // helmet_000502, helmet_000503 and helmet_0015 have no surface_path.
  static const Dictionary table{
    {"helmet_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "灰铁帽"}, {"crit_def", 60}, {"weight", 5.0}, {"price", 6000},
        {"texture_path", helmet.sprite("helmet_0001")}, {"surface_path", helmet.icon("helmet_surface_0001")},
    }},
    {"helmet_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "竖条纹铁帽"}, {"crit_def", 40}, {"weight", 5.0}, {"price", 2000},
        {"texture_path", helmet.sprite("helmet_0002")}, {"surface_path", helmet.icon("helmet_surface_0002")},
    }},
    {"helmet_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "玄铁飞翼帽"}, {"crit_def", 70}, {"weight", 10.0}, {"price", 10000},
        {"texture_path", helmet.sprite("helmet_0003")}, {"surface_path", helmet.icon("helmet_surface_0003")},
    }},
    {"helmet_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝战斗女仆头巾"}, {"crit_def", 30}, {"weight", 1.0}, {"price", 5000},
        {"texture_path", helmet.sprite("helmet_0004")}, {"surface_path", helmet.icon("helmet_surface_0004")},
    }},
    {"helmet_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "深色牛皮兜帽"}, {"crit_def", 20}, {"weight", 1.0}, {"price", 500},
        {"texture_path", helmet.sprite("helmet_0005g")}, {"surface_path", helmet.icon("helmet_surface_0005")},
        {"color", rgb(0.50, 0.43, 0.41)},
    }},
    {"helmet_000502", Dictionary{
        {"en_name", ""}, {"zh_name", "浅棕色兜帽"}, {"crit_def", 20}, {"weight", 1.0}, {"price", 500},
        {"texture_path", helmet.sprite("helmet_0005g")}, {"color", rgb(0.65, 0.43, 0.36)},
    }},
    {"helmet_000503", Dictionary{
        {"en_name", ""}, {"zh_name", "浅色兜帽"}, {"crit_def", 20}, {"weight", 1.0}, {"price", 500},
        {"texture_path", helmet.sprite("helmet_0005g")}, {"color", rgb(0.82, 0.78, 0.71)},
    }},
    {"helmet_0006", Dictionary{
        {"en_name", ""}, {"zh_name", "蓝色牛皮兜帽"}, {"crit_def", 20}, {"weight", 1.0}, {"price", 500},
        {"texture_path", helmet.sprite("helmet_0005g")}, {"surface_path", helmet.icon("helmet_surface_0006")},
        {"color", rgb(0.57, 0.67, 0.70)},
    }},
    {"helmet_0007", Dictionary{
        {"en_name", ""}, {"zh_name", "蓝色皮帽"}, {"crit_def", 15}, {"weight", 1.0}, {"price", 800},
        {"texture_path", helmet.sprite("helmet_0006g")}, {"surface_path", helmet.icon("helmet_surface_0007")},
        {"color", rgb(0.57, 0.67, 0.70)},
    }},
    {"helmet_0008", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼骑兵头盔"}, {"crit_def", 80}, {"weight", 10.0}, {"price", 15000},
        {"texture_path", helmet.sprite("helmet_0008")}, {"surface_path", helmet.icon("helmet_surface_0008")},
    }},
    {"helmet_0009", Dictionary{
        {"en_name", ""}, {"zh_name", "深色兜帽"}, {"crit_def", 20}, {"weight", 1.0}, {"price", 500},
        {"texture_path", helmet.sprite("helmet_0005g")}, {"surface_path", helmet.icon("helmet_surface_0009")},
        {"color", rgb(0.4, 0.4, 0.4)},
    }},
    {"helmet_0010", Dictionary{
        {"en_name", ""}, {"zh_name", "深蓝色兜帽"}, {"crit_def", 20}, {"weight", 1.0}, {"price", 500},
        {"texture_path", helmet.sprite("helmet_0005g")}, {"surface_path", helmet.icon("helmet_surface_0007")},
        {"color", rgb(0.4, 0.5, 0.58)},
    }},
    {"helmet_0011", Dictionary{
        {"en_name", ""}, {"zh_name", "头盔"}, {"crit_def", 20}, {"weight", 5.0}, {"price", 100},
        {"texture_path", helmet.sprite("helmet_0003")}, {"surface_path", helmet.icon("helmet_surface_0003")},
    }},
    {"helmet_0012", Dictionary{
        {"en_name", ""}, {"zh_name", "头盔"}, {"crit_def", 20}, {"weight", 5.0}, {"price", 100},
        {"texture_path", helmet.sprite("helmet_0012")}, {"surface_path", helmet.icon("helmet_surface_0012")},
    }},
    {"helmet_0013", Dictionary{
        {"en_name", ""}, {"zh_name", "头盔"}, {"crit_def", 20}, {"weight", 5.0}, {"price", 100},
        {"texture_path", helmet.sprite("helmet_0013")}, {"surface_path", helmet.icon("helmet_surface_0013")},
        {"color", rgb(0.75, 0.75, 0.75)},
    }},
    {"helmet_0014", Dictionary{
        {"en_name", ""}, {"zh_name", "头盔"}, {"crit_def", 20}, {"weight", 5.0}, {"price", 100},
        {"texture_path", helmet.sprite("helmet_0014")}, {"surface_path", helmet.icon("helmet_surface_0014")},
    }},
    {"helmet_0015", Dictionary{
        {"en_name", ""}, {"zh_name", "头盔"}, {"crit_def", 20}, {"weight", 5.0}, {"price", 100},
        {"texture_path", helmet.sprite("helmet_0015")},
    }},
    {"helmet_0016", Dictionary{
        {"en_name", ""}, {"zh_name", "弓箭手头盔"}, {"crit_def", 20}, {"weight", 5.0}, {"price", 100},
        {"texture_path", helmet.sprite("helmet_0013")}, {"surface_path", helmet.icon("helmet_surface_0013")},
    }},
    {"helmet_0017", Dictionary{
        {"en_name", ""}, {"zh_name", "骑士角盔"}, {"crit_def", 30}, {"weight", 10.0}, {"price", 300},
        {"texture_path", helmet.sprite("helmet_0016")}, {"surface_path", helmet.icon("helmet_surface_0017")},
    }},
    {"helmet_0018", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝战斗女仆头巾"}, {"crit_def", 40}, {"weight", 5.0}, {"price", 600},
        {"texture_path", helmet.sprite("helmet_0004")}, {"surface_path", helmet.icon("helmet_surface_0004")},
        {"description", "这东西, 也有防御力?"},
    }},
    {"helmet_0019", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼骑兵头盔"}, {"crit_def", 45}, {"weight", 10.0}, {"price", 800},
        {"texture_path", helmet.sprite("helmet_0008")}, {"surface_path", helmet.icon("helmet_surface_0008")},
        {"description", "为什么翅膀不能做在头盔上?"},
    }},
  };
  // The reference leads to the one static table, so a row found through it remains valid until the
  // program ends. Callers get no copy of their own, and a change to a row would show everywhere.
  return table;
}

}  // namespace sandtable::EquipmentListHelmet
