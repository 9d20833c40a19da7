/*
 * Converts between engine variants and JSON trees by walking both recursively. Writing goes
 * through to_json and then dump; reading goes from parse_file to parse to from_json, and each
 * stage passes a failure on as an empty optional. The depth limit is checked on the reading side
 * only.
 */
#include "tools/json/variant_json.h"

#include <cmath>

#include "engine/core/codec.h"
#include "engine/core/user_files.h"

namespace variant_json {

namespace {

Json real(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

std::string key_text(const engine::Variant& key) { return key.is_string() ? key.string_ref() : key.to_string(); }

// Thrown from whatever level goes too deep, which drops the half-built containers on the way up;
// from_json catches it, so it does not leave this file.
struct TooDeep {};

engine::Variant variant_of(const Json& json, size_t depth) {
  // The root is at depth 0 and scalars count as a level too: in [[1]] the number is at depth 2.
  if (depth > engine::codec::kMaxDepth) throw TooDeep{};
  switch (json.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
    case Json::value_t::binary: return {};
    case Json::value_t::boolean: return json.get<bool>();
    case Json::value_t::number_integer: return json.get<int64_t>();
    // The parser stores any integer without a minus sign as unsigned, so a plain 5 arrives here.
    // 9223372036854775807 still fits int64, while 9223372036854775808 becomes a float and may lose
    // its last digits.
    case Json::value_t::number_unsigned: {
      const auto u = json.get<uint64_t>();
      if (u <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(u);
      return static_cast<double>(u);
    }
    case Json::value_t::number_float: return json.get<double>();
    case Json::value_t::string: return json.get_ref<const std::string&>();
    case Json::value_t::array: {
      engine::Array::Storage items;
      items.reserve(json.size());
      for (const Json& item : json) items.push_back(variant_of(item, depth + 1));
      return engine::Array(std::move(items));
    }
    case Json::value_t::object: {
      engine::Dictionary dictionary;
      for (const auto& [key, item] : json.items()) dictionary.set(key, variant_of(item, depth + 1));
      return dictionary;
    }
  }
  return {};
}

}  // namespace

Json to_json(const engine::Variant& value) {
  using Type = engine::Variant::Type;
  switch (value.type()) {
    case Type::NIL: return nullptr;
    case Type::BOOL: return value.as_bool();
    case Type::INT: return value.as_int();
    case Type::FLOAT: return real(value.as_float());
    case Type::STRING: return value.string_ref();
    case Type::VECTOR2: {
      const engine::Vector2 v = value.as_vector2();
      return Json::array({real(v.x), real(v.y)});
    }
    case Type::COLOR: {
      const engine::Color c = value.as_color();
      return Json::array({real(c.r), real(c.g), real(c.b), real(c.a)});
    }
    case Type::ARRAY: {
      Json array = Json::array();
      for (const engine::Variant& item : value.as_array()) array.push_back(to_json(item));
      return array;
    }
    case Type::DICTIONARY: {
      Json object = Json::object();
      // Two keys with the same text share one member, and the later entry's value wins.
      for (const engine::DictionaryEntry& entry : value.as_dictionary()) object[key_text(entry.key)] = to_json(entry.value);
      return object;
    }
    case Type::OBJECT: return value.to_string();
  }
  return nullptr;
}

std::optional<engine::Variant> from_json(const Json& json) {
  try {
    return variant_of(json, 0);
  } catch (const TooDeep&) {
    return std::nullopt;
  }
}

// The `false` leaves non-ASCII characters as they are instead of escaping them. Without the
// replace handler, a string with invalid UTF-8 would make the library throw.
std::string dump(const engine::Variant& value) { return to_json(value).dump(2, ' ', false, Json::error_handler_t::replace); }

std::optional<engine::Variant> parse(std::string_view text, std::string* error) {
  // With exceptions turned off, bad text yields a discarded value, which the next lines test for.
  // It has to be tested before from_json, which would turn it into an ordinary nil.
  const Json json = Json::parse(text, nullptr, false);
  std::optional<engine::Variant> value = json.is_discarded() ? std::nullopt : from_json(json);
  if (!value && error) *error = json.is_discarded() ? "not valid JSON" : "nesting deeper than a stored value may be";
  return value;
}

std::optional<engine::Variant> parse_file(const std::string& path, std::string* error) {
  // The same plain-file reader and size limit as saves: a pipe or a device is refused, not waited on.
  const engine::FileBytesResult read = engine::read_file_bytes(path);
  if (!read.ok()) {
    if (error) *error = read.error;
    return std::nullopt;
  }
  // The view points into `read.bytes`, which lives until parse has returned its own copy of the
  // data.
  return parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), error);
}

}  // namespace variant_json
