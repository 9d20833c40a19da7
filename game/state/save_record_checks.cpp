#include "game/state/save_record_checks.h"

#include <cmath>

#include "engine/core/log.h"

namespace sandtable::SaveRecordChecks {

namespace {

bool is_money(const engine::Variant& money) { return money.is_int() && money.as_int() >= 0; }

bool is_position(const engine::Variant& coordinate) {
  return coordinate.is_number() && std::isfinite(coordinate.as_float());
}

bool is_level(const engine::Variant& level) { return level.is_int() && level.as_int() >= 1; }

}  // namespace

bool is_team_record_in_range(const engine::Dictionary& team_record, std::string_view what) {
  if (team_record.has("money") && !is_money(team_record.get("money"))) {
    engine::print_error(what, " 的 money 超出范围: ", team_record.get("money").to_string());
    return false;
  }
  for (const char* key : {"position_x", "position_y"}) {
    if (team_record.has(key) && !is_position(team_record.get(key))) {
      engine::print_error(what, " 的 ", key, " 超出范围: ", team_record.get(key).to_string());
      return false;
    }
  }
  return true;
}

bool is_campaign_level_max_in_range(const engine::Variant& level_max) {
  if (is_level(level_max)) return true;
  engine::print_error("战役存档的 level_max 超出范围: ", level_max.to_string());
  return false;
}

bool is_campaign_level_data_in_range(const engine::Dictionary& cm_level_data) {
  for (const engine::DictionaryEntry& level : cm_level_data) {
    if (!is_level(level.key)) {
      engine::print_error("战役存档的关卡编号无效: ", level.key.to_string());
      return false;
    }
    if (!level.value.is_dictionary()) {
      engine::print_error("战役存档第 ", level.key, " 关的记录不是字典");
      return false;
    }
  }
  return true;
}

}  // namespace sandtable::SaveRecordChecks
