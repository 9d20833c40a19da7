#pragma once

#include "game/battle/scene/battle_interface_stand_ins.h"
#include "game/menu/goods_exchange_interface.h"

// The widgets the battle scene builds and drives, in one place so that each can be swapped
// for its full screen.
namespace sandtable::battle_interface {

using BattleEndMenu = stand_in::BattleEndMenu;
using BSUnitCountInterface = stand_in::BSUnitCountInterface;
using WeatherIcon = stand_in::WeatherIcon;
using SoldierButtonList = stand_in::SoldierButtonList;
using SoldierTypeSelectButtonListBox = stand_in::SoldierTypeSelectButtonListBox;
using PrepareFormationProgress = stand_in::PrepareFormationProgress;
using BSOrganizeInterface = stand_in::BSOrganizeInterface;
using BSEscMenu = stand_in::BSEscMenu;
using TrophyExchangeInterface = sandtable::TrophyExchangeInterface;

}  // namespace sandtable::battle_interface
