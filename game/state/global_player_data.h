#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/state/battle_constants.h"
#include "game/state/ws_constant.h"

namespace sandtable {

// The plain members of the player state, apart so that a reset is one assignment.
struct GlobalPlayerDataFields {
  engine::Dictionary new_player_data;
  engine::Dictionary player_data;
  engine::Array team_data;
  engine::Array idle_team_data;
  engine::Array my_goods_list;
  engine::Dictionary castle_data;
  engine::Color day_and_night_color{1.0f, 1.0f, 1.0f, 1.0f};
  WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_and_night_type = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
  engine::Ref<engine::Node> current_into_location_node;
  std::optional<BattleConstants::BATTLE_TYPE_ENUM::Value> current_battle_type;
};

// The player's team record, party, idle units, goods and castle shops.
class GlobalPlayerData : public GlobalPlayerDataFields {
 public:
  static GlobalPlayerData& instance();
  GlobalPlayerData(const GlobalPlayerData&) = delete;
  GlobalPlayerData& operator=(const GlobalPlayerData&) = delete;

  // Appends a hero item; the first item of an empty party leads it.
  void add_hero_to_team(const engine::String& hero_uid);
  // Heroes of the party; idle units do not count.
  int64_t get_my_hero_count() const;

  // An absent money field counts as 0 in every money operation.
  int64_t get_money() const;
  bool money_enough(int64_t cost) const;
  // Refused, returning false and changing nothing, when the money would go below 0 or
  // past the most a save may hold (SaveRecordChecks).
  bool update_money(int64_t difference);
  // After every change update_money makes: whatever shows the money shows it afresh.
  engine::Signal<> money_changed;

  // New empty containers in place of the game's; the recorded day and night stay.
  void clear_data();
  // Back to the values of program start (for tests).
  void reset();

 private:
  GlobalPlayerData() = default;
};

}  // namespace sandtable
