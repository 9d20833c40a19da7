#pragma once

#include <cstdint>

#include "game/state/global_common_data.h"

// The world's writes to the common state: the published day or night, and the world-time
// pause that every team and location follows.
namespace sandtable::GlobalCommonDataUtils {

// A DAY_AND_NIGHT_TYPE_ENUM value.
void update_day_and_night_type(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_and_night_type);

// The node's biology_stop(bool) hears every change of the world-time pause.
template <typename T>
void connect_biology_stop_update_sign(T& node) {
  GlobalCommonData::instance().biology_stop_update_sign.connect(&node, &T::biology_stop);
}

}  // namespace sandtable::GlobalCommonDataUtils
