/*
 * Holds the medicine effect names that the equipment detail table embeds as `enum_dic` of
 * `effect_type`.
 */
#include "game/equipment/good_constant.h"

namespace sandtable::GoodConstant {

const engine::Dictionary& MEDICINE_EFFECT_TYPE_DIC() {
  static const engine::Dictionary table{
      {MEDICINE_EFFECT_TYPE_ENUM::ACESODYNE, engine::Dictionary{{"name", "止痛"}}},
  };
  return table;
}

}  // namespace sandtable::GoodConstant
