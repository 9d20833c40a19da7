#pragma once

#include <string>

#include "engine/core/variant.h"

namespace inspect {

// Pretty-printed JSON of a record. Whole floats keep a ".0" so they read back as floats;
// colours are [r, g, b, a] and vectors [x, y]; non-string keys are written as text.
std::string to_json(const engine::Variant& value);

}  // namespace inspect
