/*
 * Holds the table of hair styles, each with a sprite and the genders it suits. Rows have no price,
 * weight or icon, and the colours come from one helper, so a style either offers the full set or
 * has no color_list at all.
 */
#include "game/equipment/equipment_list_hair.h"

#include "game/equipment/catalogue_row.h"
#include "game/state/unit_constant.h"

namespace sandtable::EquipmentListHair {

using catalogue_row::rgb;
using engine::Array;
using engine::Dictionary;
using UnitConstant::GENDER_ENUM::FEMALE;
using UnitConstant::GENDER_ENUM::MALE;

namespace {

constexpr catalogue_row::SkinFolder hair("hair");

// Every coloured style offers the same colours; each row gets a list of its own.
Array hair_colors() {
  // Six of the seven styles call this, so a colour added or changed here reaches all six at once.
  return Array{
      rgb(0.24, 0.24, 0.24), rgb(0.96, 0.93, 0.74), rgb(0.56, 0.56, 0.56), rgb(0.34, 0.29, 0.31),
      rgb(0.83, 0.83, 0.83), rgb(0.57, 0.42, 0.37), rgb(0.36, 0.32, 0.32),
  };
}

}  // namespace

const Dictionary& HAIR_LIST() {
  // gender_list is an array even for a single gender; hair_0007 is the one style that names both.
  // hair_0006, the bald head, has no color_list, so code that picks a hair colour has to allow for
  // the missing key.
  static const Dictionary table{
    {"hair_0001", Dictionary{
        {"zh_name", "黑色长发"}, {"texture_path", hair.sprite("hair_0001")}, {"gender_list", Array{FEMALE}},
        {"color_list", hair_colors()},
    }},
    {"hair_0002", Dictionary{
        {"zh_name", "黑色短发 + 络腮胡"}, {"texture_path", hair.sprite("hair_0002")}, {"gender_list", Array{MALE}},
        {"color_list", hair_colors()},
    }},
    {"hair_0003", Dictionary{
        {"zh_name", "金色马尾"}, {"texture_path", hair.sprite("hair_0003")}, {"gender_list", Array{FEMALE}},
        {"color_list", hair_colors()},
    }},
    {"hair_0004", Dictionary{
        {"zh_name", "金色背头"}, {"texture_path", hair.sprite("hair_0004")}, {"gender_list", Array{MALE}},
        {"color_list", hair_colors()},
    }},
    {"hair_0005", Dictionary{
        {"zh_name", "黑色披肩方法"}, {"texture_path", hair.sprite("hair_0005")}, {"gender_list", Array{FEMALE}},
        {"color_list", hair_colors()},
    }},
    {"hair_0006", Dictionary{
        {"zh_name", "光头"}, {"texture_path", hair.sprite("hair_0006")}, {"gender_list", Array{MALE}},
    }},
    {"hair_0007", Dictionary{
        {"zh_name", "武士头"}, {"texture_path", hair.sprite("hair_0007")}, {"gender_list", Array{FEMALE, MALE}},
        {"color_list", hair_colors()},
    }},
  };
  return table;
}

}  // namespace sandtable::EquipmentListHair
