/*
 * Lists a unit's numbers in titled boxes, driven by one table that serves both building and
 * refreshing. The constructor creates a node for each table row, named after it, and init_data
 * walks the same table, finds each node by path and writes the row's formatted value. Emptying
 * only hides the lists, so nothing is rebuilt when the next unit arrives. A new attribute thus
 * needs a table row and no further code, as long as the table's size is raised with it.
 */
#include "game/menu/character_attribute_interface.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"

namespace sandtable {

namespace {

using Values = UnitAttributeValues;

constexpr int kFontSize = 11;
constexpr double kLineWidth = 110.0;
constexpr double kColumnGap = 20.0;
constexpr engine::Color kHeadingColor(0.95f, 0.8f, 0.4f);
constexpr engine::Color kValueColor(1.0f, 1.0f, 1.0f);
constexpr engine::Color kNameColor(0.75f, 0.75f, 0.75f);

// Whole numbers without a point; a healed fraction with up to two places.
engine::String number_text(double value) {
  // Compares with the floor so that 12.0 shows as "12", whichever numeric type the member had.
  if (value == std::floor(value)) return std::to_string(static_cast<int64_t>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  // 37.5 is printed as "37.50", and the loop below takes off the trailing zero to give "37.5".
  std::string shown(text);
  while (shown.back() == '0') shown.pop_back();
  return shown;
}

// Makes one plain function per member, all with the signature that Line::value expects, so the
// table can stay constexpr. The cast to double lets whole and fractional members share
// number_text.
template <auto Member>
engine::String member_text(const Values& values, int64_t /*hp_percent*/) {
  return number_text(static_cast<double>(values.*Member));
}

// The one reader that uses the percentage and ignores the values: the caller may supply a
// percentage that does not come from this unit's hit points.
engine::String percent_text(const Values& /*values*/, int64_t hp_percent) {
  return std::to_string(hp_percent) + "%";
}

// One row of the panel. box indexes both BOXES and kHeadings, name becomes the node name and so
// part of the lookup path, text is the caption shown, and value formats the number.
struct Line {
  size_t box;
  const char* name;
  const char* text;
  engine::String (*value)(const Values&, int64_t);
};

// These indexes must follow the order of BOXES and kHeadings; swapping entries in just one of them
// would put lines under the wrong title.
constexpr size_t kBasic = 0;
constexpr size_t kSkill = 1;
constexpr size_t kProficiency = 2;
constexpr size_t kBattle = 3;

// Rows of a box appear in this order, filling its grid row by row. The size must match the number
// of rows: too small does not compile, while too large leaves rows with null names and a null
// function that the loops would still use.
constexpr std::array<Line, 41> kLines{{
    {kBasic, "BaseStrength", "力量", member_text<&Values::base_strength>},
    {kBasic, "BaseAgile", "敏捷", member_text<&Values::base_agile>},
    {kBasic, "BasePhysical", "体质", member_text<&Values::base_physical>},
    {kBasic, "BaseIntellect", "智力", member_text<&Values::base_intellect>},
    {kBasic, "BaseCharm", "魅力", member_text<&Values::base_charm>},
    {kSkill, "SkillMedical", "医疗", member_text<&Values::skill_medical>},
    {kSkill, "SkillOperation", "手术", member_text<&Values::skill_operation>},
    {kSkill, "SkillInvestigation", "侦查", member_text<&Values::skill_investigation>},
    {kSkill, "SkillMotility", "机动", member_text<&Values::skill_motility>},
    {kSkill, "SkillTrade", "交易", member_text<&Values::skill_trade>},
    {kSkill, "SkillPlunder", "掠夺", member_text<&Values::skill_plunder>},
    {kSkill, "SkillManage", "管理", member_text<&Values::skill_manage>},
    {kSkill, "SkillEngineer", "工程", member_text<&Values::skill_engineer>},
    {kSkill, "SkillBonusInfantry", "步兵加成", member_text<&Values::skill_bonus_infantry>},
    {kSkill, "SkillBonusCavalry", "骑兵加成", member_text<&Values::skill_bonus_cavalry>},
    {kSkill, "SkillBonusInfantryRemote", "远程步兵", member_text<&Values::skill_bonus_infantry_remote>},
    {kSkill, "SkillBonusInfantryMelee", "近战步兵", member_text<&Values::skill_bonus_infantry_melee>},
    {kSkill, "SkillBonusCavalryRemote", "远程骑兵", member_text<&Values::skill_bonus_cavalry_remote>},
    {kSkill, "SkillBonusCavalryMelee", "近战骑兵", member_text<&Values::skill_bonus_cavalry_melee>},
    {kSkill, "SkillHorsemanship", "骑术", member_text<&Values::skill_horsemanship>},
    {kSkill, "SkillHorseArcher", "骑射", member_text<&Values::skill_horse_archer>},
    {kProficiency, "PractiseOhSword", "单手剑", member_text<&Values::practise_oh_sword>},
    {kProficiency, "PractiseThSword", "双手剑", member_text<&Values::practise_th_sword>},
    {kProficiency, "PractiseOhAxe", "单手斧", member_text<&Values::practise_oh_axe>},
    {kProficiency, "PractiseThAxe", "双手斧", member_text<&Values::practise_th_axe>},
    {kProficiency, "PractiseOhLance", "骑枪", member_text<&Values::practise_oh_lance>},
    {kProficiency, "PractiseShield", "盾牌", member_text<&Values::practise_shield>},
    {kProficiency, "PractiseOhPole", "单手长杆", member_text<&Values::practise_oh_pole>},
    {kProficiency, "PractiseThPole", "双手长杆", member_text<&Values::practise_th_pole>},
    {kProficiency, "PractiseThBow", "弓", member_text<&Values::practise_th_bow>},
    {kProficiency, "PractiseThCrossbow", "弩", member_text<&Values::practise_th_crossbow>},
    {kProficiency, "PractiseOhFirelock", "火枪", member_text<&Values::practise_oh_firelock>},
    {kProficiency, "PractiseOhThrow", "投掷", member_text<&Values::practise_oh_throw>},
    {kBattle, "HPMax", "最大生命", member_text<&Values::hp_max>},
    {kBattle, "HP", "生命", member_text<&Values::hp>},
    {kBattle, "HPPercent", "生命比例", percent_text},
    {kBattle, "Speed", "速度", member_text<&Values::speed_real>},
    {kBattle, "Def", "防御", member_text<&Values::def>},
    {kBattle, "CritDef", "暴击防御", member_text<&Values::crit_def>},
    {kBattle, "ShieldDef", "盾牌防御", member_text<&Values::shield_def>},
    {kBattle, "Weight", "负重", member_text<&Values::weight>},
}};

constexpr std::array<const char*, 4> kHeadings{"基础属性", "技能", "武器熟练度", "战斗属性"};

engine::Label* add_small_label(engine::Node& parent, const char* name, const std::string& text, engine::Color color) {
  auto* label = parent.create_child<engine::Label>(text);
  label->set_name(name);
  label->set_font_size(kFontSize);
  label->set_font_color(color);
  return label;
}

// The hit points of one unit in whole percent; nothing to divide by reads as none left.
int64_t own_hp_percent(const Values& values) {
  // Avoids a division by zero and also covers a negative maximum.
  if (values.hp_max <= 0) return 0;
  // Multiplying by 100.0 keeps the division fractional, and the cast then cuts it off: 50 of 60
  // gives 83.33 and shows as 83.
  return static_cast<int64_t>(values.hp * 100.0 / static_cast<double>(values.hp_max));
}

}  // namespace

AttributeBox::AttributeBox(const std::string& name, const std::string& text) {
  set_name(name);
  set_custom_minimum_size({kLineWidth, 0});
  name_node = add_small_label(*this, "Name", text, kNameColor);
  // The caption takes the spare width, which pushes the value to the right end of the line.
  name_node->set_h_size_flags(engine::SizeFlags::FILL | engine::SizeFlags::EXPAND);
  content_node = add_small_label(*this, "Content", "", kValueColor);
}

void AttributeBox::init_data(const engine::String& value) { content_node->set_text(value); }

CharacterAttributeInterface::CharacterAttributeInterface() {
  set_name("CharacterAttributeInterface");
  // Keeps each box's grid by index, so the rows can be added after all boxes exist without looking
  // the grids up.
  std::array<engine::GridContainer*, BOXES.size()> lists{};
  for (size_t box = 0; box < BOXES.size(); ++box) {
    auto* column = create_child<engine::VBoxContainer>();
    column->set_name(BOXES[box]);
    add_small_label(*column, "Title", kHeadings[box], kHeadingColor);
    lists[box] = column->create_child<engine::GridContainer>();
    lists[box]->set_name("List");
    lists[box]->set_columns(2);
    // Two lines of at least 110 with this gap of 20 need a width of 240.
    lists[box]->set_h_separation(kColumnGap);
  }
  for (const Line& line : kLines) lists[line.box]->create_child<AttributeBox>(line.name, line.text);
}

void CharacterAttributeInterface::init_data(const UnitAttributeValues* values, int64_t hp_percent, int64_t count) {
  if (!values) {
    empty();
    return;
  }
  // Undoes an earlier empty(), which would otherwise leave the new values hidden.
  cancel_empty();
  // -1 stands for "not given" and is replaced by the unit's own share; other values, 0 included,
  // are shown as passed.
  if (hp_percent == -1) hp_percent = own_hp_percent(*values);
  for (const Line& line : kLines) {
    // The path mirrors what the constructor built, for example "Skill/List/SkillTrade". The result
    // is used without a check, so renaming a node on one side only would break this.
    auto* box = get_node_as<AttributeBox>(std::string(BOXES[line.box]) + "/List/" + line.name);
    box->init_data(line.value(*values, hp_percent));
  }
  // One unit's hit points mean nothing for a group.
  get_node_as<AttributeBox>("BattleAttribute/List/HP")->set_visible(count <= 1);
}

// Only the lists go; the box titles stay on screen, and the labels keep their old text until the
// next init_data.
void CharacterAttributeInterface::empty() { set_lists_visible(false); }

void CharacterAttributeInterface::cancel_empty() { set_lists_visible(true); }

void CharacterAttributeInterface::set_columns(int columns) {
  // Changes the column count of all four grids and leaves the lines themselves alone, so it can be
  // called before or after init_data.
  for (const char* box : BOXES) get_node_as<engine::GridContainer>(std::string(box) + "/List")->set_columns(columns);
}

void CharacterAttributeInterface::set_lists_visible(bool visible) {
  for (const char* box : BOXES) get_node_as<engine::Control>(std::string(box) + "/List")->set_visible(visible);
}

}  // namespace sandtable
