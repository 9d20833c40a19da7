// The team menu's pages: attribute points, skill learning and the soldier upgrade tree.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/character_menu.h"
#include "game/menu/hero_select_list_interface.h"
#include "game/menu/hero_upgrade_interface.h"
#include "game/menu/skill_learn_interface.h"
#include "game/menu/soldier_upgrade_interface.h"
#include "game/menu/team_info_box.h"
#include "game/state/common_constants.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/skill_constants.h"
#include "game/unit/soldier_units.h"
#include "game/world/group_skill_bean.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;

// The soldier kind that the upgrade tree is opened for. On its own it cannot upgrade; upgradable()
// adds the experience it needs.
constexpr const char* kRising = "regular_soldier_0001";

class TeamPagesTest : public test_support::MenuTest {
 protected:
  // Returns the text at the front of the notice list, or an empty string when no notice is shown.
  // The tests count on the newest notice standing in front, as some of them post two in a row and
  // read each after its own action.
  static std::string last_notice() {
    const std::vector<MessageItem*> items = MessageListInterface::instance().get_items();
    return items.empty() ? "" : items.front()->get_content_text();
  }
  // The path is relative to the given node, and a Label must exist there, since the result of the
  // lookup is used at once.
  static std::string text_of(engine::Node& node, const char* path) { return node.get_node_as<engine::Label>(path)->get_text(); }
  static bool disabled(engine::Node& node, const char* path) { return node.get_node_as<engine::BaseButton>(path)->is_disabled(); }
  // A team list entry holds only the uid and the unit type. The page finds the hero's full record
  // through the uid.
  static Dictionary player_item() {
    return Dictionary{{"hero_uid", InitHeroConstants::PLAYER_HERO_ID.data()}, {"unit_type", test_support::kHero}};
  }
  // Sets the experience to exactly what get_upgrade_need_exp(1) asks for, so the record sits right
  // on the limit and must still count as ready to upgrade.
  static Dictionary upgradable() {
    Dictionary record = soldier(kRising);
    record["other_base_exps"] = *SoldierUnits::get_upgrade_need_exp(1);
    return record;
  }
};

// ---- Attribute points ----

class PointsTest : public TeamPagesTest {
 protected:
  // Writes the points into the player's record before the page loads it, so the page opens with
  // that many to spend. The layout comes last because the taps need the buttons in their places.
  HeroUpgradeInterface& open(int64_t points) {
    player_hero()["unallocated_attribute_point"] = points;
    auto* page = add<HeroUpgradeInterface>();
    frame();
    page->init_data(player_item());
    page->open_menu();
    layout();
    return *page;
  }
  // Builds a path for tap(), which starts above the page and so includes the page's own name. The
  // paths given to disabled() and text_of() start below the page and leave it out.
  static std::string path(const char* row, const char* button) {
    return std::string("HeroUpgradeInterface/PropList/") + row + "/" + button;
  }
};

// With 0 points there is nothing to add, and as nothing has been added yet, each value stands at
// its floor and cannot be lowered either.
TEST_F(PointsTest, WithoutPointsEveryButtonIsDisabled) {
  HeroUpgradeInterface& page = open(0);
  for (const HeroUpgradeInterface::Row& row : HeroUpgradeInterface::ROWS) {
    EXPECT_TRUE(disabled(page, (std::string("PropList/") + row.node + "/ButtonAright").c_str())) << row.node;
    EXPECT_TRUE(disabled(page, (std::string("PropList/") + row.node + "/ButtonAleft").c_str())) << row.node;
  }
}

TEST_F(PointsTest, SpendingTheLastPointDisablesThePlusButtonsAndTheFloorHolds) {
  HeroUpgradeInterface& page = open(2);
  // init_point_dic holds the values the page was loaded with, which are the floor for the minus
  // buttons. The edits go to temp_point_dic until they are saved.
  const int64_t strength = page.init_point_dic.get("base_strength").as_int();
  tap(path("StrengthPointBox", "ButtonAright"));
  tap(path("StrengthPointBox", "ButtonAright"));
  EXPECT_EQ(page.unallocated_attribute_point, 0);
  EXPECT_EQ(text_of(page, "PropList/StrengthPointBox/PropValue"), std::to_string(strength + 2));
  for (const HeroUpgradeInterface::Row& row : HeroUpgradeInterface::ROWS) {
    EXPECT_TRUE(disabled(page, (std::string("PropList/") + row.node + "/ButtonAright").c_str())) << row.node;
  }
  // The plus buttons are disabled by now, so a tap could not get through. Emitting the row's
  // signal reaches the page's handler directly and shows that it checks the points itself.
  page.get_rows()[1]->plus_point_sign.emit("base_agile", 1);
  EXPECT_EQ(last_notice(), "剩余点数不足");
  // Strength goes from two above its floor to one above, and the unspent points go from 0 to 1.
  // Agility was never raised, so its minus button has to stay disabled.
  tap(path("StrengthPointBox", "ButtonAleft"));
  EXPECT_FALSE(disabled(page, "PropList/CharmPointBox/ButtonAright")) << "one point back enables them again";
  EXPECT_TRUE(disabled(page, "PropList/AgilePointBox/ButtonAleft")) << "a minus at the floor";
  // This again goes past the disabled button. The handler has to refuse with a notice and leave
  // the edited agility equal to the loaded value.
  page.get_rows()[1]->reduce_point_sign.emit("base_agile", 1);
  EXPECT_EQ(last_notice(), "保存之后的属性无法减少");
  EXPECT_EQ(page.temp_point_dic.get("base_agile"), page.init_point_dic.get("base_agile"));
}

TEST_F(PointsTest, CloseWritesNothingAndSaveWritesTheFiveValuesAndRaisesTheFloor) {
  // A deep copy is needed, since a plain Dictionary copy shares its contents with the record and
  // would change along with it.
  const Dictionary before = player_hero().duplicate(true);
  HeroUpgradeInterface& page = open(3);
  tap(path("IntellectPointBox", "ButtonAright"));
  tap("HeroUpgradeInterface/CloseButton");
  EXPECT_EQ(player_hero().get("base_intellect"), before.get("base_intellect"));
  EXPECT_EQ(player_hero().get("unallocated_attribute_point").as_int(), 3);
  EXPECT_FALSE(page.is_visible());
  // Closing also empties the page's data, so init_data has to run again before the page is opened
  // a second time below.
  EXPECT_TRUE(page.json.is_empty());

  int saves = 0;
  page.point_save_sign.connect(page, [&saves] { ++saves; });
  page.init_data(player_item());
  page.open_menu();
  // Copied because loading the page again further down sets a new floor, while the checks compare
  // against the old one.
  const Dictionary floor = page.init_point_dic.duplicate();
  tap(path("IntellectPointBox", "ButtonAright"));
  tap(path("CharmPointBox", "ButtonAright"));
  tap("HeroUpgradeInterface/ButtonList/SaveButton");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(last_notice(), "保存成功");
  // Two of the three points were spent, one on intellect and one on charm, which leaves 1 in the
  // saved record.
  EXPECT_EQ(player_hero().get("unallocated_attribute_point").as_int(), 1);
  for (const HeroUpgradeInterface::Row& row : HeroUpgradeInterface::ROWS) {
    // Holds 1 for the two raised rows and 0 for the others, so one check covers both the values
    // that grew by a point and those that must stay as they were.
    const int64_t raised = std::string_view(row.key) == "base_intellect" || std::string_view(row.key) == "base_charm";
    EXPECT_EQ(player_hero().get(row.key).as_int(), floor.get(row.key).as_int() + raised) << row.key;
  }
  // Loading the page from the saved record makes the raised charm the lowest value allowed from
  // now on.
  page.init_data(player_item());
  EXPECT_EQ(page.init_point_dic.get("base_charm").as_int(), floor.get("base_charm").as_int() + 1) << "the next floor";
}

TEST_F(PointsTest, AHeroWithoutARecordOpensNothing) {
  auto* page = add<HeroUpgradeInterface>();
  frame();
  page->init_data(Dictionary{{"hero_uid", "hero_gone"}});
  EXPECT_TRUE(page->json.is_empty());
}

// ---- Skill learning ----

class SkillsTest : public TeamPagesTest {
 protected:
  // The heroes are list entries as returned by hero_named(), whose records must already be stored.
  // The uid picks which of them the page shows at the start.
  SkillLearnInterface& open(const Array& heroes, const char* hero_uid) {
    auto* page = add<SkillLearnInterface>();
    frame();
    page->init_data(heroes, hero_uid);
    page->set_visible(true);
    layout();
    return *page;
  }
  // Stores a new hero record and returns only the list entry for it. The template is copied deeply
  // so that it stays unchanged for other tests. The current skill is erased to let the page choose
  // one, and the uid doubles as the name so that a label can be compared with it.
  static Dictionary hero_named(const char* uid) {
    Dictionary hero = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
    hero["hero_uid"] = uid;
    hero["hero_name"] = uid;
    hero.erase("current_learn_skill");
    HeroUtils::add_hero_data(hero);
    return Dictionary{{"hero_uid", uid}, {"unit_type", test_support::kHero}};
  }
  // The returned Dictionary shares its contents with the stored record, so writing through it
  // changes what the page will read. The hero must have been added before, as the result is
  // dereferenced unchecked.
  static Dictionary record_of(const char* uid) { return *HeroUtils::get_hero_json(uid); }
};

TEST_F(SkillsTest, BoxesFollowTheTableAndAHeroWithoutACurrentSkillLearnsMedicine) {
  SkillLearnInterface& page = open(Array{hero_named("hero_a")}, "hero_a");
  std::vector<std::string> keys;
  for (SkillLearnItemBox* box : page.get_boxes()) keys.push_back(box->key);
  std::vector<std::string> table;
  for (const engine::Variant& key : SkillConstants::SKILL_INFO_DIC().keys()) table.push_back(key.as_string());
  EXPECT_EQ(keys, table);
  // Pins the size of the skill table as well, so adding or removing a skill means changing this
  // number.
  EXPECT_EQ(keys.size(), 14u);
  // Opening the page is enough to write the default skill into the record; no box has been pressed
  // here.
  EXPECT_EQ(record_of("hero_a").get("current_learn_skill").as_string(), "skill_medical");
  ASSERT_TRUE(page.selected_skill_node.get());
  EXPECT_EQ(page.selected_skill_node->key, "skill_medical");
  EXPECT_EQ(text_of(*page.get_current_box(), "SkillName"), "医疗");
}

TEST_F(SkillsTest, GradeProgressAndBonus) {
  struct Case {
    const char* name;
    std::optional<int64_t> talent;
    int64_t level;
    double progress;
    const char* grade;
    double bar;
  };
  // The bar shows a share and not the raw progress: 500 at level 0 and 1500 at level 2 both fill
  // it to 50. A missing talent field is graded like a talent of 80, while 120 gets the high grade.
  const Case cases[] = {
      {"talent 80", 80, 0, 500, "低", 50},
      {"no talent field", std::nullopt, 2, 1500, "低", 50},
      {"talent 120", 120, 1, 0, "高", 0},
  };
  for (const Case& c : cases) {
    const Dictionary item = hero_named("hero_b");
    Dictionary hero = record_of("hero_b");
    // Erased in every round so that the case without a talent really has no such field, whatever
    // the template or an earlier round put there.
    hero.erase("skill_trade_talent_value");
    if (c.talent) hero["skill_trade_talent_value"] = *c.talent;
    hero["skill_trade"] = c.level;
    hero[SkillUtils::get_skill_learn_progress_field("skill_trade")] = c.progress;
    hero["current_learn_skill"] = "skill_trade";
    hero["base_intellect"] = 50;
    SkillLearnInterface& page = open(Array{item}, "hero_b");
    EXPECT_EQ(text_of(*page.get_current_box(), "SkillTalentName"), c.grade) << c.name;
    EXPECT_DOUBLE_EQ(page.get_progress()->get_value(), c.bar) << c.name;
    EXPECT_EQ(text_of(*page.get_progress(), "PreLevel"), "LV" + std::to_string(c.level)) << c.name;
    EXPECT_EQ(text_of(*page.get_progress(), "NextLevel"), "LV" + std::to_string(c.level + 1)) << c.name;
    // Confirms that the computed intellect is still the 50 set above, so the +10% expected below
    // stands for 50 points and nothing else.
    const UnitAttributeValuesUtils::ValuesPtr values = values_of(hero);
    ASSERT_EQ(values->base_intellect, 50);
    EXPECT_EQ(page.get_remark_box()->get_bonus_text(), "智力加成: +10%\n物品加成: +0%") << c.name;
    EXPECT_EQ(page.get_remark_box()->get_skill_text(), "以更优惠的价格获得交易物品\n卖出更好的价格");
  }
}

TEST_F(SkillsTest, PressingTheSelectedBoxChangesNothingAndAnotherBoxIsLearntAtOnce) {
  SkillLearnInterface& page = open(Array{hero_named("hero_c")}, "hero_c");
  SkillLearnItemBox* medical = page.selected_skill_node.get();
  ASSERT_TRUE(medical);
  ASSERT_TRUE(try_tap_on(*medical));
  EXPECT_EQ(page.selected_skill_node.get(), medical);
  EXPECT_EQ(record_of("hero_c").get("current_learn_skill").as_string(), "skill_medical");
  // Any box other than the medicine one would serve, since the checks below need the selection to
  // move away from it.
  SkillLearnItemBox* scouting = page.get_boxes()[2];
  ASSERT_TRUE(try_tap_on(*scouting));
  // There is no save step on this page: the press itself writes the new skill into the hero's
  // record.
  EXPECT_EQ(record_of("hero_c").get("current_learn_skill").as_string(), scouting->key);
  EXPECT_FALSE(medical->is_select);
  EXPECT_EQ(text_of(*page.get_current_box(), "SkillName"), text_of(*scouting, "SkillName"));
}

TEST_F(SkillsTest, OpeningForTheThirdHeroShowsTheThird) {
  SkillLearnInterface& page = open(Array{hero_named("hero_d"), hero_named("hero_e"), hero_named("hero_f")}, "hero_f");
  EXPECT_EQ(page.selected_hero_uid, "hero_f");
  // The index counts from zero, so the third hero is 2.
  EXPECT_EQ(page.get_hero_select()->current_index, 2);
  EXPECT_EQ(text_of(*page.get_hero_select()->get_head(), "Name"), "hero_f");
}

TEST_F(SkillsTest, AnUnknownCurrentSkillIsShownByNameAndNotWritten) {
  const Dictionary item = hero_named("hero_g");
  // Written before the page opens, so the page meets a key that the skill table does not hold.
  // Unlike a missing skill, which is replaced by medicine, an unknown one must stay in the record,
  // and no box is selected for it.
  record_of("hero_g")["current_learn_skill"] = "skill_gone";
  SkillLearnInterface& page = open(Array{item}, "hero_g");
  EXPECT_EQ(text_of(*page.get_current_box(), "SkillName"), "未知技能");
  EXPECT_EQ(page.selected_skill_node.get(), nullptr);
  EXPECT_EQ(record_of("hero_g").get("current_learn_skill").as_string(), "skill_gone");
}

// ---- Soldier upgrade tree ----

class UpgradeTreeTest : public TeamPagesTest {
 protected:
  // The indexes are positions in the team array and name the soldiers offered for upgrading. The
  // team is handed over whole, so the positions keep their meaning.
  SoldierUpgradeInterface& open(const Array& indexes, const Array& team) {
    auto* page = add<SoldierUpgradeInterface>();
    frame();
    page->init_data(kRising, indexes, team);
    page->open_menu();
    frame();
    layout();
    return *page;
  }
  // Reads the box's name from the live page instead of fixing it here. targets_ must be set after
  // open() and before this is called.
  std::string box_path(size_t index) const {
    return "SoldierUpgradeInterface/UpgradeSoldierBoxList/" + std::string(targets_->at(index)->get_name());
  }
  // Points at the page's own list of boxes and owns nothing, so it is valid only while that page
  // lives.
  const std::vector<SoldierBox*>* targets_ = nullptr;
};

TEST_F(UpgradeTreeTest, EachPressUpgradesOneSoldierInIndexOrderAndChargesOnePrice) {
  // Only positions 1, 2 and 4 are ready. Position 0 is another kind, and position 3 is the right
  // kind without the experience, so the expected order 1, 2, 4 also shows that neither is touched.
  Array team{soldier("regular_soldier_0003"), upgradable(), upgradable(), soldier(kRising), upgradable()};
  player().player_data["money"] = 100000;
  SoldierUpgradeInterface& page = open(Array{int64_t{1}, int64_t{2}, int64_t{4}}, team);
  targets_ = &page.get_target_boxes();
  ASSERT_EQ(targets_->size(), SoldierUnits::get_upgrade_list(kRising).size());
  const int64_t price = targets_->at(0)->get_upgrade_money();
  // The price is the difference between the two kinds' costs, not the full cost of the target.
  EXPECT_EQ(price, targets_->at(0)->get_money_spend() - page.get_origin_box()->get_money_spend());
  std::vector<int64_t> upgraded;
  page.soldier_upgrade_sign.connect(page, [&upgraded](engine::String, engine::String, int64_t index) { upgraded.push_back(index); });
  EXPECT_EQ(text_of(*page.get_origin_box(), "UpgradeCountIcon/UpgradeCount"), "3");
  for (const char* left : {"2", "1", "0"}) {
    // Read anew in each round, so each press is checked for exactly one price and not for a
    // running total.
    const int64_t money = player().get_money();
    tap(box_path(0));
    EXPECT_EQ(player().get_money(), money - price) << left;
    EXPECT_EQ(page.get_money_label().get_text(), "斐隆: " + std::to_string(money - price));
    EXPECT_EQ(text_of(*page.get_origin_box(), "UpgradeCountIcon/UpgradeCount"), left);
  }
  EXPECT_EQ(upgraded, (std::vector<int64_t>{1, 2, 4}));
  // With no soldier left, every target is disabled, including those that were never pressed.
  for (SoldierBox* box : *targets_) EXPECT_TRUE(box->is_disabled());
  EXPECT_EQ(page.get_description().get_text(), SoldierUpgradeInterface::NO_SOLDIER_LEFT);
  EXPECT_EQ(page.get_description().get_font_color(), CommonConstants::COLOR_RED);
  tap("SoldierUpgradeInterface/CloseButton");
  EXPECT_NE(page.get_description().get_text(), SoldierUpgradeInterface::NO_SOLDIER_LEFT) << "the close restores it";
}

TEST_F(UpgradeTreeTest, OneShortWarnsAndChangesNothing) {
  Array team{upgradable()};
  SoldierUpgradeInterface& page = open(Array{int64_t{0}}, team);
  targets_ = &page.get_target_boxes();
  // Set after opening because the price is read from the box. One below the price is the closest
  // amount that must still be refused.
  player().player_data["money"] = targets_->at(0)->get_upgrade_money() - 1;
  int upgrades = 0;
  page.soldier_upgrade_sign.connect(page, [&upgrades](engine::String, engine::String, int64_t) { ++upgrades; });
  tap(box_path(0));
  EXPECT_EQ(last_notice(), "斐隆不足");
  EXPECT_EQ(upgrades, 0);
  EXPECT_EQ(player().get_money(), targets_->at(0)->get_upgrade_money() - 1);
  EXPECT_EQ(page.team_index_list.size(), 1);
}

TEST_F(UpgradeTreeTest, NothingToUpgradeTakesNothing) {
  struct Case {
    const char* name;
    Array indexes;
    Array team;
  };
  // The second case lists position 0 for upgrading, but that soldier lacks the experience, so a
  // listed index alone must not be enough.
  for (const Case& c : {Case{"opened with no index", Array{}, Array{upgradable()}},
                        Case{"the unit may no longer upgrade", Array{int64_t{0}}, Array{soldier(kRising)}}}) {
    player().player_data["money"] = 100000;
    SoldierUpgradeInterface& page = open(c.indexes, c.team);
    int upgrades = 0;
    page.soldier_upgrade_sign.connect(page, [&upgrades](engine::String, engine::String, int64_t) { ++upgrades; });
    // The handler is called directly, because a tap on a disabled box would not show that the
    // handler itself refuses.
    page.get_target_boxes()[0]->_on_SoldierBox_pressed();
    EXPECT_EQ(upgrades, 0) << c.name;
    EXPECT_EQ(player().get_money(), 100000) << c.name;
    EXPECT_TRUE(page.get_target_boxes()[0]->is_disabled()) << c.name;
    EXPECT_EQ(page.get_description().get_text(), SoldierUpgradeInterface::NO_SOLDIER_LEFT) << c.name;
  }
}

TEST_F(UpgradeTreeTest, LinesJoinTheTargetsToTheKindAndHoverOnlyWhenEnabled) {
  Array team{upgradable()};
  SoldierUpgradeInterface& page = open(Array{int64_t{0}}, team);
  SoldierBox& target = *page.get_target_boxes()[0];
  const SoldierBoxConnectLine& line = *target.get_line();
  ASSERT_EQ(line.get_points().size(), 4u);
  EXPECT_TRUE(line.is_visible());
  // The line keeps its points in its own coordinates, so they are turned into global ones before
  // being compared with the boxes. Point 0 is the target's end and point 3 the origin's.
  const engine::Vector2 top = line.to_global(line.get_points()[0]);
  const engine::Vector2 bottom = line.to_global(line.get_points()[3]);
  EXPECT_NEAR(top.distance_to(target.get_top_point_global_position()), 0.0, 1e-6);
  EXPECT_NEAR(bottom.distance_to(page.get_origin_box()->get_bottom_point_global_position()), 0.0, 1e-6);
  EXPECT_DOUBLE_EQ(line.get_points()[1].y, line.get_points()[2].y) << "the lines meet at one level";
  target.mouse_entered.emit();
  EXPECT_DOUBLE_EQ(line.get_width(), SoldierBox::LINE_HOVER_WIDTH);
  EXPECT_EQ(line.get_default_color(), CommonConstants::COLOR_WHITE);
  target.mouse_exited.emit();
  EXPECT_DOUBLE_EQ(line.get_width(), SoldierBox::LINE_WIDTH);
  // The pointer has already left, so the line is back at its normal width and any widening after
  // this would come from the disabled box.
  target.set_disabled(true);
  target.mouse_entered.emit();
  EXPECT_DOUBLE_EQ(line.get_width(), SoldierBox::LINE_WIDTH) << "a disabled box ignores the pointer";
}

TEST_F(UpgradeTreeTest, APriceIsNeverBelowNothing) {
  auto* box = add<SoldierBox>();
  box->init_data(kRising);
  // The argument is the cost of the kind being upgraded from. At 100 above the box's own cost the
  // difference would be -100, which has to be held at 0.
  box->set_upgrade_money(box->get_money_spend() + 100);
  EXPECT_EQ(box->get_upgrade_money(), 0);
  EXPECT_EQ(text_of(*box, "MoneyBox/Money"), "0");
}

// ---- Unit preview and small portrait ----

TEST_F(TeamPagesTest, SmallPortraitShowsTheHerosBodyHairAndArmour) {
  auto* portrait = add<Avatar02>();
  Dictionary hero = player_hero();
  hero["armour"] = Dictionary{{"uid", "armour_0002"}};
  portrait->init_data(hero);
  for (const char* layer : {"Body", "Hair", "Armour"}) {
    const auto* sprite = portrait->get_node_as<engine::Sprite>(layer);
    ASSERT_NE(sprite, nullptr) << layer;
    EXPECT_NE(sprite->get_texture(), nullptr) << layer;
  }
  // The same portrait is loaded again, so the armour texture from before has to be cleared and not
  // merely left unset.
  hero.erase("armour");
  portrait->init_data(hero);
  EXPECT_EQ(portrait->get_node_as<engine::Sprite>("Armour")->get_texture(), nullptr) << "no armour, no layer";
  expect_no_placeholder();
}

// ---- Unit preview ----

TEST_F(TeamPagesTest, PreviewEmptiesForNoUnitAndItsButtonTogglesAFilledBox) {
  auto* preview = add<CharacterAndValuesInterface>();
  frame();
  // Filled with a real unit beforehand, so that the null call after it has something to empty.
  preview->refresh_character_detail(values_of(player_hero()), -1, 1);
  preview->refresh_character_detail(nullptr, -1, 1);
  EXPECT_TRUE(preview->get_character_menu()->get_node_as<engine::Control>("NoHeroText")->is_visible());
  GroupSkillBean skills;
  // Only trade is set, so the 4 looked for in the box's text can be traced to this field.
  skills.group_skill_trade = 4;
  preview->init_team_skill_info(skills);
  tap("CharacterAndValuesInterface/Button");
  EXPECT_TRUE(preview->get_team_info_box()->is_visible());
  EXPECT_NE(preview->get_team_info_box()->get_text().find("交易:    4\n"), std::string::npos);
  tap("CharacterAndValuesInterface/Button");
  EXPECT_FALSE(preview->get_team_info_box()->is_visible());
}

}  // namespace
}  // namespace sandtable
