/*
 * Finds a field's descriptor by linear scan of a constant table; the returned pointer refers to
 * static storage and stays valid.
 */
#include "game/unit/unit_attribute_values.h"

namespace sandtable {

const PractiseField* find_practise_field(std::string_view kind) {
  for (const PractiseField& field : PRACTISE_FIELDS) {
    if (field.kind == kind) return &field;
  }
  return nullptr;
}

const SlotField* find_slot_field(std::string_view name) {
  for (const SlotField& field : SLOT_FIELDS) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace sandtable
