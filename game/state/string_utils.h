#pragma once

#include <cstdint>

#include "engine/core/variant.h"

// Texts are UTF-8; lengths and indices count characters, not bytes.
namespace sandtable::StringUtils {

// Null and "" are empty.
bool isEmpty(const engine::Variant& text);
bool isNotEmpty(const engine::Variant& text);
int64_t length(const engine::String& text);
// Characters from start (included) to end (excluded), both held inside the text.
engine::String substring(const engine::String& text, int64_t start, int64_t end);

}  // namespace sandtable::StringUtils
