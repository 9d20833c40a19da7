/*
 * Publishes day or night by writing the given value into the shared GlobalCommonData instance.
 */
#include "game/world/global_common_data_utils.h"

namespace sandtable::GlobalCommonDataUtils {

void update_day_and_night_type(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_and_night_type) {
  GlobalCommonData::instance().day_and_night_type = day_and_night_type;
}

}  // namespace sandtable::GlobalCommonDataUtils
