#pragma once

#include "engine/core/variant.h"
#include "game/state/dialog_constants.h"

// The meeting dialogs: trees of steps that the meeting dialog copies and plays. A step holds
// either candidate lines (`content_list`, one drawn each time it is shown) or the player's
// options (`option_list`); `next_step` follows it and `sl_type` sets the outcome in force.
namespace sandtable::BaseDialogData {

namespace STEP_TYPE_ENUM = DialogConstants::STEP_TYPE_ENUM;
namespace OPTION_TYPE_ENUM = DialogConstants::OPTION_TYPE_ENUM;
namespace SPEAKER_ENUM = DialogConstants::SPEAKER_ENUM;

}  // namespace sandtable::BaseDialogData

namespace sandtable::CommonDialogData {

// Meeting a team that is already fighting: help one side, or leave.
const engine::Dictionary& BATTLE_DIALOG_MODEL();

}  // namespace sandtable::CommonDialogData

namespace sandtable::RobberDialogData {

// Every other meeting: threaten, insult or pass by.
const engine::Dictionary& AFRAID_DIALOG_MODEL();

}  // namespace sandtable::RobberDialogData
