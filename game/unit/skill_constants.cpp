/*
 * Builds two read-only lookup tables, one row per learnable skill and one per talent grade. Each
 * table is a function-local static, so it is filled on the first call and every later call returns
 * a reference to the same object. Small row helpers give all rows of a table the same fields. Both
 * tables depend on insertion order: menus follow the skill order, and the grade lookup in
 * SkillUtils walks the grades upward.
 */
#include "game/unit/skill_constants.h"

#include "game/state/common_constants.h"

namespace sandtable::SkillConstants {

using engine::Dictionary;
using engine::String;

namespace {

// The icon path is derived from the key, so skill_trade looks for skill_trade_icon.png; renaming a
// key means renaming its image too.
Dictionary skill_row(std::string_view key, std::string_view zh_name, std::string_view remark) {
  return Dictionary{{"key", key},
                    {"zh_name", zh_name},
                    {"icon_path", "resource/ws/icon/skillIcon/" + String(key) + "_icon.png"},
                    {"remark", remark}};
}

Dictionary talent_row(std::string_view zh_name, int64_t lowest, engine::Color color) {
  return Dictionary{{"zh_name", zh_name}, {"value", lowest}, {"color", color}};
}

}  // namespace

const Dictionary& SKILL_INFO_DIC() {
  static const Dictionary table = [] {
    const Dictionary rows[] = {
        skill_row("skill_medical", "医疗", "增加部队恢复HP速度"),
        skill_row("skill_operation", "手术", "增加战斗结束后死亡变重伤的概率\n增加重伤恢复速度"),
        skill_row("skill_investigation", "侦查", "增加视野"),
        skill_row("skill_motility", "机动", "增加移动速度"),
        skill_row("skill_engineer", "工程", "增加建造的附属建筑的星级\n能建造更加复杂的攻城机械\n缩短建筑时间"),
        skill_row("skill_trade", "交易", "以更优惠的价格获得交易物品\n卖出更好的价格"),
        skill_row("skill_plunder", "掠夺", "获得更多的战利品"),
        skill_row("skill_manage", "管理", ""),
        skill_row("skill_bonus_infantry", "步兵加成", "增加少量步兵战斗力"),
        skill_row("skill_bonus_infantry_remote", "远程步兵加成", "增加远程步兵战斗力"),
        skill_row("skill_bonus_infantry_melee", "近战步兵加成", "增加近战步兵战斗力"),
        skill_row("skill_bonus_cavalry", "骑兵加成", "增加少量骑兵战斗力"),
        skill_row("skill_bonus_cavalry_remote", "远程骑兵加成", "增加远程骑兵战斗力"),
        skill_row("skill_bonus_cavalry_melee", "近战骑兵加成", "增加近战骑兵战斗力"),
    };
    Dictionary skills;
    // The table key is read from the row itself, so the two cannot differ, and filing in array
    // order fixes the order of the menu.
    for (const Dictionary& row : rows) skills[row["key"]] = row;
    return skills;
  }();
  return table;
}

// Thresholds must rise from row to row, because get_skill_talent_enum stops at the first one above
// the talent.
const Dictionary& SKILL_LEARN_TALENT_INFO_DIC() {
  static const Dictionary table{
      {SKILL_TALENT_ENUM::VERY_LOW, talent_row("极低", 0, CommonConstants::COLOR_DARK)},
      {SKILL_TALENT_ENUM::LOW, talent_row("低", 80, CommonConstants::COLOR_GREY)},
      {SKILL_TALENT_ENUM::COMMON, talent_row("普通", 100, CommonConstants::COLOR_SHALLOW_WHITE)},
      {SKILL_TALENT_ENUM::HIGH, talent_row("高", 120, CommonConstants::COLOR_BLUE)},
      {SKILL_TALENT_ENUM::VERY_HIGH, talent_row("极高", 140, CommonConstants::COLOR_VIOLET)},
  };
  return table;
}

}  // namespace sandtable::SkillConstants
