/*
 * Packs a walk target into the dictionary against which a trade AI later checks its arrival.
 */
#include "game/world/ws_team_ai_utils.h"

#include "game/world/ws_team_ai_constants.h"

namespace sandtable::WSTeamAIUtils {

engine::Dictionary get_move_task_json(engine::Vector2 position) {
  return engine::Dictionary{{"task_type", WSTeamAIConstants::TASK_TYPE_KEY_MOVE}, {"target_position", position}};
}

}  // namespace sandtable::WSTeamAIUtils
