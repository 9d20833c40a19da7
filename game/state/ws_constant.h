#pragma once

#include <cstdint>

// The world map's enumerations and game-time tuning. Saves and the common state hold the
// integers, so the member order is fixed.
namespace sandtable::WSConstant {

namespace DAY_AND_NIGHT_TYPE_ENUM {
enum Value { DAY, NIGHT };
}

// The castle menu's entries; LEAVE_CASTLE opens no screen.
namespace LOCATION_MENU_TYPE_ENUM {
enum Value { GO_TO_MANAGE, GO_TO_TOWN, GO_TO_WEAPON_SHOP, LEAVE_CASTLE, GO_TO_HORSE_SHOP, GO_TO_ARMOUR_SHOP };
}

// The detail pages a location screen offers.
namespace DETAIL_MENU_TYPE_ENUM {
enum Value { RECRUIT_SOLDIER, BUILD_ANNEX };
}

// The options of each location screen: management builds annexes, the town recruits.
struct MenuOption {
  LOCATION_MENU_TYPE_ENUM::Value menu_type;
  DETAIL_MENU_TYPE_ENUM::Value option;
};
inline constexpr MenuOption MENU_CONFIG_DIC[] = {
    {LOCATION_MENU_TYPE_ENUM::GO_TO_MANAGE, DETAIL_MENU_TYPE_ENUM::BUILD_ANNEX},
    {LOCATION_MENU_TYPE_ENUM::GO_TO_TOWN, DETAIL_MENU_TYPE_ENUM::RECRUIT_SOLDIER},
};

}  // namespace sandtable::WSConstant

namespace sandtable::WSConfig {

// One game day in seconds of running world time.
inline constexpr double ONE_DAY_DURATION_SECONDS = 10.0;
// The day-and-night animation's own length.
inline constexpr double DAY_AND_NIGHT_ANIMATION_SECONDS = 20.0;

}  // namespace sandtable::WSConfig
