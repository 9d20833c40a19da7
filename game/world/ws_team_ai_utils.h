#pragma once

#include "engine/core/math.h"
#include "engine/core/variant.h"

namespace sandtable::WSTeamAIUtils {

// A move task towards the position: {task_type "move", target_position}.
engine::Dictionary get_move_task_json(engine::Vector2 position);

}  // namespace sandtable::WSTeamAIUtils
