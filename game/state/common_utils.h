#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/state/unit_constant.h"

namespace engine {
class Area2D;
class Node2D;
class Sprite;
}  // namespace engine

// Small recurring jobs of every subsystem: record defaults and merging, list searches,
// random draws, frame pacing, geometry, node housekeeping and message placeholders.
namespace sandtable::CommonUtils {

// Records and dictionaries.

// Stores the default (itself, not a copy) only when the key is absent; a present null stays.
void handle_defalut_props(engine::Dictionary dictionary, const engine::Variant& key,
                          const engine::Variant& default_value);
// Writes every key of the source into the target, sharing the values.
void json_merge(engine::Dictionary target, const engine::Dictionary& source);
// A deep copy of the base with the overriding keys written over it; the base stays unchanged.
engine::Dictionary merge_json(const engine::Dictionary& overriding, const engine::Dictionary& base);
// Every key of the pattern has an equal value in the record (absent reads as null).
bool json_match(const engine::Dictionary& record, const engine::Dictionary& pattern);
void handle_dictionary_group(engine::Dictionary dictionary, const engine::Variant& key, const engine::Variant& object);
// Records grouped in lists by their value of the field, each list in input order.
engine::Dictionary dic_group(const engine::Array& records, const engine::Variant& field);
// The key whose record has the smallest field; ties go to the earliest key; null when empty.
engine::Variant find_key_from_dic_min(const engine::Dictionary& records, const engine::Variant& field);

// Lists.

// The conditions alternate field and value; pairs are tested in order and testing stops at
// the first mismatch, so put unit_type first.
engine::Variant find_obj_from_array(const engine::Array& records, const engine::Array& conditions);
int64_t find_index_from_array(const engine::Array& records, const engine::Array& conditions);
// Index of the last record matching the conditions, or -1.
int64_t find_from_list_flashback(const engine::Array& records, const engine::Dictionary& conditions);
// Sum starting from the integer 0, so a list of integers sums to an integer.
engine::Variant get_total(const engine::Array& numbers);

// Randomness. Draws that can change an outcome use the logic stream (the default); purely
// visual ones (animation variants, sound picks) pass cosmetic_random().

engine::Random& cosmetic_random();
// An element drawn with equal chance; null for an empty list.
engine::Variant random(const engine::Array& list, engine::Random& stream = engine::global_random());
// Chance in thousandths, cut toward zero: 755.9 behaves as 755.
bool probability_true(double per_mille, engine::Random& stream = engine::global_random());
// Chance as a fraction, tested against a draw below 10000.
bool probability_true02(double fraction, engine::Random& stream = engine::global_random());
// Both bounds included; reversed bounds give the lower one.
int64_t random_num(int64_t first, int64_t second, engine::Random& stream = engine::global_random());
// On a grid of 0.0001, both cut ends included.
double random_float(double first, double second, engine::Random& stream = engine::global_random());
engine::Vector2 random_position(engine::Vector2 corner, engine::Vector2 other_corner,
                                engine::Random& stream = engine::global_random());
// The prefix, two draws from 0 to 100000 and the wall-clock milliseconds, joined by "_".
engine::String generate_uuid(const engine::String& prefix);

// Frame pacing and battle weather.

// True every interval-th counter value, the interval stretched by slow motion so that the
// work keeps its rate in game time.
bool counter_is_true(int64_t counter, int64_t interval);
bool get_is_rain();

// Geometry.

UnitConstant::DIRECTION_ENUM::Value get_direction(engine::Vector2 vector);
struct Section {
  double from = 0.0;
  double to = 0.0;
};
// Maps the value linearly from the assist section onto the value section, extrapolating.
double compute_section_value(Section value_section, Section assist_section, double value);
// The target when within the step, else the current moved toward it by exactly the step.
double lerp_custom(double current, double target, double step);
engine::Vector2 get_close_to_vector(engine::Vector2 from, engine::Vector2 to, double distance);

// Nodes.

template <typename T>
bool node_is_null(const engine::Ref<T>& node) {
  return !engine::is_alive(node);
}
template <typename T>
bool node_is_alive(const engine::Ref<T>& node) {
  return engine::is_alive(node);
}
// Detaches every child not named in the list at once and frees it at the end of the frame.
void clear_child(engine::Node& node, const std::vector<std::string>& kept_names = {});
void children_hide(engine::Node& node);
// Reparents the node without moving it on screen; nothing when the new parent is gone.
void move_node(engine::Node2D& node, const engine::Ref<engine::Node>& new_parent);
void update_position_add_y(engine::Node2D& node, double delta);
// An empty path shows the blank image; without a colour the tint goes back to opaque white.
void update_texture(engine::Sprite& sprite, std::string_view path, std::optional<engine::Color> color = std::nullopt);
// Stops the area detecting and being detected at the end of the frame, so that the overlap
// being handled when it is called still completes.
void set_area2d_disable(engine::Area2D& area);

// Text.

// Fills "#{key}" placeholders in one left-to-right pass; an unknown or unterminated
// placeholder stays as it is, and filled-in values are never searched again.
engine::String tranfer_special_content(const engine::String& text, const engine::Dictionary& values);
// The last `count` characters behind a leading "…", when the text is longer.
engine::String ellipsis_str(const engine::String& text, int64_t count);

// Comparisons.

engine::Array get_list_by_dic_key(const engine::Dictionary& dictionary);
// Equal over the union of both key sets, the skipped fields aside.
bool dic_equals(const engine::Dictionary& first, const engine::Dictionary& second,
                const engine::Array& skipped_fields = {});
// Repeated elements dropped, first occurrences kept.
engine::Array array_distinct(const engine::Array& list);

}  // namespace sandtable::CommonUtils
