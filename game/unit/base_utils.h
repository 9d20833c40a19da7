#pragma once

#include <optional>

#include "engine/core/variant.h"

// Expansion of unit records over their soldier kind or hero record, and the registry look-ups
// it needs.
namespace sandtable::BaseUtils {

// A deep copy of the record's base (its hero record for HERO, its soldier kind's row for
// SOLDIER) with every key of the record written over it; the record's own values are placed
// as they are, so a map the record holds is the same map in the result. Nothing, with an
// error print, when the record has no unit type or its kind or hero is not registered (a
// damaged save). Neither the record nor the base changes; no default is filled.
std::optional<engine::Dictionary> transform_data(const engine::Dictionary& unit_json);

// The registered soldier kind's row, shared: callers only read it.
std::optional<engine::Dictionary> get_soldier_data(const engine::String& soldier_uid);
// The registered hero record itself: changes to it are changes to the hero.
std::optional<engine::Dictionary> get_hero_json(const engine::String& hero_uid);

// The share by which intellect raises skill learning and the trade discount: 100 gives 0.2.
double get_base_intellect_plus_ratio(int64_t base_intellect);

}  // namespace sandtable::BaseUtils
