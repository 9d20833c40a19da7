/*
 * Names the kinds of build dialog, dialog step, option and speaker side, each enum in its own
 * namespace, counting from 0.
 */
#pragma once

namespace sandtable::DialogConstants {

namespace BUILD_DIALOG_TYPE_ENUM {
enum Value { BUILD, UPGRADE, DELETE };
}

namespace STEP_TYPE_ENUM {
enum Value { DIALOG, OPTION };
}

namespace OPTION_TYPE_ENUM {
enum Value { BATTLE, LEAVE, JOIN_BATTLE };
}

namespace SPEAKER_ENUM {
enum Value { LEFT, RIGHT };
}

}  // namespace sandtable::DialogConstants
