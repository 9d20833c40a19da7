/*
 * Checks the two blocks of display text for an item. A record of uid and grade goes through
 * get_weapon_json, and get_equipment_content turns the resolved dictionary into a content string
 * and a special_content string. Many texts are compared whole, so line order, percent signs,
 * bracketed grade differences and newlines are all pinned. The expected numbers come from the
 * equipment rows, so changing a row used here means changing its text too.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"

using namespace sandtable;
using engine::Dictionary;
using engine::String;
namespace Grade = WeaponConstant::EQUIPMENT_QUALITY_ENUM;

namespace {

// The grade is written into the record even when it is the default, so it overrides one held by
// the row: treasure_0001 is shown here as COMMON although its row says FINE.
Dictionary content_of(const char* uid, int64_t quality = Grade::COMMON) {
  return WeaponUtils::get_equipment_content(WeaponUtils::get_weapon_json(Dictionary{{"uid", uid}, {"quality", quality}}));
}

String content(const Dictionary& detail) { return detail.get("content").as_string(); }
String special(const Dictionary& detail) { return detail.get("special_content").as_string(); }

}  // namespace

TEST(EquipmentContent, FineOneHandedAxe) {
  const Dictionary detail = content_of("oh_axe_0002", Grade::FINE);
  EXPECT_EQ(content(detail),
            "攻击力: 55 (+5)\n"
            "暴击率: 11% (+1%)\n"
            "暴击伤害: 220% (+20%)\n"
            "命中率: 80%\n"
            "攻击范围: 25\n"
            "重量: 1.5\n");
  // A stored 0.4 becomes 0.44 at FINE and prints as +44%, with the difference of 0.04 as (+4%).
  EXPECT_EQ(special(detail), "对持盾单位的格挡伤害: +44% (+4%)\n");
}

TEST(EquipmentContent, WorseGradesShowTheirOwnMinus) {
  // Cutting the text to the length of the expected line also requires the attack line to come
  // first.
  EXPECT_EQ(content(content_of("oh_axe_0002", Grade::DEFECTIVE)).substr(0, std::string("攻击力: 25 (-25)\n").size()),
            "攻击力: 25 (-25)\n");
  EXPECT_NE(content(content_of("oh_sword_0001", Grade::DEFECTIVE)).find("攻击力: 15 (-15)"), String::npos);
  EXPECT_NE(content(content_of("th_bow_0002", Grade::FINE)).find("弹药数量: 38.5 (+3.5)"), String::npos);
}

TEST(EquipmentContent, CommonItemsShowNoBracketedPart) {
  for (const char* uid : {"oh_axe_0002", "armour_0001", "shield_0008", "th_bow_0004", "horse_0003"}) {
    const Dictionary detail = content_of(uid);
    // armour_0001 carries a price_special_plus of -2000 even at COMMON, so this also shows that
    // the price adds no bracket to the text.
    EXPECT_EQ(content(detail).find('('), String::npos) << uid;
    EXPECT_EQ(special(detail).find('('), String::npos) << uid;
  }
}

TEST(EquipmentContent, PikeSpecialLinesByRank) {
  const Dictionary detail = content_of("th_pole_0001");
  EXPECT_EQ(special(detail),
            "对骑兵单位伤害: +30%\n"
            "逼停骑枪冲刺概率: 70%\n"
            "骑兵无法使用\n"
            "步兵击退: 70\n");
  // The content ends in one newline per special line: four here, three for the great shield, one
  // for the axe, none for shield_0001.
  EXPECT_EQ(content(detail),
            "攻击力: 65\n"
            "暴击率: 20%\n"
            "暴击伤害: 200%\n"
            "命中率: 75%\n"
            "攻击范围: 75\n"
            "重量: 4\n\n\n\n");
}

TEST(EquipmentContent, GreatShield) {
  const Dictionary detail = content_of("h_shield_0001");
  EXPECT_EQ(content(detail),
            "坚固度: 5000\n"
            "背击格挡率: 40%\n"
            "格挡防御力: 200\n"
            "重量: 20\n\n\n");
  EXPECT_EQ(special(detail), "骑兵无法使用\n远程攻击时将盾牌放置地面\n放置/收起耗时: 1s\n");
}

// Lines of equal rank keep the record's key order, so the text is the same on every run.
TEST(EquipmentContent, EqualRanksComeInRowOrder) {
  const Dictionary detail = content_of("shield_0001", Grade::EXCELLENT);
  // One grade can scale fields differently: 800 becomes 960 (x1.2) while 40% becomes 44% (x1.1).
  // The weight is not scaled and gets no bracket.
  EXPECT_EQ(content(detail),
            "坚固度: 960 (+160)\n"
            "格挡率: 44% (+4%)\n"
            "背击格挡率: 26.4% (+2.4%)\n"
            "格挡防御力: 120 (+20)\n"
            "重量: 5");
  EXPECT_EQ(special(detail), "");
  EXPECT_EQ(content_of("shield_0001", Grade::EXCELLENT), detail);
  // A value of 0 still gets its line, as the critical defence does here.
  EXPECT_EQ(content(content_of("armour_0003")),
            "防御力: 80\n"
            "暴击防御力: 0\n"
            "重量: 20\n"
            "简介: 别看外表是女仆装, 里面嵌套了一件很精致的链甲");
}

TEST(EquipmentContent, GoodsThatAreNoWeapons) {
  EXPECT_EQ(content(content_of("medicine_0001")), "治疗类型: 止痛\n治疗效果: 50\n重量: 1");
  EXPECT_EQ(content(content_of("food_0002")), "重量: 5\n士气增加: 4");
  EXPECT_EQ(content(content_of("treasure_0001")),
            "技能学习速度(医疗): +10%\n"
            "技能学习速度(手术): +6%\n"
            "重量: 0");
  EXPECT_EQ(content(content_of("horse_0002", Grade::FINE)), "速度: 176 (+16)");
}

TEST(EquipmentContent, AnEmptySlotHasNoLines) {
  const Dictionary detail = WeaponUtils::get_equipment_content(WeaponUtils::get_weapon_json(Dictionary{{"uid", ""}}));
  // Comparing the whole dictionary requires both keys to exist as empty strings, so a reader need
  // not test for them.
  EXPECT_EQ(detail, (Dictionary{{"content", ""}, {"special_content", ""}}));
}

TEST(EquipmentContent, SpecialAttributesAndKindLabels) {
  EXPECT_TRUE(WeaponUtils::is_special_attr("placement_time"));
  EXPECT_TRUE(WeaponUtils::is_special_attr("knockback_infantry"));
  EXPECT_FALSE(WeaponUtils::is_special_attr("lance_break_prob"));
  EXPECT_FALSE(WeaponUtils::is_special_attr("fly_speed"));

  // An empty label covers looks that do have rows, such as hair_0001, as well as th_firelock,
  // which resolves to no row.
  const std::pair<const char*, const char*> labels[] = {
      {"armour_0001", "盔甲"},        {"helmet_000502", "头盔"},       {"oh_firelock_0002", "武器-单手火枪"},
      {"h_shield_0001", "武器-巨盾"}, {"th_crossbow_0001", "武器-弩"}, {"oh_throw_0002", "武器-投掷武器"},
      {"medicine_0001", "药物"},      {"treasure_0001", "宝物"},       {"food_0001", "食物"},
      {"hair_0001", ""},              {"body_0001", ""},               {"th_firelock_0001", ""},
  };
  for (const auto& [uid, label] : labels) EXPECT_EQ(WeaponUtils::get_equipment_type_zh_name(uid), label) << uid;
}
