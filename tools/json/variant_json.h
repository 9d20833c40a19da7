#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/variant.h"

// Records as JSON and back, for the developer tools. Integers stay integers and floats stay
// floats both ways ("2" and "2.0"), so a record read back has the types it was written with.
namespace variant_json {

// Keys keep their order, as a dictionary's do.
using Json = nlohmann::ordered_json;

// Floats that JSON cannot hold (NaN, infinities) become null. Colours are [r, g, b, a] and
// vectors [x, y]; a non-string key is written as its text; an object as its text.
Json to_json(const engine::Variant& value);
// Objects become dictionaries with string keys; an integer beyond int64 becomes a float.
// Nothing for nesting deeper than a stored value may be (codec::kMaxDepth).
std::optional<engine::Variant> from_json(const Json& json);

// Pretty-printed, two spaces. Always valid JSON: bytes of a string that are no UTF-8 are
// replaced by U+FFFD.
std::string dump(const engine::Variant& value);
// Nothing, with the reason in `error`, for text that is no JSON or nests too deep.
std::optional<engine::Variant> parse(std::string_view text, std::string* error = nullptr);
// The same for a whole file; nothing, with the reason, for a file that cannot be read.
std::optional<engine::Variant> parse_file(const std::string& path, std::string* error = nullptr);

}  // namespace variant_json
