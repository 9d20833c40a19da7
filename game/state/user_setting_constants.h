#pragma once

namespace sandtable::UserSettingConstants {

// What two fingers do in battle: box selection or zooming.
namespace BS_DOUBLE_FINGER_OPERATE_ENUM {
enum Value { REGION, ZOOMING };
}

}  // namespace sandtable::UserSettingConstants
