/*
 * Builds the lookup tables of the equipment rules that need engine dictionaries and so cannot be
 * constexpr like those in the header. Each sits in a function-local static, made on the first call
 * and returned by reference afterwards. The detail table also pulls in the medicine effect names
 * from GoodConstant while it is being built.
 */
#include "game/equipment/weapon_constant.h"

#include "game/equipment/good_constant.h"
#include "game/state/common_constants.h"

namespace sandtable::WeaponConstant {

using engine::Dictionary;

const Dictionary& EQUIPMENT_QUALITY_COLOR_DIC() {
  // The keys are text, so grade 3 is looked up as "3". There is one entry for each of the
  // QUALITY_COUNT grades, and a new grade needs its colour here as well as a place in each
  // multiplier list.
  static const Dictionary table{
      {"0", CommonConstants::COLOR_DARK},   {"1", CommonConstants::COLOR_GREY},
      {"2", CommonConstants::COLOR_SHALLOW_WHITE}, {"3", CommonConstants::COLOR_BLUE},
      {"4", CommonConstants::COLOR_VIOLET}, {"5", CommonConstants::COLOR_GOLDEN},
  };
  return table;
}

const Dictionary& ENEMY_REPLACE_SKIL_JSON() {
  // No replacement is itself a key, so applying the map a second time changes nothing: armour_0012
  // becomes armour_0014 and stays so.
  static const Dictionary table{
      {"armour_0012", "armour_0014"}, {"armour_0013", "armour_0015"}, {"armour_0010", "armour_0008"},
      {"helmet_0011", "helmet_0014"}, {"helmet_0012", "helmet_0015"}, {"helmet_0013", "helmet_0016"},
  };
  return table;
}

namespace {

Dictionary line(const char* name, const char* unit, COMPUTE_TYPE_ENUM::Value c_type, int s_priority) {
  return Dictionary{{"name", name}, {"unit", unit}, {"c_type", c_type}, {"s_priority", s_priority}};
}

// Extends the entry made by line(). Entries from line() alone have no `prefix` key at all, rather
// than an empty one.
Dictionary line_with_prefix(const char* name, const char* unit, COMPUTE_TYPE_ENUM::Value c_type, int s_priority,
                            const char* prefix) {
  Dictionary entry = line(name, unit, c_type, s_priority);
  entry["prefix"] = prefix;
  return entry;
}

}  // namespace

const Dictionary& EQUIPMENT_DETAIL_DICTIONARY() {
  using namespace COMPUTE_TYPE_ENUM;
  // The lambda runs once and lets `effect_type` be completed before the table is put together.
  static const Dictionary table = [] {
    Dictionary effect_type = line("治疗类型", "", ENUM, 600);
    // Calling the function here builds the effect names if they do not exist yet, so the
    // initialisation order of the two source files does not matter.
    effect_type["enum_dic"] = GoodConstant::MEDICINE_EFFECT_TYPE_DIC();
    return Dictionary{
        {"zh_name", line("名称", "", NORMAL, 0)},
        {"def", line("防御力", "", NORMAL, 1000)},
        {"crit_def", line("暴击防御力", "", NORMAL, 990)},
        {"weight", line("重量", "", NORMAL, 100)},
        {"price", line("价格", "斐伦", NORMAL, 0)},
        {"power_need", line("装备要求(力量)", "", NORMAL, 0)},
        {"speed", line("速度", "", NORMAL, 1000)},
        {"atk", line("攻击力", "", NORMAL, 1000)},
        {"hit_ratio_max", line("命中率", "%", PERCENT, 970)},
        {"crit_prob", line("暴击率", "%", PERCENT, 990)},
        {"crit_atk_ratio", line("暴击伤害", "%", PERCENT, 980)},
        {"attack_range", line("攻击范围", "", NORMAL, 500)},
        {"e_hp", line("坚固度", "", NORMAL, 1010)},
        {"block_prob", line("格挡率", "%", PERCENT, 1000)},
        {"b_block_prob", line("背击格挡率", "%", PERCENT, 1000)},
        {"block_def", line("格挡防御力", "", NORMAL, 990)},
        {"block_crit_def", line("格挡暴击防御力", "", NORMAL, 980)},
        {"shot_count", line("弹药数量", "", NORMAL, 450)},
        {"description", line("简介", "", NORMAL, 0)},
        {"morale_plus", line("士气增加", "", NORMAL, 0)},
        {"effect_type", effect_type},
        {"medical_effect", line("治疗效果", "", NORMAL, 500)},
        {"skill_learn_skill_medical", line_with_prefix("技能学习速度(医疗)", "%", PERCENT, 1000, "+")},
        {"skill_learn_skill_operation", line_with_prefix("技能学习速度(手术)", "%", PERCENT, 990, "+")},
        {"attack_bonus_shield", line_with_prefix("对持盾单位的格挡伤害", "%", PERCENT, 549, "+")},
        {"attack_bonus_cavalvy", line_with_prefix("对骑兵单位伤害", "%", PERCENT, 550, "+")},
        {"lance_break_prob", line("骑枪折断率", "%", PERCENT, 200)},
        {"knockback_infantry", line("步兵击退", "", NORMAL, 0)},
        {"prevent_lance_sprint_prob", line("逼停骑枪冲刺概率", "%", PERCENT, 400)},
        {"cavalvy_forbid", line("骑兵无法使用", "", NONE, 10)},
        {"infantry_forbid", line("步兵无法使用", "", NONE, 10)},
        {"remote_attack_on_the_ground", line("远程攻击时将盾牌放置地面", "", NONE, 1)},
        {"placement_time", line("放置/收起耗时", "s", NORMAL, 0)},
    };
  }();
  return table;
}

}  // namespace sandtable::WeaponConstant
