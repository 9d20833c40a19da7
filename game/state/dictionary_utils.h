#pragma once

#include "engine/core/variant.h"

namespace sandtable::DictionaryUtils {

// Null and a dictionary without entries are empty.
inline bool is_empty(const engine::Variant& dictionary) {
  const engine::Dictionary* entries = dictionary.get_if<engine::Dictionary>();
  return !entries || entries->is_empty();
}

inline bool is_not_empty(const engine::Variant& dictionary) { return !is_empty(dictionary); }

}  // namespace sandtable::DictionaryUtils
