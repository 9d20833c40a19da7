#pragma once

// The world AIs' vocabulary.
namespace sandtable::WSTeamAIConstants {

inline constexpr const char* TASK_TYPE_KEY_MOVE = "move";

// REST_SEARCH counts as a task but is never entered, nor is BATTLE.
namespace ROBBER_AI_STATUS_ENUM {
enum Value { REST_SEARCH, PATROL, BATTLE };
}
// REST is never entered.
namespace TRADE_AI_STATUS_ENUM {
enum Value { REST, ADVANCE, DELIVERY, BACK, SETTLEMENT };
}

}  // namespace sandtable::WSTeamAIConstants
