#pragma once

#include "engine/core/variant.h"

// Comparators handed to Array::sort_custom: each answers whether the first element goes
// before the second. The sort is stable, so equal keys keep their order.
namespace sandtable::SortUtils {

bool sort_by_spriority(const engine::Variant& first, const engine::Variant& second);
// save_time as text: the fixed "YYYY-MM-DD HH:MM:SS" form makes text order time order.
bool save_time_sort_desc(const engine::Variant& first, const engine::Variant& second);
bool sort_by_int_desc(const engine::Variant& first, const engine::Variant& second);
bool sort_by_unit_detail_type(const engine::Variant& first, const engine::Variant& second);
bool sort_by_weapon_dic_price_desc(const engine::Variant& first, const engine::Variant& second);
// Heroes (1000, the leader 1001) before soldier kinds, which score their star.
bool sort_team_data_format(const engine::Variant& first, const engine::Variant& second);
bool sort_by_shortcut_asc(const engine::Variant& first, const engine::Variant& second);

}  // namespace sandtable::SortUtils
