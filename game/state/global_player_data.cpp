/*
 * Holds the player's state and guards its money: update_money checks a change, stores it and then
 * emits money_changed, so listeners read the new amount.
 */
#include "game/state/global_player_data.h"

#include "engine/core/log.h"
#include "game/state/hero_team_data_item.h"
#include "game/state/save_record_checks.h"
#include "game/state/unit_constant.h"

namespace sandtable {

namespace {
constexpr const char* kMoney = "money";
}

GlobalPlayerData& GlobalPlayerData::instance() {
  static GlobalPlayerData data;
  return data;
}

void GlobalPlayerData::add_hero_to_team(const engine::String& hero_uid) {
  // Emptiness is tested before the append, so the first hero gets true and later ones false.
  team_data.append(WSTeamUnitUtils::get_hero_team_data_item_json(hero_uid, team_data.is_empty()));
}

int64_t GlobalPlayerData::get_my_hero_count() const {
  int64_t count = 0;
  for (const engine::Variant& unit : team_data) {
    const engine::Variant unit_type = unit.as_dictionary().get("unit_type");
    if (unit_type.is_int() && unit_type.as_int() == UnitConstant::UNIT_TYPE_ENUM::HERO) ++count;
  }
  return count;
}

int64_t GlobalPlayerData::get_money() const { return player_data.get(kMoney, 0).as_int(); }

bool GlobalPlayerData::money_enough(int64_t cost) const { return get_money() >= cost; }

// With 100 in hand, -30 stores 70, while -130 would give -30 and is refused without a signal. The
// overflow test must stay first, since it also fills in the result that the other two tests read.
bool GlobalPlayerData::update_money(int64_t difference) {
  const int64_t money = get_money();
  int64_t result = 0;
  // Never more than a save may hold, so the game writes no file that it would refuse.
  if (__builtin_add_overflow(money, difference, &result) || result < 0 ||
      !SaveRecordChecks::is_within(SaveRecordChecks::Quantity::MONEY, result)) {
    engine::print_error("斐隆变动无效, 拒绝: 现有 ", money, ", 变动 ", difference);
    return false;
  }
  player_data[kMoney] = result;
  money_changed.emit();
  return true;
}

void GlobalPlayerData::clear_data() {
  const engine::Color color = day_and_night_color;
  const auto type = day_and_night_type;
  // Assigns the base part alone, so money_changed, a member of the derived class, keeps its
  // listeners.
  static_cast<GlobalPlayerDataFields&>(*this) = GlobalPlayerDataFields();
  day_and_night_color = color;
  day_and_night_type = type;
}

void GlobalPlayerData::reset() { static_cast<GlobalPlayerDataFields&>(*this) = GlobalPlayerDataFields(); }

}  // namespace sandtable
