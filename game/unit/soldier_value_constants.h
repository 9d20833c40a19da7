#pragma once

#include "engine/core/variant.h"

// Tables of the soldier upgrades and of the campaign's soldier choice.
namespace sandtable::SoldierValueConstants {

// Star (integer) to the experience a soldier of that star needs for an upgrade; the same
// amount is taken off when it upgrades.
const engine::Dictionary& UPGRADE_NEED_EXP_DIC();

// The campaign's soldier kinds in the order the choice screen lists them: soldier-kind uid to
// {`min_level`: the highest campaign level that unlocks the kind, 0 from the start} and, on
// most entries, the reader's note `zh_name` (the row's own name is the one shown).
const engine::Dictionary& CM_SOLDIER_UID_DIC();

}  // namespace sandtable::SoldierValueConstants
