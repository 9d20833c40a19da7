/*
 * Completes the catalogue tables in place and derives look-up lists from them. The keys go into
 * the rows first, because the split by gender reads uid from each hair row. The split then
 * publishes its two lists in GlobalCommonData, and the soldier registry is set up last.
 */
#include "game/unit/catalogue_preparation.h"

#include "game/equipment/equipment_list_body.h"
#include "game/equipment/equipment_list_hair.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/create_character_data.h"
#include "game/unit/soldier_units.h"

namespace sandtable::CataloguePreparation {

namespace {

// Rows handed out later without their key still carry it.
void write_keys_as_uid(const engine::Dictionary& table) {
  // The write goes through the handle into the row the table holds, although the table is const
  // here.
  for (const engine::DictionaryEntry& row : table) row.value.as_dictionary()["uid"] = row.key;
}

void split_hair_styles_by_gender() {
  engine::Array female;
  engine::Array male;
  for (const engine::DictionaryEntry& style : EquipmentListHair::HAIR_LIST()) {
    const engine::Dictionary row = style.value.as_dictionary();
    const engine::Array genders = row.get("gender_list").as_array();
    // The two tests are independent, so a style that lists both genders lands in both lists.
    if (genders.has(UnitConstant::GENDER_ENUM::FEMALE)) female.append(row.get("uid"));
    if (genders.has(UnitConstant::GENDER_ENUM::MALE)) male.append(row.get("uid"));
  }
  GlobalCommonData::instance().female_hair_id_list = female;
  GlobalCommonData::instance().male_hair_id_list = male;
}

}  // namespace

void run() {
  write_keys_as_uid(EquipmentListHair::HAIR_LIST());
  write_keys_as_uid(EquipmentListBody::BODY_LIST());
  write_keys_as_uid(CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON());
  split_hair_styles_by_gender();
  SoldierUnits::init_data();
}

}  // namespace sandtable::CataloguePreparation
