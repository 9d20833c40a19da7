/*
 * Heals a world team at the ticks of its cure timer, as long as it walks or rests. The timer
 * handler runs the hp cure, then the injury cure, lets a subclass hook add learning, and emits one
 * report last, when it is complete. Both cures turn team entries into subjects, which pair the
 * record to write with the unit's hp maximum, and then make two passes: a base cure for all on the
 * list and a skill cure for a limited number. Healing is written through the subject's record;
 * nothing is copied back into the team.
 */
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/timer.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

namespace Living = UnitConstant::LIVING_STATUS_ENUM;

// An amount drawn between half and one and a half of it.
double spread(double amount) { return CommonUtils::random_float(amount / 2.0, amount * 1.5); }

// Where a unit's hp and injury live (a hero's hero record, a soldier's own record) and its
// hp maximum.
struct CureSubject {
  // A handle on the live record: the cures write through it, so it must not be a duplicate.
  engine::Dictionary record;
  int64_t hp_max = 0;

  // Read from the record at each call, so it shows what an earlier pass has changed.
  int64_t living_status() const { return record.get("living_status", Living::LIVING).as_int(); }
  bool needs_hp() const {
    return UnitUtils::is_living(living_status()) &&
           !UnitUtils::is_hp_max(record.get("hp", -1).as_float(), static_cast<double>(hp_max));
  }
  bool is_injured() const { return UnitUtils::is_serious_injury(living_status()); }
};

// A soldier's maximum is that of its kind unless its record sets its own physique; kinds are
// fixed for the run, so each is resolved once.
std::optional<int64_t> soldier_hp_max(const engine::Dictionary& unit_json) {
  // A soldier with its own physique bypasses the cache; stored there, its maximum would be handed
  // to others with the same soldier_uid.
  if (unit_json.has("base_physical")) return UnitUtils::get_hp_max(unit_json.get("base_physical").as_int());
  static std::unordered_map<std::string, std::optional<int64_t>> by_kind;
  const std::string kind = unit_json.get("soldier_uid").as_string();
  const auto found = by_kind.find(kind);
  if (found != by_kind.end()) return found->second;
  // A kind that does not resolve is stored as nullopt too, so it is not looked up again.
  return by_kind[kind] = UnitAttributeValuesUtils::get_hp_max_by_json(unit_json);
}

std::optional<CureSubject> cure_subject(const engine::Dictionary& unit_json) {
  if (!UnitUtils::is_hero(unit_json)) {
    const std::optional<int64_t> hp_max = soldier_hp_max(unit_json);
    if (!hp_max) return std::nullopt;
    return CureSubject{unit_json, *hp_max};
  }
  std::optional<engine::Dictionary> hero = HeroUtils::get_hero_json(unit_json.get("hero_uid").as_string());
  // The maximum comes from the team entry, while hp is written to the hero's own record; without
  // either, the unit is left out of the cure.
  const std::optional<int64_t> hp_max = UnitAttributeValuesUtils::get_hp_max_by_json(unit_json);
  if (!hero || !hp_max) return std::nullopt;
  return CureSubject{*hero, *hp_max};
}

// Heals the unit by `percent` of its maximum; the whole hit points gained.
int64_t heal_percent(CureSubject& unit, double percent) {
  const double before = unit.record.get("hp", -1).as_float();
  // The cast drops fractions: 1.5 percent of a maximum of 250 is 3.75, which heals 3, and a result
  // below 1 heals nothing.
  const auto amount = static_cast<int64_t>(static_cast<double>(unit.hp_max) * percent / 100.0);
  UnitUtils::hp_plus(unit.record, static_cast<double>(amount), static_cast<double>(unit.hp_max));
  return static_cast<int64_t>(unit.record.get("hp").as_float() - before);
}

// Lowers the injury by `amount`; what was healed.
double heal_injury(CureSubject& unit, double amount) {
  const double before = unit.record.get("injury_value", 0).as_float();
  UnitUtils::injury_value_reduce(unit.record, amount);
  // Read back from the record rather than taken from the amount asked for.
  return before - unit.record.get("injury_value", 0).as_float();
}

}  // namespace

void WSTeamUnit::_on_CureTimer_timeout() {
  if (action_status != WSTeamUnitConstant::ACTION_STATUS_ENUM::WALK &&
      action_status != WSTeamUnitConstant::ACTION_STATUS_ENUM::REST) {
    return;
  }
  // The timer's interval is the time a tick stands for, so a longer interval heals more per tick.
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
  std::vector<CureSubject> patients;
  for (const engine::Variant& unit : team_data) {
    std::optional<CureSubject> subject = cure_subject(unit.as_dictionary());
    if (subject && subject->needs_hp()) patients.push_back(std::move(*subject));
  }
  if (patients.empty()) return report;
  const double factor = status_factor();
  const double base = seconds * UnitConstant::BASE_HP_CURE_PERCENT;
  // Each patient gets its own draw. With a base of 2 percent the draw lies between 1 and 3; a draw
  // of 3 at a status factor of 0.5 heals 1.5 percent.
  for (CureSubject& patient : patients) report.hp_healed += heal_percent(patient, spread(base) * factor);
  const size_t shared = std::min<size_t>(patients.size(), UnitConstant::CURE_SOLDIER_COUNT_MAX);
  const double medical = UnitUtils::get_skill_medical_hp_cure_percent(
      static_cast<double>(group_skill_bean.group_skill_medical), seconds, static_cast<int64_t>(shared));
  // Only the first patients in team order share the medical skill. The list is not rebuilt after
  // the base pass, so a patient that pass has filled up still takes its place here.
  for (size_t i = 0; i < shared; ++i) report.hp_healed += heal_percent(patients[i], spread(medical) * factor);
  return report;
}

double WSTeamUnit::cure_injury(double seconds) {
  std::vector<CureSubject> injured;
  for (const engine::Variant& unit : team_data) {
    std::optional<CureSubject> subject = cure_subject(unit.as_dictionary());
    if (subject && subject->is_injured()) injured.push_back(std::move(*subject));
  }
  if (injured.empty()) return 0.0;
  const double factor = status_factor();
  // Unlike the hp cure, this is a plain injury value and not a share of a maximum.
  const double base = seconds * static_cast<double>(UnitConstant::BASE_INJURY_CURE_VALUE);
  double healed = 0.0;
  for (CureSubject& unit : injured) healed += heal_injury(unit, spread(base) * factor);
  const size_t shared = std::min<size_t>(injured.size(), UnitConstant::CURE_INJURY_SOLDIER_COUNT_MAX);
  const double operation = UnitUtils::get_skill_operation_injury_cure_value(
      static_cast<double>(group_skill_bean.group_skill_operation), seconds, static_cast<int64_t>(shared));
  for (size_t i = 0; i < shared; ++i) {
    // The base pass may have ended the injury already, so the status is asked again before the
    // skill is applied.
    if (injured[i].is_injured()) healed += heal_injury(injured[i], spread(operation) * factor);
  }
  return healed;
}

}  // namespace sandtable
