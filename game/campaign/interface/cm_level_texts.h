#pragma once

#include <cstdint>

#include "engine/core/variant.h"

// What the level card and the level panel write about a level's record.
namespace sandtable::CMLevelTexts {

inline constexpr const char* NO_RECORD = "没有记录";

// "第 n 关".
engine::String level_name(int64_t level);
// The level's wins; "0" for a level never won.
engine::String win_count(int64_t level);
// "own losses VS enemy losses" of the best win, or NO_RECORD.
engine::String best_record(int64_t level);

}  // namespace sandtable::CMLevelTexts
