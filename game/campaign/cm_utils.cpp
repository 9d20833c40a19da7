#include "game/campaign/cm_utils.h"

#include <algorithm>

#include "engine/core/math.h"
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
// reached part of the next block. Held at the top of int64 for levels no file may hold.
int64_t enemy_money_above_first(int64_t levels_above) {
  using engine::saturating_add;
  using engine::saturating_mul;
  const int64_t whole_blocks = levels_above / kBlockLevels;
  const int64_t rest = levels_above % kBlockLevels;
  // The rise of block k is 600 k; blocks 0 to n - 1 rise by 600 n (n - 1) / 2 together.
  const int64_t block_pairs = whole_blocks % 2 == 0 ? saturating_mul(whole_blocks / 2, whole_blocks - 1)
                                                    : saturating_mul(whole_blocks, (whole_blocks - 1) / 2);
  const int64_t whole_blocks_per_level = saturating_add(saturating_mul(kEnemyMoneyFirstBlock, whole_blocks),
                                                        saturating_mul(kEnemyMoneyBlockRise, block_pairs));
  const int64_t next_block_per_level =
      saturating_add(kEnemyMoneyFirstBlock, saturating_mul(kEnemyMoneyBlockRise, whole_blocks));
  return saturating_add(saturating_mul(kBlockLevels, whole_blocks_per_level),
                        saturating_mul(rest, next_block_per_level));
}

}  // namespace

engine::Dictionary get_cm_money(int64_t level) {
  const int64_t levels_above = std::max<int64_t>(level - 1, 0);
  return engine::Dictionary{
      {"my_money", engine::saturating_add(kMyMoneyBase, engine::saturating_mul(kMyMoneyPerLevel, levels_above))},
      {"enemy_money", engine::saturating_add(kEnemyMoneyBase, enemy_money_above_first(levels_above))}};
}

int64_t get_hero_count_max() { return GlobalCMData::instance().level_max / 20 + 1; }

bool get_is_allow_create_hero() { return GlobalPlayerData::instance().get_my_hero_count() < get_hero_count_max(); }

int64_t get_refresh_enemy_need_money(int64_t level) { return engine::saturating_mul(level, 10); }

}  // namespace sandtable::CMUtils
