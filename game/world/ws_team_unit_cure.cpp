#include "engine/scene/timer.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_constant.h"
#include "game/unit/unit_utils.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

// An amount drawn between half and one and a half of it.
double spread(double amount) { return CommonUtils::random_float(amount / 2.0, amount * 1.5); }

// Where the unit's hp and injury live: a hero's hero record, a soldier's own record.
engine::Dictionary own_record(const engine::Dictionary& unit_json) {
  if (!UnitUtils::is_hero(unit_json)) return unit_json;
  return HeroUtils::get_hero_json(unit_json.get("hero_uid").as_string()).value_or(engine::Dictionary());
}

// Heals the unit by `percent` of its maximum; the whole hit points gained.
int64_t heal_percent(const engine::Dictionary& unit_json, double percent) {
  const std::optional<int64_t> hp_max = UnitAttributeValuesUtils::get_hp_max_by_json(unit_json);
  engine::Dictionary record = own_record(unit_json);
  if (!hp_max || record.is_empty()) return 0;
  const double before = record.get("hp", -1).as_float();
  const auto amount = static_cast<int64_t>(static_cast<double>(*hp_max) * percent / 100.0);
  UnitUtils::hp_plus(record, static_cast<double>(amount), static_cast<double>(*hp_max));
  return static_cast<int64_t>(record.get("hp").as_float() - before);
}

// Lowers the unit's injury by `amount` when it is still seriously injured; what was healed.
double heal_injury(const engine::Dictionary& unit_json, double amount) {
  engine::Dictionary record = own_record(unit_json);
  if (record.is_empty() || !UnitUtils::is_serious_injury_by_json(record)) return 0.0;
  const double before = record.get("injury_value", 0).as_float();
  UnitUtils::injury_value_reduce(record, amount);
  return before - record.get("injury_value", 0).as_float();
}

}  // namespace

void WSTeamUnit::_on_CureTimer_timeout() {
  if (action_status != WSTeamUnitConstant::ACTION_STATUS_ENUM::WALK &&
      action_status != WSTeamUnitConstant::ACTION_STATUS_ENUM::REST) {
    return;
  }
  const double seconds = cure_timer_node->get_wait_time();
  CureReport report = cure_hp(seconds);
  report.injury_healed = cure_injury(seconds);
  if (auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get())) {
    world->update_bottom_mid_info();
  }
  report.learn_progress = _cure_timer_do_some_dif(seconds);
  cure_ticked.emit(this, report);
}

WSTeamUnit::CureReport WSTeamUnit::cure_hp(double seconds) {
  CureReport report;
  const engine::Array patients = UnitUtils::list_need_cure_soldier_json(team_data);
  if (patients.is_empty()) return report;
  const double factor = status_factor();
  const double base = seconds * UnitConstant::BASE_HP_CURE_PERCENT;
  for (const engine::Variant& patient : patients) {
    report.hp_healed += heal_percent(patient.as_dictionary(), spread(base) * factor);
  }
  const int64_t shared = std::min<int64_t>(patients.size(), UnitConstant::CURE_SOLDIER_COUNT_MAX);
  const double medical = UnitUtils::get_skill_medical_hp_cure_percent(
      static_cast<double>(group_skill_bean.group_skill_medical), seconds, shared);
  for (int64_t i = 0; i < shared; ++i) {
    report.hp_healed += heal_percent(patients[i].as_dictionary(), spread(medical) * factor);
  }
  return report;
}

double WSTeamUnit::cure_injury(double seconds) {
  const engine::Array injured = UnitUtils::list_injury_json(team_data);
  if (injured.is_empty()) return 0.0;
  const double factor = status_factor();
  const double base = seconds * static_cast<double>(UnitConstant::BASE_INJURY_CURE_VALUE);
  double healed = 0.0;
  for (const engine::Variant& unit : injured) healed += heal_injury(unit.as_dictionary(), spread(base) * factor);
  const int64_t shared = std::min<int64_t>(injured.size(), UnitConstant::CURE_INJURY_SOLDIER_COUNT_MAX);
  const double operation = UnitUtils::get_skill_operation_injury_cure_value(
      static_cast<double>(group_skill_bean.group_skill_operation), seconds, shared);
  for (int64_t i = 0; i < shared; ++i) {
    const engine::Dictionary unit = injured[i].as_dictionary();
    if (UnitUtils::is_serious_injury_by_json(own_record(unit))) healed += heal_injury(unit, spread(operation) * factor);
  }
  return healed;
}

}  // namespace sandtable
