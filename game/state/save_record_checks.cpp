#include "game/state/save_record_checks.h"

#include <cmath>

#include "engine/core/log.h"

namespace sandtable::SaveRecordChecks {

namespace {

bool is_money(const engine::Variant& money) { return money.is_int() && money.as_int() >= 0; }

bool is_position(const engine::Variant& coordinate) {
  return coordinate.is_number() && std::isfinite(coordinate.as_float());
}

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

}  // namespace sandtable::SaveRecordChecks
