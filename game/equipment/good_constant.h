#pragma once

#include "engine/core/variant.h"

// Enumerations of the goods screens and the medicine effects.
namespace sandtable::GoodConstant {

// The side of a goods exchange an item started on.
namespace GOOD_ORIGIN_ENUM {
enum Value { MINE, OTHER };
}

// The kind of widget selected on the trading screen.
namespace SELECT_NODE_TYPE_ENUM {
enum Value { EQUIPMENT_ITEM_MODULE, GOOD_INTERFACE };
}

// Where an item moved by the pointer was picked up.
namespace EQUIPMENT_MOVE_TAG_NODE_TYPE_ENUM {
enum Value { GOOD_INTERFACE, GOOD_RIGHT_INTERFACE };
}

namespace PUT_ORIGIN_ENUM {
enum Value { MINE, OTHER };
}

namespace MEDICINE_EFFECT_TYPE_ENUM {
enum Value { ACESODYNE };
}

// Where an item shown on the trading screen is held.
namespace GOODS_SPACE_ENUM {
enum Value { MY_GOODS, OTHER_GOODS, EQUIPMENT };
}

// Effect kind to {`name`}, the name the detail text shows.
const engine::Dictionary& MEDICINE_EFFECT_TYPE_DIC();

}  // namespace sandtable::GoodConstant
