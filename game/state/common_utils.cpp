/*
 * Implements the helpers that need neither nodes nor random draws: dictionary merging and
 * matching, list searches, sums, simple geometry and placeholder text. Dictionaries and arrays act
 * as shared handles here, so a helper that takes one by value still changes the caller's entries.
 * The searches build on two matchers, json_match for a dictionary of conditions and matches_pairs
 * for an alternating list. Absent keys read as null throughout, which decides several of the edge
 * cases.
 */
#include "game/state/common_utils.h"

#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "game/state/string_utils.h"

namespace sandtable::CommonUtils {

void handle_defalut_props(engine::Dictionary dictionary, const engine::Variant& key,
                          const engine::Variant& default_value) {
  if (!dictionary.has(key)) dictionary.set(key, default_value);
}

void json_merge(engine::Dictionary target, const engine::Dictionary& source) {
  for (const engine::DictionaryEntry& entry : source) target.set(entry.key, entry.value);
}

// Merging is one level deep: a nested dictionary is replaced whole. Base {a: {x: 1, y: 2}}
// overridden by {a: {x: 5}} gives {a: {x: 5}}, without y.
engine::Dictionary merge_json(const engine::Dictionary& overriding, const engine::Dictionary& base) {
  // The copy comes first because json_merge writes into the dictionary it is given.
  engine::Dictionary merged = base.duplicate(true);
  json_merge(merged, overriding);
  return merged;
}

// An empty pattern matches any record, and a pattern value of null also matches a record that
// lacks the key.
bool json_match(const engine::Dictionary& record, const engine::Dictionary& pattern) {
  for (const engine::DictionaryEntry& entry : pattern) {
    if (record.get(entry.key) != entry.value) return false;
  }
  return true;
}

void handle_dictionary_group(engine::Dictionary dictionary, const engine::Variant& key, const engine::Variant& object) {
  const engine::Variant group = dictionary.get(key);
  if (group.is_array()) {
    // The array is a handle to the stored list, so appending needs no write back into the
    // dictionary.
    group.as_array().append(object);
  } else {
    dictionary.set(key, engine::Array{object});
  }
}

// A record without the field lands in the group under the null key.
engine::Dictionary dic_group(const engine::Array& records, const engine::Variant& field) {
  engine::Dictionary groups;
  for (const engine::Variant& record : records) {
    handle_dictionary_group(groups, record.as_dictionary().get(field), record);
  }
  return groups;
}

engine::Variant find_key_from_dic_min(const engine::Dictionary& records, const engine::Variant& field) {
  if (records.is_empty()) {
    engine::print_error("字典为空, 找不到最小值的键: ", field);
    return {};
  }
  const engine::DictionaryEntry* smallest = nullptr;
  engine::Variant smallest_value;
  for (const engine::DictionaryEntry& entry : records) {
    const engine::Variant value = entry.value.as_dictionary().get(field);
    // The strict comparison keeps the earlier key on a tie: fields 5, 3, 3 give the second key.
    if (!smallest || value < smallest_value) {
      smallest = &entry;
      smallest_value = value;
    }
  }
  return smallest->key;
}

namespace {

bool matches_pairs(const engine::Variant& record, const engine::Array& conditions) {
  const engine::Dictionary fields = record.as_dictionary();
  // Stepping by two with the bound on i + 1 ignores a last field that has no value beside it. An
  // empty list of conditions matches the first record.
  for (int64_t i = 0; i + 1 < conditions.size(); i += 2) {
    if (fields.get(conditions[i]) != conditions[i + 1]) return false;
  }
  return true;
}

}  // namespace

engine::Variant find_obj_from_array(const engine::Array& records, const engine::Array& conditions) {
  const int64_t index = find_index_from_array(records, conditions);
  return index < 0 ? engine::Variant() : records[index];
}

int64_t find_index_from_array(const engine::Array& records, const engine::Array& conditions) {
  for (int64_t i = 0; i < records.size(); ++i) {
    if (matches_pairs(records[i], conditions)) return i;
  }
  return -1;
}

int64_t find_from_list_flashback(const engine::Array& records, const engine::Dictionary& conditions) {
  // Walking from the end makes the first hit the last match in list order.
  for (int64_t i = records.size() - 1; i >= 0; --i) {
    if (json_match(records[i].as_dictionary(), conditions)) return i;
  }
  return -1;
}

// Integers are summed apart from floats, so they lose no precision before the end: 1, 2 gives the
// integer 3, and 1, 2, 0.5 gives the float 3.5.
engine::Variant get_total(const engine::Array& numbers) {
  int64_t whole = 0;
  double real = 0.0;
  bool has_real = false;
  for (const engine::Variant& number : numbers) {
    if (number.is_float()) {
      real += number.as_float();
      has_real = true;
    } else {
      whole += number.as_int();
    }
  }
  if (has_real) return static_cast<double>(whole) + real;
  return whole;
}

// Only the horizontal part counts; a vector with x of 0 faces left.
UnitConstant::DIRECTION_ENUM::Value get_direction(engine::Vector2 vector) {
  return vector.x > 0 ? UnitConstant::DIRECTION_ENUM::RIGHT : UnitConstant::DIRECTION_ENUM::LEFT;
}

double compute_section_value(Section value_section, Section assist_section, double value) {
  if (assist_section.from == assist_section.to) {
    engine::print_error("区间两端相同, 无法映射: ", assist_section.from);
    return value_section.from;
  }
  // With value section 0 to 100 and assist section 10 to 20, the value 15 gives 0 + 5 * -100 / -10
  // = 50, and 25 gives 150.
  return value_section.from + (value - assist_section.from) * (value_section.from - value_section.to) /
                                  (assist_section.from - assist_section.to);
}

double lerp_custom(double current, double target, double step) {
  // Testing the remaining distance first prevents overshooting: from 10 toward 4 with step 5, the
  // first call gives 5 and the next gives 4.
  if (std::fabs(target - current) <= step) return target;
  return target > current ? current + step : current - step;
}

engine::Vector2 get_close_to_vector(engine::Vector2 from, engine::Vector2 to, double distance) {
  return from.move_toward(to, distance);
}

engine::String tranfer_special_content(const engine::String& text, const engine::Dictionary& values) {
  constexpr std::string_view kOpen = "#{";
  engine::String filled;
  filled.reserve(text.size());
  // Marks the end of the input already copied. For "Hi #{name}!" the placeholder opens at 3 and
  // closes at 9, so done becomes 10 and the final append adds "!".
  size_t done = 0;
  for (size_t open = text.find(kOpen); open != engine::String::npos; open = text.find(kOpen, done)) {
    const size_t close = text.find('}', open + kOpen.size());
    if (close == engine::String::npos) break;
    filled.append(text, done, open - done);
    const engine::String key = text.substr(open + kOpen.size(), close - open - kOpen.size());
    if (values.has(key)) {
      filled += values.get(key).as_string();
    } else {
      // Copies the unknown placeholder with its braces.
      filled.append(text, open, close + 1 - open);
    }
    done = close + 1;
  }
  filled.append(text, done);
  return filled;
}

engine::String ellipsis_str(const engine::String& text, int64_t count) {
  const int64_t length = StringUtils::length(text);
  if (length <= count) return text;
  // The ellipsis comes on top of the count: "abcdef" with count 4 gives "…cdef", five characters.
  return "…" + StringUtils::substring(text, length - count, length);
}

engine::Array get_list_by_dic_key(const engine::Dictionary& dictionary) { return dictionary.keys(); }

bool dic_equals(const engine::Dictionary& first, const engine::Dictionary& second,
                const engine::Array& skipped_fields) {
  engine::Array keys = first.keys();
  keys.append_array(second.keys());
  for (const engine::Variant& key : array_distinct(keys)) {
    if (skipped_fields.has(key)) continue;
    // A key missing on one side reads as null, so {a: null} equals an empty dictionary.
    if (first.get(key) != second.get(key)) return false;
  }
  return true;
}

engine::Array array_distinct(const engine::Array& list) {
  // Serves as a set: only its keys matter, and the separate array keeps the input order.
  engine::Dictionary seen;
  engine::Array distinct;
  for (const engine::Variant& element : list) {
    if (seen.has(element)) continue;
    seen.set(element, true);
    distinct.append(element);
  }
  return distinct;
}

}  // namespace sandtable::CommonUtils
