/*
 * Supplies a single medicine row, built on first use and then shared, that pairs an effect kind
 * from GoodConstant with its strength.
 */
#include "game/equipment/equipment_list_medicine.h"

#include "game/equipment/catalogue_row.h"
#include "game/equipment/good_constant.h"

namespace sandtable::EquipmentListMedicine {

using engine::Dictionary;

namespace {
constexpr catalogue_row::SkinFolder medicine("medicine");
}  // namespace

const Dictionary& MEDICINE_LIST() {
  // Both effect_type and medical_effect, here 50, are needed to describe the effect.
  static const Dictionary table{
    {"medicine_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "烙花"}, {"weight", 1.0}, {"price", 1000},
        {"surface_path", medicine.icon("medicine_0001")},
        {"effect_type", GoodConstant::MEDICINE_EFFECT_TYPE_ENUM::ACESODYNE}, {"medical_effect", 50},
    }},
  };
  return table;
}

}  // namespace sandtable::EquipmentListMedicine
