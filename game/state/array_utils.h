#pragma once

#include "engine/core/variant.h"

namespace sandtable::ArrayUtils {

// Null and a list without elements are empty.
inline bool is_empty(const engine::Variant& list) {
  const engine::Array* array = list.get_if<engine::Array>();
  return !array || array->is_empty();
}

inline bool is_not_empty(const engine::Variant& list) { return !is_empty(list); }

}  // namespace sandtable::ArrayUtils
