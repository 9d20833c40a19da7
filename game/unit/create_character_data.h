#pragma once

#include "engine/core/variant.h"

// The story backgrounds a new sandbox character chooses from.
namespace sandtable::CreateCharacterData {

// Background key ("hunter" ... "engineer", in the order offered) to {`name`, `logo_path`,
// `description`, `unit_json`}; `unit_json` holds the fields laid over the new character.
// Start-up writes each key into its row as `uid`.
const engine::Dictionary& INIT_STORY_BACKGROUND_CHOOSE_JSON();

}  // namespace sandtable::CreateCharacterData
