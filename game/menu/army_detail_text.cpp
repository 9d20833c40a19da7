/*
 * Writes what the scouted team's box says, from the team's counts and the scouting level. Both
 * text sections start out as unknown, and the level's case replaces those it can tell about, with
 * ranges or with exact numbers. Every line the helpers build ends in a newline, which lets fill
 * join the sections directly and drop just the last character. Nothing is stored, and the team is
 * only read.
 */
#include "game/menu/army_detail_text.h"

#include <algorithm>
#include <vector>

#include "game/state/unit_constant.h"

namespace sandtable {

namespace {

namespace LEVEL = SkillConstants::INVESTIGATION_LEVEL_ENUM;
namespace FIGHT_TYPE = UnitConstant::FIGHT_TYPE_ENUM;

constexpr const char* kUnknown = "侦查中\n";
constexpr const char* kOverviewTitle = "军队概况 —————————————————\n";
constexpr const char* kDetailTitle = "详细信息 —————————————————\n";
constexpr const char* kPrisonerTitle = "俘虏信息 —————————————————\n";

engine::String line(const engine::String& name, const engine::String& value) { return name + " " + value + "\n"; }

// Adds up the counts by fight type into two groups. The two cavalry types make one; every other
// type, a new one included, counts as infantry.
engine::String rough_overview(const engine::Dictionary& by_fight_type) {
  int64_t cavalry = 0;
  int64_t infantry = 0;
  for (const engine::DictionaryEntry& entry : by_fight_type) {
    const int64_t type = entry.key.as_int();
    const int64_t count = entry.value.as_dictionary().get("count").as_int();
    (type == FIGHT_TYPE::CAVALVY_MELEE || type == FIGHT_TYPE::CAVALVY_REMOTE ? cavalry : infantry) += count;
  }
  engine::String overview;
  // An empty group must be left out here, because count_range turns 0 into a range that starts at
  // 1.
  if (cavalry > 0) overview += line("骑兵", ArmyDetailText::count_range(cavalry, SkillConstants::DETAIL_COUNT_PRE));
  if (infantry > 0) overview += line("步兵", ArmyDetailText::count_range(infantry, SkillConstants::DETAIL_COUNT_PRE));
  return overview;
}

// Keeps the order of the rows it is given, so any sorting has to happen before.
engine::String exact_lines(const std::vector<engine::Dictionary>& rows) {
  engine::String lines;
  for (const engine::Dictionary& row : rows) {
    lines += line(row.get("name").as_string(), std::to_string(row.get("count").as_int()));
  }
  return lines;
}

std::vector<engine::Dictionary> rows_of(const engine::Dictionary& dictionary) {
  std::vector<engine::Dictionary> rows;
  rows.reserve(static_cast<size_t>(dictionary.size()));
  for (const engine::DictionaryEntry& entry : dictionary) rows.push_back(entry.value.as_dictionary());
  return rows;
}

// The player's hero first, then the other heroes, then the soldiers.
std::vector<engine::Dictionary> by_detail_type(const engine::Dictionary& by_uid) {
  std::vector<engine::Dictionary> rows = rows_of(by_uid);
  // Larger type values come first. The stable sort keeps units of the same type in the order the
  // dictionary had them.
  std::stable_sort(rows.begin(), rows.end(), [](const engine::Dictionary& a, const engine::Dictionary& b) {
    return a.get("unit_detail_type").as_int() > b.get("unit_detail_type").as_int();
  });
  return rows;
}

}  // namespace

// The block must not be 0, as the count is divided by it. An exact multiple opens the next range:
// in blocks of 10, 39 is "30~40" but 40 is "40~50". Below one block the range starts at 1, for a
// count of 0 too.
engine::String ArmyDetailText::count_range(int64_t count, int64_t block) {
  const int64_t blocks = count / block;
  const int64_t start = blocks > 0 ? block * blocks : 1;
  return std::to_string(start) + "~" + std::to_string((blocks + 1) * block);
}

ArmyDetailText::Shown ArmyDetailText::fill(const TeamInfoBean& team, int64_t speed, LEVEL::Value level) {
  Shown shown;
  // A section that the level does not reveal keeps this text.
  engine::String overview = kUnknown;
  engine::String detail = kUnknown;
  switch (level) {
    case LEVEL::SKETCHY_COUNT:
      // At this level even the name is withheld, and the count is given in sketchy blocks.
      shown.team_name = "未知势力";
      shown.unit_count = count_range(team.unit_living_count, SkillConstants::SKETCHY_COUNT_PRE);
      break;
    case LEVEL::AFFILIATION:
      shown.team_name = team.team_name;
      shown.unit_count = count_range(team.unit_living_count, SkillConstants::DETAIL_COUNT_PRE);
      overview = rough_overview(team.soldier_type_count_dic);
      break;
    case LEVEL::ACCURACY:
      shown.team_name = team.team_name;
      shown.unit_count = std::to_string(team.unit_living_count);
      overview = exact_lines(rows_of(team.soldier_type_count_dic));
      // The overview counts by soldier type in the dictionary's order, while the detail lists unit
      // by unit and is sorted.
      detail = exact_lines(by_detail_type(team.soldier_id_count_dic));
      break;
    case LEVEL::NONE:
    case LEVEL::DETAIL_COUNT:
      break;
  }
  // Speed is shown exactly at every level.
  shown.speed = std::to_string(speed);
  shown.content = kOverviewTitle + overview + kDetailTitle + detail + kPrisonerTitle + kUnknown;
  // Drops the newline that kUnknown ends with, so that no empty last line enters the line count
  // the box takes its height from.
  shown.content.pop_back();
  return shown;
}

}  // namespace sandtable
