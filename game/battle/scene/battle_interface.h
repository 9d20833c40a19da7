#pragma once

#include "game/battle/scene/interface/battle_end_menu.h"
#include "game/battle/scene/interface/bs_esc_menu.h"
#include "game/battle/scene/interface/bs_organize_interface.h"
#include "game/battle/scene/interface/bs_unit_count_interface.h"
#include "game/battle/scene/interface/soldier_button_list.h"
#include "game/battle/scene/interface/soldier_type_select_button_list_box.h"
#include "game/battle/scene/interface/weather_icon.h"

// The widgets the battle scene builds and drives, in one place so that each can be swapped
// for its full screen.
namespace sandtable::battle_interface {

using BattleEndMenu = sandtable::BattleEndMenu;
using BSUnitCountInterface = sandtable::BSUnitCountInterface;
using WeatherIcon = sandtable::WeatherIcon;
using SoldierButtonList = sandtable::SoldierButtonList;
using SoldierTypeSelectButtonListBox = sandtable::SoldierTypeSelectButtonListBox;
using MoveTypeLabel = sandtable::MoveTypeLabel;
using BSOrganizeInterface = sandtable::BSOrganizeInterface;
using BSEscMenu = sandtable::BSEscMenu;
using OIInterface = sandtable::OIInterface;

}  // namespace sandtable::battle_interface
