/*
 * Holds the rules that turn hero records and team totals into skill levels, learning progress,
 * scouting detail and map speed. A learning step is sized by get_plus_learn_progress_value and
 * booked by learn_skill, which keeps the level under the skill's own key and the progress under a
 * key derived from it. The scouting side cuts a view distance into bands once, then compares
 * squared distances against them. Apart from the day or night flag in GlobalCommonData, the
 * results come from the arguments, the constant tables and the helpers called.
 */
#include "game/unit/skill_utils.h"

#include <algorithm>
#include <functional>

#include "game/equipment/weapon_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/base_utils.h"

namespace sandtable::SkillUtils {

using engine::Dictionary;
using engine::String;
using engine::Variant;
namespace Level = SkillConstants::INVESTIGATION_LEVEL_ENUM;
namespace Talent = SkillConstants::SKILL_TALENT_ENUM;

namespace {

// DAY_AND_NIGHT_TYPE_ENUM::NIGHT of the world's constants, as the common state stores it.
constexpr int64_t kNight = 1;
// A talent of 100 gives 10 progress a step before any bonus, so the 1000 needed for level 1 takes
// 100 steps.
constexpr double kTalentToProgress = 0.1;
constexpr int64_t kProgressPerLevel = 1000;

// Rank weights of a group value; every hero past the last named rank weighs the last.
constexpr std::array<double, 4> kGroupSkillWeights = {0.5, 0.3, 0.2, 0.1};

}  // namespace

// A view distance of 180 gives bands at 90, 135, 135 and 180.
InvestigationBands get_investigation_scope_list(double view_distance) {
  const auto& ratios = SkillConstants::INVESTIGATION_DISTANCE_LEVEL_RATIO;
  return {view_distance * ratios[0], view_distance * ratios[1], view_distance * ratios[2], view_distance};
}

// Sorting comes first because a weight belongs to a rank, not to a hero. Levels 1, 5 and 3 become
// 5, 3, 1 and give 2.5 + 0.9 + 0.2 = 3.6, which is cut to 3.
int64_t get_group_skill_value(std::vector<int64_t>& levels) {
  std::sort(levels.begin(), levels.end(), std::greater<>());
  double value = 0;
  for (size_t rank = 0; rank < levels.size(); ++rank) {
    const double weight = kGroupSkillWeights[std::min(rank, kGroupSkillWeights.size() - 1)];
    value += static_cast<double>(levels[rank]) * weight;
  }
  return static_cast<int64_t>(value);
}

// Starts at the best level and drops one for each band the target lies outside, so passing all
// four ends at NONE. With bands 90, 135, 135 and 180, a target 100 away has a square of 10000: it
// is past 8100 but under 18225, which gives AFFILIATION. At 150 it passes three bands and gives
// SKETCHY_COUNT.
Level::Value get_investigation_level(double distance_square, const InvestigationBands& day_bands,
                                     const InvestigationBands& night_bands) {
  const bool night = GlobalCommonData::instance().day_and_night_type == kNight;
  int level = Level::ACCURACY;
  for (const double band : night ? night_bands : day_bands) {
    // Squaring the band spares callers a square root. The comparison is strict, so a target
    // exactly on a band's edge counts as outside it.
    if (distance_square < band * band) break;
    --level;
  }
  return static_cast<Level::Value>(level);
}

// The fallback row has no `key`, `icon_path` or `remark`, so callers must not count on those
// fields for an unknown skill.
Dictionary get_skill_info(std::string_view skill_field) {
  const Variant row = SkillConstants::SKILL_INFO_DIC().get(skill_field);
  if (row.is_dictionary()) return row.as_dictionary();
  return Dictionary{{"zh_name", "未知技能"}};
}

std::optional<Dictionary> get_skill_talent_info_json(int64_t talent_enum) {
  const Variant row = SkillConstants::SKILL_LEARN_TALENT_INFO_DIC().get(talent_enum);
  if (!row.is_dictionary()) return std::nullopt;
  return row.as_dictionary();
}

int64_t get_skill_level(const Dictionary& hero_json, std::string_view skill_field) {
  return hero_json.get(skill_field, 0).as_int();
}

int64_t get_talent_value(const Dictionary& hero_json, std::string_view skill_field) {
  return hero_json.get(get_talent_field(skill_field), UnitConstant::DEFALUT_SKILL_TALENT_VALUE).as_int();
}

String get_talent_field(std::string_view skill_field) { return String(skill_field) + "_talent_value"; }

// Keeps the last grade whose threshold is not above the talent: 110 passes 0, 80 and 100, stops at
// 120 and gives COMMON.
std::optional<Talent::Value> get_skill_talent_enum(int64_t talent) {
  std::optional<Talent::Value> grade;
  for (const engine::DictionaryEntry& entry : SkillConstants::SKILL_LEARN_TALENT_INFO_DIC()) {
    if (entry.value.as_dictionary()["value"].as_int() > talent) break;
    grade = static_cast<Talent::Value>(entry.key.as_int());
  }
  return grade;
}

String get_current_learn_skill_field(const Dictionary& hero_json) {
  return hero_json.get("current_learn_skill", SkillConstants::DEFAULT_LEARN_SKILL).as_string();
}

double get_plus_learn_progress_value(const Dictionary& hero_json, std::string_view skill_field) {
  const double intellect_share = BaseUtils::get_base_intellect_plus_ratio(hero_json["base_intellect"].as_int());
  const double treasure_share = WeaponUtils::get_learn_skill_equipment_plus_ratio(hero_json, skill_field);
  return static_cast<double>(get_talent_value(hero_json, skill_field)) * kTalentToProgress *
         (1 + intellect_share + treasure_share);
}

// The record is passed by value but shares its storage with the caller's, so the writes reach the
// hero. One call raises the level by at most one. At level 0, 990 progress plus 20 makes 1010,
// which gives level 1 with 10 left over.
void learn_skill(Dictionary hero_json, std::string_view skill_field, double progress) {
  const int64_t level = get_skill_level(hero_json, skill_field);
  // The requirement is taken from the level before the rise, and the same amount is subtracted
  // below.
  const double need = static_cast<double>(get_skill_learn_progress_value_max(level));
  double total = get_skill_learn_progress_value(hero_json, skill_field) + progress;
  if (total >= need) {
    hero_json[skill_field] = level + 1;
    total -= need;
  }
  update_learn_skill_progress_value(hero_json, skill_field, total);
}

// Replaces the stored progress instead of adding to it, so callers pass the new total.
void update_learn_skill_progress_value(Dictionary hero_json, std::string_view skill_field, double progress) {
  hero_json[get_skill_learn_progress_field(skill_field)] = progress;
}

double get_skill_learn_progress_value(const Dictionary& hero_json, std::string_view skill_field) {
  return hero_json.get(get_skill_learn_progress_field(skill_field), 0).as_float();
}

String get_skill_learn_progress_field(std::string_view skill_field) {
  return String(skill_field) + "learn_progress_value";
}

// Level 0 needs 1000 to rise and level 4 needs 5000.
int64_t get_skill_learn_progress_value_max(int64_t level) { return (level + 1) * kProgressPerLevel; }

// Ten riders at 140 and thirty others at 70 average 87.5, cut to 87. With motility 2 the share is
// 1 + 0.10 - 0.06 = 1.04, so the speed is 90.48, cut to 90.
int64_t get_world_team_speed(const WorldTeamSpeedInput& team) {
  const int64_t unit_count = team.cavalry_count + team.other_count;
  // The empty team is handled apart because the average would divide by zero.
  const int64_t base_speed = unit_count == 0
                                 ? team.infantry_speed
                                 : static_cast<int64_t>(static_cast<double>(team.cavalry_count * team.cavalry_speed +
                                                                            team.other_count * team.infantry_speed) /
                                                        static_cast<double>(unit_count));
  const double share = 1 + static_cast<double>(team.group_motility) * SkillConstants::SKILL_MOTILITY_SPEED_RATIO -
                       static_cast<double>(unit_count) * SkillConstants::UNIT_COUNT_SPEED_RATIO;
  // Without motility the share turns negative from 667 units on, so the lower bound of 1 keeps
  // such a team moving forward.
  return std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(base_speed) * share));
}

}  // namespace sandtable::SkillUtils
