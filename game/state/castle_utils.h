#pragma once

#include "engine/core/variant.h"

namespace sandtable::CastleUtils {

// The shown title of a castle shop key; "" for a key that names no shop.
engine::String get_title(const engine::String& shop_key);

}  // namespace sandtable::CastleUtils
