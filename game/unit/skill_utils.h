#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/unit/skill_constants.h"

// Skill rules on hero records and on a world team's group values.
namespace sandtable::SkillUtils {

// A team's four scouting bands, nearest first (view distance shares 0.5, 0.75, 0.75 and 1).
using InvestigationBands = std::array<double, 4>;

InvestigationBands get_investigation_scope_list(double view_distance);
// The levels of a team's living heroes folded into one: weighted 0.5, 0.3, 0.2, then 0.1 each
// from the highest down, the sum cut toward zero; 0 for none. The list is left sorted,
// highest first, for callers that read the order.
int64_t get_group_skill_value(std::vector<int64_t>& levels);
// How much the team sees of another at that squared distance, with the night bands while the
// world is at night. Two bands are equal, so DETAIL_COUNT never results.
SkillConstants::INVESTIGATION_LEVEL_ENUM::Value get_investigation_level(double distance_square,
                                                                        const InvestigationBands& day_bands,
                                                                        const InvestigationBands& night_bands);

// The table's row, or a row holding only the name "未知技能".
engine::Dictionary get_skill_info(std::string_view skill_field);
// Nothing for a value that is no grade.
std::optional<engine::Dictionary> get_skill_talent_info_json(int64_t talent_enum);
// 0 when the field is absent; a level has no upper bound.
int64_t get_skill_level(const engine::Dictionary& hero_json, std::string_view skill_field);
// DEFALUT_SKILL_TALENT_VALUE when absent.
int64_t get_talent_value(const engine::Dictionary& hero_json, std::string_view skill_field);
engine::String get_talent_field(std::string_view skill_field);
// The highest grade the talent reaches; nothing below 0.
std::optional<SkillConstants::SKILL_TALENT_ENUM::Value> get_skill_talent_enum(int64_t talent);
engine::String get_current_learn_skill_field(const engine::Dictionary& hero_json);
// Progress of one learning step: talent × 0.1, raised by intellect and the treasure.
double get_plus_learn_progress_value(const engine::Dictionary& hero_json, std::string_view skill_field);
// Adds the progress; at (level + 1) × 1000 the level rises by one and the excess stays.
void learn_skill(engine::Dictionary hero_json, std::string_view skill_field, double progress);
void update_learn_skill_progress_value(engine::Dictionary hero_json, std::string_view skill_field, double progress);
double get_skill_learn_progress_value(const engine::Dictionary& hero_json, std::string_view skill_field);
// The key with "learn_progress_value" appended directly, as save files hold it.
engine::String get_skill_learn_progress_field(std::string_view skill_field);
int64_t get_skill_learn_progress_value_max(int64_t level);

// What a world team's map speed depends on. The base speeds are those of the world teams'
// constants for a mounted unit and for any other.
struct WorldTeamSpeedInput {
  int64_t cavalry_count = 0;
  int64_t other_count = 0;
  int64_t group_motility = 0;
  int64_t cavalry_speed = 0;
  int64_t infantry_speed = 0;
};
// The units' base speeds averaged, raised by motility and lowered by the head count; a team
// without units moves at the infantry speed, and no team at less than 1.
int64_t get_world_team_speed(const WorldTeamSpeedInput& team);

}  // namespace sandtable::SkillUtils
