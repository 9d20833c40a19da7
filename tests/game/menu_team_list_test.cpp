// The team menu's lists: the number picker, the rows, the team list and the idle list.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/menu/shortcut_num_set_big_interface.h"
#include "game/menu/soldier_kind_summary.h"
#include "game/menu/soldier_row_values.h"
#include "game/menu/team_info_box.h"
#include "game/menu/team_menu_idle_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/menu/unit_detail_target.h"
#include "game/state/global_user_setting.h"
#include "game/ui/choice_widgets.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/soldier_units.h"
#include "game/world/group_skill_bean.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using test_support::kCompanionUid;

// Checks the parts of the team menu one by one: the number picker, a single row, the table of
// values shared by a list's rows, the team list and the idle list. Records go in as arrays of
// dictionaries, a list groups them by kind and fills one row per hero or kind, and selecting a row
// drives the buttons and the preview. Dictionaries and arrays are shared handles, so tests change
// a record in place and also read back what a fill wrote into it. Row order, kept selections and
// reused rows are compared after repeated builds.
constexpr const char* kOneStar = "regular_soldier_0001";
constexpr const char* kThreeStar = "regular_soldier_0003";
constexpr const char* kOther = "regular_soldier_0002";

// Stands in for the preview. It stores one entry per refresh, with an empty name for null values,
// so the size of shown is the number of refreshes and a double selection can be noticed.
struct PreviewSpy : UnitDetailTarget {
  void refresh_character_detail(UnitAttributeValuesUtils::ValuesPtr values, int64_t hp_percent, int64_t count) override {
    shown.push_back(values ? values->hero_name : "");
    last_hp_percent = hp_percent;
    last_count = count;
  }
  std::vector<std::string> shown;
  int64_t last_hp_percent = 0;
  int64_t last_count = 0;
};

class TeamListTest : public test_support::MenuTest {
 protected:
  // Control group numbers live in a singleton and would leak from one test to the next; rows
  // expected to show "?" rely on this reset.
  void SetUp() override {
    MenuTest::SetUp();
    GlobalUserSetting::instance().reset();
  }

  static std::string player_uid() { return std::string(InitHeroConstants::PLAYER_HERO_ID); }
  static Dictionary player_item() { return hero_item(InitHeroConstants::PLAYER_HERO_ID.data()); }
  // Sets the experience to exactly what the kind's own star needs, so the helper works for kinds
  // of different stars. One point less is not enough, as the row test below shows.
  static Dictionary upgradable(const char* soldier_uid) {
    Dictionary record = soldier(soldier_uid);
    record["other_base_exps"] = *SoldierUnits::get_upgrade_need_exp(star_of(soldier_uid));
    return record;
  }
  static int64_t star_of(const char* soldier_uid) { return SoldierUnits::get_data(soldier_uid)->get("star").as_int(); }
  static engine::Label& label(engine::Node& node, const char* path) { return *node.get_node_as<engine::Label>(path); }

  // Writes each row as its uid and count, such as "regular_soldier_0001 x4", so a single
  // comparison covers order, grouping and counts.
  std::vector<std::string> row_names(const std::vector<TeamMenuSoldierItem*>& rows) {
    std::vector<std::string> names;
    for (TeamMenuSoldierItem* row : rows) names.push_back(row->get_uid() + " x" + std::to_string(row->get_count()));
    return names;
  }
};

// ---- Number picker ----

TEST_F(TeamListTest, PickerReportsANumberOnceAndOnlyANewOne) {
  auto* picker = add<ShortcutNumSetBigInterface>({100, 40});
  std::vector<std::string> reported;
  picker->choose_shortcut_sign.connect(*picker, [&reported](engine::String key) { reported.push_back(key); });
  picker->show_menu();
  // Keys can be given as a number or as text; both forms name the same button, and the signal
  // carries the text form.
  picker->choose_by_key(int64_t{3});
  EXPECT_EQ(reported, (std::vector<std::string>{"3"}));
  ASSERT_TRUE(picker->current_node.get());
  EXPECT_EQ(picker->current_node->get_key(), "3");
  picker->choose_by_key(int64_t{0});
  picker->choose_by_key("3");
  EXPECT_EQ(reported.size(), 1u) << "0 is no key, and 3 is marked already";
  tap("ShortcutNumSetBigInterface/NumChooseSpace/NumSelectButton5");
  EXPECT_EQ(reported, (std::vector<std::string>{"3", "5"}));
  // Buttons are stored from number 1 on, so index 2 is number 3. Choosing 5 must take the mark off
  // it.
  EXPECT_FALSE(picker->get_buttons()[2]->is_choose);
  EXPECT_TRUE(picker->is_visible()) << "a choice leaves the picker open";
  picker->hide_menu();
  picker->show_menu();
  EXPECT_EQ(picker->current_node.get(), nullptr) << "each opening starts with no number marked";
}

TEST_F(TeamListTest, PickerClosesOnAPressOutsideOnly) {
  auto* picker = add<ShortcutNumSetBigInterface>({100, 40});
  picker->show_menu();
  tap("ShortcutNumSetBigInterface/NumChooseSpace/NumSelectButton1");
  EXPECT_TRUE(picker->menu_is_show);
  // The tap helper needs a node to press, so a small control is placed away from the picker to
  // receive the outside press.
  auto* outside = add<engine::Control>({400, 300});
  outside->set_name("Outside");
  outside->set_size({20, 20});
  tap("Outside");
  EXPECT_FALSE(picker->menu_is_show);
  EXPECT_FALSE(picker->is_visible());
}

// ---- Rows ----

TEST_F(TeamListTest, SoldierRowCountsHealthLivingAndInjured) {
  // Two units at full health and three at a fifth make 2 + 3 * 0.2 = 2.6 of 5, which is 52
  // percent. The three hurt ones are also marked as seriously injured, so the living count is 2
  // and the injured count 3.
  const int64_t hp_max = *UnitAttributeValuesUtils::get_hp_max_by_json(soldier(kOneStar));
  Array records;
  for (int i = 0; i < 5; ++i) {
    Dictionary record = soldier(kOneStar);
    record["team_index"] = i;
    if (i >= 2) {
      record["hp"] = static_cast<double>(hp_max) / 5.0;
      record["living_status"] = UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
    }
    records.append(record);
  }
  struct Case {
    const char* name;
    Array records;
    int64_t percent;
    const char* living;
    bool injured_shown;
  };
  const Array all_full{soldier(kOneStar), soldier(kOneStar)};
  // The second case has nobody injured, so the plus sign and the injured count must both be
  // hidden, not shown with a zero.
  for (const Case& c : {Case{"two full, three at a fifth", records, 52, "2", true}, Case{"all full", all_full, 100, "2", false}}) {
    auto* row = add<TeamMenuSoldierItem>();
    SoldierRowValues known;
    row->init_soldier_data(c.records, known);
    EXPECT_EQ(row->get_hp_percent(), c.percent) << c.name;
    EXPECT_EQ(label(*row, "SoldierInfo/HP").get_text(), std::to_string(c.percent) + "%") << c.name;
    EXPECT_EQ(label(*row, "SoldierInfo/LivingCount").get_text(), c.living) << c.name;
    EXPECT_EQ(row->get_node_as<engine::Control>("SoldierInfo/SoldierCountInjuredBox/PlusIcon")->is_visible(), c.injured_shown);
    EXPECT_EQ(row->get_node_as<engine::Control>("SoldierInfo/SoldierCountInjuredBox/InjuredCount")->is_visible(), c.injured_shown);
    EXPECT_FALSE(row->get_node_as<engine::Control>("HeroInfo")->is_visible());
    // No control group has been stored for this kind, which the row shows as a question mark.
    EXPECT_EQ(label(*row, "OrganizeNum").get_text(), "?") << c.name;
  }
  // The first child of the layer is the row of the first case, the one with three injured units.
  EXPECT_EQ(label(*layer_->get_child(0), "SoldierInfo/SoldierCountInjuredBox/InjuredCount").get_text(), "3");
}

// Units of a kind that differ in experience: only those that reached the need may upgrade.
TEST_F(TeamListTest, SoldierRowUpgradeListFollowsEachUnitsExperience) {
  // Units 0 and 2 hold exactly the needed experience, unit 1 is one short and unit 3 keeps its
  // default.
  Array records{upgradable(kOneStar), soldier(kOneStar), upgradable(kOneStar), soldier(kOneStar)};
  records[1].as_dictionary()["other_base_exps"] = *SoldierUnits::get_upgrade_need_exp(1) - 1;
  // Indexes start at 10 so that they differ from the positions in this array. The expected list
  // 10, 12 therefore proves that the row reads team_index from the records.
  for (int64_t i = 0; i < records.size(); ++i) records[i].as_dictionary()["team_index"] = 10 + i;
  // One unit of four without health leaves 3 / 4, or 75 percent. It does not affect who may
  // upgrade.
  records[3].as_dictionary()["hp"] = 0;
  auto* row = add<TeamMenuSoldierItem>();
  SoldierRowValues known;
  row->init_soldier_data(records, known);
  EXPECT_EQ(row->get_allow_upgrade_team_data_index_list(), (Array{int64_t{10}, int64_t{12}}));
  EXPECT_EQ(row->get_hp_percent(), 75);
  for (const engine::Variant& record : records) EXPECT_TRUE(record.as_dictionary().has("hair")) << "each unit gets its look";
}

// The list's table answers as a fresh build of the record would, for the record as it is now.
TEST_F(TeamListTest, SoldierRowValuesFollowTheRecordAcrossRebuilds) {
  // The table keeps built values between rebuilds. A rebuild asks for its records with of() and
  // finishes with end_rebuild(), which drops entries that were not asked for since the previous
  // end. Pointer comparisons tell a kept value from one built again.
  SoldierRowValues known;
  Dictionary record = soldier(kOneStar);
  const UnitAttributeValuesUtils::ValuesPtr full = known.of(record);
  ASSERT_TRUE(full);
  EXPECT_TRUE(record.has("hair")) << "the record gets its look as a fresh build gives it";
  const UnitAttributeValuesUtils::ValuesPtr fresh = UnitAttributeValuesUtils::instance_by_json(record);
  EXPECT_EQ(full->hp, fresh->hp);
  EXPECT_EQ(full->money_spend, fresh->money_spend);
  EXPECT_EQ(full->json, fresh->json);
  known.end_rebuild();
  EXPECT_EQ(known.of(record).get(), full.get()) << "an unchanged record is worked out once";

  // The dictionary stays the same object while its content changes, so the table may not recognise
  // a record by identity alone; otherwise the row would go on showing the old health.
  record["hp"] = 5;
  const UnitAttributeValuesUtils::ValuesPtr hurt = known.of(record);
  EXPECT_NE(hurt.get(), full.get()) << "a record written in place is a new record";
  EXPECT_EQ(hurt->hp, UnitAttributeValuesUtils::instance_by_json(record)->hp);
  EXPECT_NE(hurt->hp, full->hp);

  // Since the last end both full and hurt were asked for, so both survive this call. The next
  // round asks for hurt alone, and the end after it drops full.
  known.end_rebuild();
  EXPECT_EQ(known.of(record).get(), hurt.get());
  known.end_rebuild();
  record["hp"] = -1;
  EXPECT_NE(known.of(record).get(), full.get()) << "a record no rebuild asked for is forgotten";
}

TEST_F(TeamListTest, SoldierKindSummaryKeptFollowsTheRecordsAndHandsOutCopies) {
  SoldierRowValues known;
  // The first record may upgrade and the second may not, so the summary's list holds index 0 and
  // nothing else.
  Array records{upgradable(kOneStar), soldier(kOneStar)};
  for (int64_t i = 0; i < records.size(); ++i) records[i].as_dictionary()["team_index"] = i;
  SoldierKindSummary first = known.summary_of(records);
  EXPECT_EQ(first.upgradable_team_indexes, (Array{int64_t{0}}));
  EXPECT_EQ(first.hp, first.hp_max);
  // Writes into the list that was handed out. Arrays share their contents, so without a copy the 7
  // would turn up in the kept summary and in the next row filled from it.
  first.upgradable_team_indexes.append(int64_t{7});
  known.end_rebuild();
  EXPECT_EQ(known.summary_of(records).upgradable_team_indexes, (Array{int64_t{0}})) << "a row's list is its own";

  // With one of two equal units at zero, the total falls below the maximum. The kept summary has
  // to notice this although the array and its dictionaries are the same objects as before.
  records[1].as_dictionary()["hp"] = 0;
  const SoldierKindSummary hurt = known.summary_of(records);
  const SoldierKindSummary fresh = SoldierKindSummary::of(records);
  EXPECT_EQ(hurt.hp, fresh.hp) << "a record written in place is a new list";
  EXPECT_LT(hurt.hp, hurt.hp_max);
}

TEST_F(TeamListTest, HeroRowHealthPointsMarkerAndInjury) {
  Dictionary hero = player_hero();
  const int64_t hp_max = *UnitAttributeValuesUtils::get_hp_max_by_json(hero);
  // Two points below the maximum separates cutting from rounding: with a maximum of 500, 498 * 100
  // / 500 is 99.6, which is shown as 99%, while rounding would show a full 100%.
  hero["hp"] = static_cast<double>(hp_max) - 2.0;
  hero["unallocated_attribute_point"] = 5;
  hero_record(kCompanionUid)["unallocated_attribute_point"] = 5;
  hero_record(kCompanionUid)["living_status"] = UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
  const int64_t expected = static_cast<int64_t>((static_cast<double>(hp_max) - 2.0) * 100 / static_cast<double>(hp_max));
  struct Case {
    CommonConstants::GAME_MODE_ENUM::Value mode;
    const char* hero_uid;
    bool marker;
    bool injured;
  };
  // Both heroes hold 5 points. The player's hero gets the marker in the sandbox, a companion does
  // not, and in a campaign the same companion does. The injury icon follows the record's status in
  // both modes.
  for (const Case& c : {Case{CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE, InitHeroConstants::PLAYER_HERO_ID.data(), true, false},
                        Case{CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE, kCompanionUid, false, true},
                        Case{CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE, kCompanionUid, true, true}}) {
    // The mode has to be set before the fill, because the marker and the reported points are
    // decided while the row is being filled.
    common().set_current_game_mode(c.mode);
    auto* row = add<TeamMenuSoldierItem>();
    row->init_hero_data(hero_item(c.hero_uid));
    EXPECT_EQ(row->get_node_as<engine::Control>("AllowUpgradeIcon")->is_visible(), c.marker) << c.hero_uid;
    EXPECT_EQ(row->get_player_unallocated_attribute_point(), c.marker ? 5 : 0) << c.hero_uid;
    EXPECT_EQ(row->get_node_as<engine::Control>("InjuryIcon")->is_visible(), c.injured) << c.hero_uid;
    // A hero row reports -1 from this getter although its label shows a percentage; the number is
    // meant for soldier rows.
    EXPECT_EQ(row->get_hp_percent(), -1);
    EXPECT_EQ(row->get_uid(), c.hero_uid);
  }
  auto* player_row = dynamic_cast<TeamMenuSoldierItem*>(layer_->get_child(0));
  EXPECT_EQ(label(*player_row, "HeroInfo/HP").get_text(), std::to_string(expected) + "%");
  EXPECT_LT(expected, 100) << "cut, not rounded";
}

// What a row shows, node by node: texts, what is hidden, pictures and tints, and its getters.
std::string shown_by(const TeamMenuSoldierItem& row) {
  std::string out = row.get_uid() + " n" + std::to_string(row.get_count()) + " hp" + std::to_string(row.get_hp_percent()) +
                    " up" + std::to_string(row.get_allow_upgrade_soldier_count()) + " pts" +
                    std::to_string(row.get_player_unallocated_attribute_point()) + (row.get_values() ? " values" : "") + "\n";
  // Walks the nodes depth first with its own stack. Children are pushed from last to first so that
  // they are popped in their order in the tree. The walk starts at the row's children, which
  // leaves the row's own name out of the comparison.
  std::vector<const engine::Node*> nodes;
  for (int i = row.get_child_count() - 1; i >= 0; --i) nodes.push_back(row.get_child(i));
  while (!nodes.empty()) {
    const engine::Node* node = nodes.back();
    nodes.pop_back();
    out += node->get_name();
    // Hidden nodes are written out with their text and picture as well, so a leftover under a
    // hidden part also makes two rows differ.
    if (const auto* item = dynamic_cast<const engine::CanvasItem*>(node); item && !item->is_visible()) out += " hidden";
    if (const auto* text = dynamic_cast<const engine::Label*>(node)) out += " '" + text->get_text() + "'";
    std::shared_ptr<engine::Texture> picture;
    if (const auto* rect = dynamic_cast<const engine::TextureRect*>(node)) picture = rect->get_texture();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
      picture = sprite->get_texture();
      const engine::Color tint = sprite->get_modulate();
      out += " tint " + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," + std::to_string(tint.b);
    }
    if (picture) out += " " + picture->get_path();
    out += "\n";
    for (int i = node->get_child_count() - 1; i >= 0; --i) nodes.push_back(node->get_child(i));
  }
  return out;
}

// A list refills the rows of its last build, so a row filled again must show what a new row
// would: nothing of the unit it showed before.
TEST_F(TeamListTest, ARowFilledAgainShowsWhatANewRowWould) {
  // In campaign mode the companion's points count, so the first fill turns on the marker and the
  // points that the second fill must clear.
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  hero_record(kCompanionUid)["unallocated_attribute_point"] = 5;
  hero_record(kCompanionUid)["living_status"] = UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
  Dictionary hurt = upgradable(kThreeStar);
  hurt["living_status"] = UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
  hurt["hp"] = 1;
  using Fill = std::function<void(TeamMenuSoldierItem&, SoldierRowValues&)>;
  // Each fill is wrapped as a function so that the same step can be run on a used row and on a new
  // one. The hero fill has no use for the table.
  const auto hero = [](const char* uid) { return Fill([uid](TeamMenuSoldierItem& row, SoldierRowValues&) { row.init_hero_data(hero_item(uid)); }); };
  const auto soldiers = [](Array records) {
    return Fill([records](TeamMenuSoldierItem& row, SoldierRowValues& known) { row.init_soldier_data(records, known); });
  };
  struct Case {
    const char* name;
    Fill before;
    Fill after;
  };
  const Case cases[] = {
      {"hero with points and an injury, then healthy soldiers", hero(kCompanionUid), soldiers({soldier(kOneStar), soldier(kOneStar)})},
      {"hurt upgradable soldiers, then a hero without points", soldiers({hurt, soldier(kThreeStar)}),
       hero(InitHeroConstants::PLAYER_HERO_ID.data())},
      {"hero with points, then upgradable soldiers", hero(kCompanionUid), soldiers({upgradable(kOneStar)})},
      {"one kind, then another", soldiers({soldier(kThreeStar)}), soldiers({soldier(kOneStar)})},
      {"one kind, then the same again", soldiers({soldier(kOneStar)}), soldiers({soldier(kOneStar)})},
      {"soldiers, then a hero nobody knows", soldiers({hurt}), hero("no_such_hero")},
      {"soldiers, then no records", soldiers({hurt}), soldiers({})},
  };
  // Both rows are filled from the same records. The refilled row comes first and writes the look
  // into them, and the new row then finds that look, so the pictures can be compared. The text of
  // the first fill is kept for the failure message.
  for (const Case& c : cases) {
    SoldierRowValues known;
    auto* refilled = add<TeamMenuSoldierItem>();
    c.before(*refilled, known);
    const std::string before = shown_by(*refilled);
    c.after(*refilled, known);
    auto* fresh = add<TeamMenuSoldierItem>();
    c.after(*fresh, known);
    EXPECT_EQ(shown_by(*refilled), shown_by(*fresh)) << c.name << "; first it showed:\n" << before;
  }
}

// ---- Team list ----

TEST_F(TeamListTest, TeamListOrdersHeroesThenKindsByStarAndCountsMoney) {
  // The expected order rests on these star values, so a change in the soldier data stops the test
  // here and not in a puzzling row order.
  ASSERT_EQ(star_of(kOneStar), 1);
  ASSERT_EQ(star_of(kThreeStar), 3);
  // Heroes and kinds are mixed on purpose: the 1-star kind sits at 0, 3, 4 and 7, the 3-star kind
  // at 1 and 6. Four and two units are expected, with the higher star first and the heroes above
  // them in team order.
  Array team{soldier(kOneStar), soldier(kThreeStar), player_item(), soldier(kOneStar),
             soldier(kOneStar), hero_item(kCompanionUid), soldier(kThreeStar), soldier(kOneStar)};
  // A hurt unit must stay in the row of its kind and cost as much as the others.
  team[3].as_dictionary()["hp"] = 1;
  auto* list = add<TeamMenuMyTeam>();
  PreviewSpy preview;
  list->set_detail_target(&preview);
  const Dictionary result = list->init_data(team);
  EXPECT_EQ(row_names(list->get_rows()),
            (std::vector<std::string>{player_uid() + " x1", std::string(kCompanionUid) + " x1",
                                      std::string(kThreeStar) + " x2", std::string(kOneStar) + " x4"}));
  const int64_t one_star = UnitAttributeValuesUtils::instance_by_soldier_uid(kOneStar)->money_spend;
  const int64_t three_star = UnitAttributeValuesUtils::instance_by_soldier_uid(kThreeStar)->money_spend;
  // Just the soldiers are counted: four times the 1-star cost plus twice the 3-star cost, with
  // nothing added for the two heroes.
  EXPECT_EQ(result.get("spend_money").as_int(), 4 * one_star + 2 * three_star);
  // init_data writes each record's position into the caller's own array; upgrades later use that
  // number to find the unit.
  for (int64_t i = 0; i < team.size(); ++i) EXPECT_EQ(team[i].as_dictionary().get("team_index").as_int(), i);
  EXPECT_EQ(list->get_selected_node(), list->get_rows()[0]);
  EXPECT_EQ(preview.shown.size(), 1u) << "the first row is selected once";
  EXPECT_EQ(preview.last_hp_percent, -1);
}

TEST_F(TeamListTest, ButtonsFollowTheSelectedRow) {
  Dictionary player = player_hero();
  player["unallocated_attribute_point"] = 3;
  // Team positions and row positions differ here: the 1-star unit is at team index 1 but in row 2,
  // because the 3-star kind is listed above it.
  Array team{player_item(), upgradable(kOneStar), soldier(kThreeStar)};
  auto* list = add<TeamMenuMyTeam>();
  list->init_data(team);
  layout();
  auto* points = list->get_node_as<engine::Control>("ButtonList2/VBoxContainer/HeroUpgradeButton");
  auto* upgrade = list->get_node_as<engine::Control>("ButtonList2/VBoxContainer/UpgradeButton");
  auto* skill = list->get_node_as<engine::Control>("ButtonList/VBoxContainer/SkillLearnButton");
  EXPECT_TRUE(points->is_visible());
  EXPECT_EQ(label(*points, "Count").get_text(), "3");
  EXPECT_TRUE(skill->is_visible());
  EXPECT_FALSE(upgrade->is_visible());
  std::vector<Array> opened;
  list->soldier_upgrade_page_open.connect(*list, [&opened](engine::String, Array indexes) { opened.push_back(indexes); });
  list->get_rows()[2]->select();  // the 1-star kind, below the 3-star one
  EXPECT_FALSE(points->is_visible());
  EXPECT_FALSE(skill->is_visible());
  tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/UpgradeButton");
  // The signal must carry the team index 1, not the row number 2.
  EXPECT_EQ(opened, (std::vector<Array>{Array{int64_t{1}}}));
  list->get_rows()[1]->select();
  EXPECT_FALSE(upgrade->is_visible()) << "no unit of this kind may be upgraded";
}

TEST_F(TeamListTest, ControlGroupNumberIsStoredPerKindAndShown) {
  Array team{player_item(), soldier(kOneStar), soldier(kOneStar)};
  auto* list = add<TeamMenuMyTeam>();
  list->init_data(team);
  // Selecting the soldier row first makes the picked number go to that kind; the player's hero
  // must keep 0.
  list->get_rows()[1]->select();
  auto& number = label(*list, "ButtonList2/VBoxContainer/OrganizeButton/Num");
  EXPECT_EQ(number.get_text(), "?");
  tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/OrganizeButton");
  EXPECT_TRUE(list->get_shortcut_picker()->menu_is_show);
  EXPECT_EQ(list->get_shortcut_picker()->current_node.get(), nullptr) << "group 0 marks nothing";
  tap("TeamMenuMyTeam/ShortcutNumSetBigInterface/NumChooseSpace/NumSelectButton2");
  EXPECT_EQ(number.get_text(), "2");
  EXPECT_EQ(label(*list->get_rows()[1], "OrganizeNum").get_text(), "2");
  // The number is stored in the user settings under the soldier's uid, so it holds for the whole
  // kind and not for a single unit.
  EXPECT_EQ(GlobalUserSetting::instance().get_soldier_shortcut(kOneStar), 2);
  EXPECT_EQ(GlobalUserSetting::instance().get_soldier_shortcut(player_uid()), 0);
  tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/OrganizeButton");
  EXPECT_FALSE(list->get_shortcut_picker()->menu_is_show) << "the organize button toggles the picker";
  tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/OrganizeButton");
  ASSERT_TRUE(list->get_shortcut_picker()->current_node.get());
  EXPECT_EQ(list->get_shortcut_picker()->current_node->get_key(), "2") << "reopening marks the row's number";
}

TEST_F(TeamListTest, UpgradingTheOnlyUnitOfAKindDropsItsRowAndTheSelection) {
  Array team{player_item(), upgradable(kOneStar), soldier(kThreeStar)};
  auto* list = add<TeamMenuMyTeam>();
  list->init_data(team);
  list->get_rows()[2]->select();
  const engine::String target = SoldierUnits::get_upgrade_list(kOneStar)[0].as_string();
  // -1 and 7 lie outside the team of three. 2 is a valid index, but the unit there is of another
  // kind than the one named, so that call must change nothing either.
  for (const int64_t bad : {int64_t{-1}, int64_t{7}, int64_t{2}}) {
    list->upgrade_solider(kOneStar, target, bad);
    EXPECT_EQ(team[1].as_dictionary().get("soldier_uid").as_string(), kOneStar) << bad;
  }
  list->upgrade_solider(kOneStar, target, 1);
  frame();
  EXPECT_EQ(team[1].as_dictionary().get("soldier_uid").as_string(), target);
  // The upgraded unit gets a row of its new kind, so the count stays at three: the hero, the
  // 3-star kind and the target kind.
  EXPECT_EQ(list->get_rows().size(), 3u);
  for (TeamMenuSoldierItem* row : list->get_rows()) EXPECT_NE(row->get_uid(), kOneStar);
  // The selected kind no longer exists, and this path does not fall back to the first row.
  EXPECT_EQ(list->get_selected_node(), nullptr);
}

TEST_F(TeamListTest, RebuildKeepsTheSelectionAndFirstNodeLooksAtTheLatestBuild) {
  Array team{player_item(), soldier(kOneStar), soldier(kThreeStar)};
  auto* list = add<TeamMenuMyTeam>();
  list->init_data(team);
  list->get_rows()[2]->select();
  // The selection is found again by uid, since a rebuild may put another unit into the row object
  // that was selected.
  list->refresh_data();
  ASSERT_TRUE(list->get_selected_node());
  EXPECT_EQ(list->get_selected_node()->get_uid(), kOneStar);
  list->refresh_data();
  list->select_first_node();
  EXPECT_EQ(list->get_selected_node(), list->get_rows()[0]);
}

// Rebuilds refill the rows they have, hide the ones left over and build only the missing ones;
// the box shows exactly the listed rows, and a kept row is no longer selected.
TEST_F(TeamListTest, RebuildsRefillTheirRowsAndShowOnlyTheListedOnes) {
  auto* list = add<TeamMenuMyTeam>();
  // Collects the visible children of the scroll box in tree order, which is their order on screen.
  // Comparing them with get_rows() finds both leftover rows and rows in the wrong place.
  const auto box_shows = [&] {
    std::vector<engine::Node*> shown;
    engine::Node* box = list->get_node("ScrollContainer/VBoxContainer");
    for (int i = 0; i < box->get_child_count(); ++i) {
      if (dynamic_cast<engine::CanvasItem*>(box->get_child(i))->is_visible()) shown.push_back(box->get_child(i));
    }
    return shown;
  };
  // get_rows() is called twice for one pair of iterators, so it has to return a reference to the
  // same vector.
  const auto rows_as_nodes = [&] { return std::vector<engine::Node*>(list->get_rows().begin(), list->get_rows().end()); };
  list->init_data(Array{player_item(), soldier(kOneStar), soldier(kThreeStar)});
  const std::vector<TeamMenuSoldierItem*> first = list->get_rows();
  first[2]->select();

  // Going from three rows to one leaves two to put away, among them the selected one.
  list->init_data(Array{soldier(kOther)});
  ASSERT_EQ(row_names(list->get_rows()), (std::vector<std::string>{std::string(kOther) + " x1"}));
  EXPECT_EQ(list->get_rows()[0], first[0]) << "the first row is filled again";
  EXPECT_EQ(box_shows(), rows_as_nodes());
  EXPECT_FALSE(first[2]->is_select) << "a row put away is not selected";
  EXPECT_EQ(list->get_selected_node(), list->get_rows()[0]);

  // Four rows are needed and three exist, so the hidden ones come back in their old order and one
  // row is built.
  list->init_data(Array{player_item(), hero_item(kCompanionUid), soldier(kOneStar), soldier(kThreeStar)});
  EXPECT_EQ(row_names(list->get_rows()),
            (std::vector<std::string>{player_uid() + " x1", std::string(kCompanionUid) + " x1",
                                      std::string(kThreeStar) + " x1", std::string(kOneStar) + " x1"}));
  EXPECT_EQ(std::vector<TeamMenuSoldierItem*>(list->get_rows().begin(), list->get_rows().begin() + 3), first);
  EXPECT_EQ(box_shows(), rows_as_nodes()) << "a new row goes below the refilled ones";
  frame();
  // Counts the selected rows after the rebuilds; more than one would mean that a reused row kept
  // its old mark.
  int selected = 0;
  for (TeamMenuSoldierItem* row : list->get_rows()) selected += row->is_select;
  EXPECT_EQ(selected, 1);
}

TEST_F(TeamListTest, TeamSkillBoxTextAndToggle) {
  auto* list = add<TeamMenuMyTeam>();
  list->init_data(Array{player_item()});
  GroupSkillBean skills;
  // Two of the six skills are set, the first and the last in the box, with different values. The
  // four between them must still be printed with 0, each on its own line.
  skills.group_skill_investigation = 5;
  skills.group_skill_plunder = 7;
  list->init_team_skill_info(skills);
  EXPECT_EQ(list->get_team_info_box()->get_text(),
            "侦查:    5\n机动:    0\n手术:    0\n医疗:    0\n交易:    0\n掠夺:    7\n");
  tap("TeamMenuMyTeam/ButtonList/VBoxContainer/ShowTeamSkillButton");
  EXPECT_TRUE(list->get_team_info_box()->is_visible());
  // reset() closes the box whatever the toggle button did before.
  list->reset();
  EXPECT_FALSE(list->get_team_info_box()->is_visible());
}

// The first line of the box for the team's living heroes, as the world team folds them.
TEST_F(TeamListTest, TeamSkillBoxFirstLineFromTheLivingHeroes) {
  struct Case {
    const char* name;
    // A companion value of -1 means that the team has no companion in that case.
    int64_t player_scouting;
    int64_t companion_scouting;
    bool companion_injured;
    const char* first_line;
  };
  const Case cases[] = {
      {"one hero at 10", 10, -1, false, "侦查:    5\n"},
      {"10 and 7", 10, 7, false, "侦查:    7\n"},
      {"the injured one left out", 10, 7, true, "侦查:    5\n"},
  };
  auto* box = add<TeamInfoBox>();
  for (const Case& c : cases) {
    player_hero()["skill_investigation"] = c.player_scouting;
    Array team{player_item()};
    if (c.companion_scouting >= 0) {
      hero_record(kCompanionUid)["skill_investigation"] = c.companion_scouting;
      // The status is written in both cases because the companion's record is shared by the whole
      // loop and would otherwise keep what an earlier case left there.
      hero_record(kCompanionUid)["living_status"] = c.companion_injured ? UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY
                                                                        : UnitConstant::LIVING_STATUS_ENUM::LIVING;
      team.append(hero_item(kCompanionUid));
    }
    box->init_data(GroupSkillBeanUtils::new_group_skill_bean(team));
    const std::string& text = box->get_text();
    // Cuts the text after its first line break, so the comparison includes the break itself.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.first_line) << c.name;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << c.name;
  }
}

// ---- Idle list ----

TEST_F(TeamListTest, IdleListGroupsInOrderOfFirstAppearanceAndSelectsOnlyWhenAsked) {
  // The 1-star kind appears at 2, 3, 4 and 7 and is counted as one row of 4, placed where it first
  // appears. The other kind follows with 2.
  Array idle{player_item(), hero_item(kCompanionUid), soldier(kOneStar), soldier(kOneStar), soldier(kOneStar),
             soldier(kOther), soldier(kOther), soldier(kOneStar)};
  auto* list = add<TeamMenuIdleInterface>();
  PreviewSpy preview;
  list->set_detail_target(&preview);
  int signals = 0;
  list->select_other_team_soldier_sign.connect(*list, [&signals] { ++signals; });
  list->init_data(idle);
  EXPECT_EQ(row_names(list->get_rows()),
            (std::vector<std::string>{player_uid() + " x1", std::string(kCompanionUid) + " x1",
                                      std::string(kOneStar) + " x4", std::string(kOther) + " x2"}));
  EXPECT_EQ(list->get_selected_node(), nullptr);
  list->get_rows()[3]->select();
  // A rebuild must not send the signal by itself: one select before it and one select_first_node
  // after it make the 2 expected below.
  list->init_data(idle);
  list->select_first_node();
  EXPECT_EQ(list->get_selected_node(), list->get_rows()[0]);
  EXPECT_EQ(signals, 2);
  list->get_rows()[2]->select();
  EXPECT_EQ(signals, 3);
  EXPECT_FALSE(list->get_rows()[0]->is_select);
  EXPECT_EQ(preview.last_count, 4);
  // Adding rebuilds the list while a row is selected. The kind selected before must still be
  // selected, and the two new units join the existing row, 2 + 2 = 4.
  list->add(Array{soldier(kOther), soldier(kOther)});
  ASSERT_TRUE(list->get_selected_node());
  EXPECT_EQ(list->get_selected_node()->get_uid(), kOneStar);
  // Units put into the idle list have their team and shortcut numbers set to -1; the last record
  // is one of those just added.
  const Dictionary added = list->idle_team_data[list->idle_team_data.size() - 1].as_dictionary();
  EXPECT_EQ(added.get("team_num").as_int(), -1);
  EXPECT_EQ(added.get("shortcut_num").as_int(), -1);
  EXPECT_EQ(list->get_rows()[3]->get_count(), 4);
}

}  // namespace
}  // namespace sandtable
