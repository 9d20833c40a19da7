/*
 * Names the menu and dialogue kinds as plain enums, numbered from 0 in listed order.
 */
#pragma once

namespace sandtable::MenuConstants {

namespace GOODS_EXCHANGE_MENU_TYPE_ENUM {
enum Value { EXCHANGE_GOODS, TROPHY, MY_GOODS };
}

namespace SAVE_GAME_MENU_TYPE {
enum Value { SAVE_GAME, LOAD_GAME };
}

namespace DIALOGUE_TYPE_ENUM {
enum Value { DELETE };
}

}  // namespace sandtable::MenuConstants
