#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/variant.h"
#include "game/campaign/soldier_kind_table.h"

// Buying campaign soldiers: the price of a kind, and the enemy's group bought by chance.
namespace sandtable::CMSoldierPurchase {

// What a soldier of the kind costs: its values' money value. Nothing for a kind without values.
std::optional<int64_t> get_soldier_price(const engine::String& soldier_uid);

// The first step of a random purchase: n kinds drawn with equal chance and independently from
// every campaign kind (locked ones included), n itself drawn from k to k + 2 with
// k = money / 30000 + 1. A kind drawn twice weighs twice.
engine::Array draw_soldier_kinds(int64_t money);

// A new table bought at random for the money: one soldier at a time of a drawn kind, the
// draw falling back to the affordable ones, until none of them is affordable; what is left
// stays unspent. Each soldier enters under its kind's enemy variant ("enemy_" + uid) and is
// paid at the player's kind's price. A kind priced 0 or less (or without values) is left out
// of the draw with an error print, since the purchase ends only when prices are above 0.
SoldierKindTable random_soldier(int64_t money);

}  // namespace sandtable::CMSoldierPurchase
