#include "game/campaign/cm_utils.h"

#include <algorithm>

#include "game/campaign/global_cm_data.h"
#include "game/state/global_player_data.h"

namespace sandtable::CMUtils {

namespace {

constexpr int64_t kMyMoneyBase = 15000;
constexpr int64_t kMyMoneyPerLevel = 1200;
constexpr int64_t kEnemyMoneyBase = 10000;
constexpr int64_t kEnemyMoneyFirstBlock = 1600;
constexpr int64_t kEnemyMoneyBlockRise = 600;
constexpr int64_t kBlockLevels = 10;

// What the levels above the first add to the enemy's budget: whole blocks of ten, then the
// reached part of the next block.
int64_t enemy_money_above_first(int64_t levels_above) {
  const int64_t whole_blocks = levels_above / kBlockLevels;
  const int64_t rest = levels_above % kBlockLevels;
  const int64_t whole_blocks_per_level =
      kEnemyMoneyFirstBlock * whole_blocks + kEnemyMoneyBlockRise * whole_blocks * (whole_blocks - 1) / 2;
  return kBlockLevels * whole_blocks_per_level + rest * (kEnemyMoneyFirstBlock + kEnemyMoneyBlockRise * whole_blocks);
}

}  // namespace

engine::Dictionary get_cm_money(int64_t level) {
  const int64_t levels_above = std::max<int64_t>(level - 1, 0);
  return engine::Dictionary{{"my_money", kMyMoneyBase + kMyMoneyPerLevel * levels_above},
                            {"enemy_money", kEnemyMoneyBase + enemy_money_above_first(levels_above)}};
}

int64_t get_hero_count_max() { return GlobalCMData::instance().level_max / 20 + 1; }

bool get_is_allow_create_hero() { return GlobalPlayerData::instance().get_my_hero_count() < get_hero_count_max(); }

int64_t get_refresh_enemy_need_money(int64_t level) { return level * 10; }

}  // namespace sandtable::CMUtils
