#pragma once

#include "engine/core/variant.h"

// The seeds of every new sandbox game. They never change during a run: each new game
// works on deep copies.
namespace sandtable::InitGameData {

// The player's team record: position, team id, money, power, identity, party, idle units
// and goods, in that order.
const engine::Dictionary& INIT_PLAYER_JSON();
// The three robber armies of the map, in the order they are placed.
const engine::Array& INIT_ARMY_JSON();
// Castle uid to its record: `uid` and one {money, goods_list} per shop key.
const engine::Dictionary& CASTLE_DATA();

}  // namespace sandtable::InitGameData
