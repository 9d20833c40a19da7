/*
 * Holds the table of body styles, at present a single one, with its sprite and its skin colours.
 * It has no price, weight or icon.
 */
#include "game/equipment/equipment_list_body.h"

#include "game/equipment/catalogue_row.h"

namespace sandtable::EquipmentListBody {

using catalogue_row::rgb;
using engine::Array;
using engine::Dictionary;

namespace {
constexpr catalogue_row::SkinFolder body("body");
}  // namespace

const Dictionary& BODY_LIST() {
  // color_list offers eleven colours. The three under color_prob repeat its first three number for
  // number, with multiples of 8, 3 and 5, so a change to one of those shades has to be made in
  // both lists.
  static const Dictionary table{
    {"body_0001", Dictionary{
        {"zh_name", "白色皮肤"}, {"texture_path", body.sprite("body_0001")},
        {"color_list", Array{
            rgb(0.94, 0.84, 0.74), rgb(0.95, 0.87, 0.83), rgb(0.85, 0.75, 0.67), rgb(0.96, 0.71, 0.60),
            rgb(0.85, 0.67, 0.54), rgb(0.67, 0.54, 0.45), rgb(0.66, 0.43, 0.31), rgb(0.70, 0.44, 0.25),
            rgb(0.50, 0.39, 0.30), rgb(0.47, 0.25, 0.10), rgb(0.29, 0.18, 0.08),
        }},
        // The lighter skins come up more often.
        {"color_prob", Array{
            Dictionary{{"color", rgb(0.94, 0.84, 0.74)}, {"prob_multiple", 8}},
            Dictionary{{"color", rgb(0.95, 0.87, 0.83)}, {"prob_multiple", 3}},
            Dictionary{{"color", rgb(0.85, 0.75, 0.67)}, {"prob_multiple", 5}},
        }},
    }},
  };
  return table;
}

}  // namespace sandtable::EquipmentListBody
