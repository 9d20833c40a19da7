/*
 * Fixes the exact behaviour of the small shared helpers for records, lists, text, geometry,
 * randomness and sorting, above all at their edges. Helpers that work on their arguments alone are
 * tested plainly, while those reading the random stream, common state, time scale or army tables
 * use the StateTest fixture. Many random helpers also accept a generator, so a test can run two
 * with equal seeds side by side and compare them call by call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/engine_settings.h"
#include "game/state/array_utils.h"
#include "game/state/common_utils.h"
#include "game/state/dictionary_utils.h"
#include "game/state/sort_utils.h"
#include "game/state/string_utils.h"
#include "state_fixture.h"

using namespace sandtable;
using sandtable::test_support::StateTest;

namespace {

// Fixed to int64_t so that the enum values enter the records as plain integers.
constexpr int64_t kHero = UnitConstant::UNIT_TYPE_ENUM::HERO;
constexpr int64_t kSoldier = UnitConstant::UNIT_TYPE_ENUM::SOLDIER;

}  // namespace

TEST(CommonUtilsRecords, DefaultsFillOnlyAbsentKeysAndShareTheDefault) {
  // The key exists but holds null. That counts as present, so the default of 100 is not used.
  engine::Dictionary record{{"hp", engine::Variant()}};
  engine::Array default_list{1};
  CommonUtils::handle_defalut_props(record, "hp", 100);
  CommonUtils::handle_defalut_props(record, "list", default_list);
  EXPECT_TRUE(record.get("hp").is_nil());
  // Growing the list after the call shows up in the record, so the default is stored as a shared
  // list and not copied. Callers that reuse one default share it between records.
  default_list.append(2);
  EXPECT_EQ(record.get("list").as_array().size(), 2);
}

TEST(CommonUtilsRecords, MergeJsonLeavesTheBaseUnchangedAtEveryDepth) {
  engine::Dictionary inner{{"atk", 10}};
  const engine::Dictionary base{{"weapon", inner}, {"hp", -1}};
  const engine::Dictionary merged = CommonUtils::merge_json(engine::Dictionary{{"hp", 50}}, base);
  // Dictionaries are handles, so this writes into the merged result itself. The inner record
  // staying at 10 shows that nested dictionaries are copied too.
  merged.get("weapon").as_dictionary().set("atk", 99);
  EXPECT_EQ(merged.get("hp").as_int(), 50);
  EXPECT_EQ(base.get("hp").as_int(), -1);
  EXPECT_EQ(inner.get("atk").as_int(), 10);

  engine::Dictionary target{{"hp", -1}, {"name", "a"}};
  // Unlike merge_json, this changes its first argument. An overwritten key keeps its place and a
  // new one goes to the end, hence the order hp, name, money.
  CommonUtils::json_merge(target, engine::Dictionary{{"hp", 5}, {"money", 3}});
  EXPECT_EQ(target, (engine::Dictionary{{"hp", 5}, {"name", "a"}, {"money", 3}}));
  EXPECT_EQ(target.keys(), (engine::Array{"hp", "name", "money"}));
}

TEST(CommonUtilsRecords, JsonMatch) {
  const engine::Dictionary record{{"unit_type", kSoldier}, {"team_num", 2}};
  // No conditions match any record. Below, 2 matches 2.0, a null condition matches a missing key,
  // and one failing condition is enough to reject a record.
  EXPECT_TRUE(CommonUtils::json_match(record, {}));
  EXPECT_TRUE(CommonUtils::json_match(record, {{"team_num", 2.0}}));
  EXPECT_TRUE(CommonUtils::json_match(record, {{"hero_uid", engine::Variant()}}));
  EXPECT_FALSE(CommonUtils::json_match(record, {{"unit_type", kSoldier}, {"team_num", 3}}));
}

TEST(CommonUtilsRecords, GroupingKeepsInputOrder) {
  const engine::Dictionary a{{"team_num", 1}, {"id", "a"}};
  const engine::Dictionary b{{"team_num", 2}, {"id", "b"}};
  const engine::Dictionary c{{"team_num", 1}, {"id", "c"}};
  const engine::Dictionary groups = CommonUtils::dic_group(engine::Array{a, b, c}, "team_num");
  EXPECT_EQ(groups.keys(), (engine::Array{1, 2}));
  EXPECT_EQ(groups.get(1), (engine::Array{a, c}));
  // The groups hold the original records and not copies, so a change made through a group reaches
  // the input as well.
  EXPECT_TRUE(groups.get(1).as_array()[0].as_dictionary().same_as(a));
}

TEST(CommonUtilsRecords, MinimumKeyTiesGoToTheFirstAndEmptyGivesNull) {
  const engine::Dictionary teams{
      {"team_b", engine::Dictionary{{"distance", 40}}},
      {"team_a", engine::Dictionary{{"distance", 25.0}}},
      {"team_c", engine::Dictionary{{"distance", 25}}},
  };
  // 25.0 and 25 compare as equal, so team_a wins by coming first. Replacing the minimum on equal
  // values would give team_c instead.
  EXPECT_EQ(CommonUtils::find_key_from_dic_min(teams, "distance").as_string(), "team_a");
  EXPECT_TRUE(CommonUtils::find_key_from_dic_min({}, "distance").is_nil());
}

TEST(CommonUtilsLists, FindObjectReadsLaterFieldsOnlyOfEarlierMatches) {
  const engine::Dictionary hero{{"unit_type", kHero}, {"hero_uid", "hero_1"}};
  const engine::Dictionary other_soldier{{"unit_type", kSoldier}, {"soldier_uid", "wild_soldier_0001"}};
  const engine::Dictionary wanted{{"unit_type", kSoldier}, {"soldier_uid", "wild_soldier_0002"}};
  const engine::Dictionary twin{{"unit_type", kSoldier}, {"soldier_uid", "wild_soldier_0002"}};
  const engine::Array team{hero, other_soldier, wanted, twin};
  // Conditions form a flat list of field and value pairs. The last entry has no partner and is
  // left out.
  const engine::Array conditions{"unit_type", kSoldier, "soldier_uid", "wild_soldier_0002", "ignored"};

  // Identity is checked because twin has the same content. Value equality could not tell index 2
  // from index 3.
  EXPECT_TRUE(CommonUtils::find_obj_from_array(team, conditions).as_dictionary().same_as(wanted));
  EXPECT_EQ(CommonUtils::find_index_from_array(team, conditions), 2);
  // The search must not add the requested field to a record that lacks it.
  EXPECT_FALSE(hero.has("soldier_uid"));
  EXPECT_TRUE(CommonUtils::find_obj_from_array(team, {"hero_uid", "nobody"}).is_nil());
  EXPECT_EQ(CommonUtils::find_index_from_array(team, {"hero_uid", "nobody"}), -1);

  // This variant takes a dictionary of conditions and searches from the end, so it finds twin at
  // index 3.
  EXPECT_EQ(CommonUtils::find_from_list_flashback(team, {{"soldier_uid", "wild_soldier_0002"}}), 3);
  EXPECT_EQ(CommonUtils::find_from_list_flashback(team, {{"soldier_uid", "none"}}), -1);
  // An empty list gives -1 even though empty conditions would match any record.
  EXPECT_EQ(CommonUtils::find_from_list_flashback({}, {}), -1);
}

// The sum starts as a whole number and becomes real only when a real value is added: 3 + 4 + 5
// gives the integer 12, and 1 + 2.5 gives 3.5.
TEST(CommonUtilsLists, TotalStaysWholeForWholeNumbers) {
  EXPECT_TRUE(CommonUtils::get_total({}).is_int());
  const engine::Variant whole = CommonUtils::get_total({3, 4, 5});
  EXPECT_TRUE(whole.is_int());
  EXPECT_EQ(whole.as_int(), 12);
  const engine::Variant real = CommonUtils::get_total({1, 2.5});
  EXPECT_TRUE(real.is_float());
  EXPECT_DOUBLE_EQ(real.as_float(), 3.5);
}

TEST(CommonUtilsLists, EmptinessTestsAcceptNull) {
  EXPECT_TRUE(ArrayUtils::is_empty(engine::Variant()));
  EXPECT_TRUE(ArrayUtils::is_empty(engine::Array()));
  // Emptiness depends on the number of entries and not on their values: a list holding 0 and a
  // dictionary holding a null both count as filled.
  EXPECT_TRUE(ArrayUtils::is_not_empty(engine::Array{0}));
  EXPECT_TRUE(DictionaryUtils::is_empty(engine::Variant()));
  EXPECT_TRUE(DictionaryUtils::is_not_empty(engine::Dictionary{{"k", engine::Variant()}}));
  EXPECT_TRUE(StringUtils::isEmpty(engine::Variant()));
  EXPECT_TRUE(StringUtils::isEmpty(""));
  EXPECT_TRUE(StringUtils::isNotEmpty("斐隆"));
}

TEST(CommonUtilsText, PlaceholderFilling) {
  // Placeholder names are looked up as string keys, and the number 5 is turned into text. Entry
  // "2" holds a placeholder itself, so that text filled in once can be told apart from text filled
  // in repeatedly.
  const engine::Dictionary words{{"0", "李白"}, {"1", 5}, {"2", "#{0}"}};
  struct Case {
    const char* text;
    const char* filled;
  };
  const Case cases[] = {
      {"#{0} 等级提升至 #{1}", "李白 等级提升至 5"},
      {"#{0}与#{0}", "李白与李白"},
      {"no placeholder", "no placeholder"},
      {"unknown #{9} stays", "unknown #{9} stays"},
      {"unterminated #{1", "unterminated #{1"},
      {"#{1} then open #{", "5 then open #{"},
      // A value holding a placeholder is not searched again.
      {"loop #{2} end", "loop #{0} end"},
      {"#{}#{1}", "#{}5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommonUtils::tranfer_special_content(c.text, words), c.filled) << c.text;
  }
}

TEST(CommonUtilsText, SubstringsCountCharacters) {
  const engine::String text = "斐隆不足abc";
  // In UTF-8 this text is 15 bytes long, four characters of three bytes each plus three letters,
  // but its length is 7.
  EXPECT_EQ(StringUtils::length(text), 7);
  // The start is included and the end is not, so 1 to 3 gives characters 1 and 2. An end past the
  // text is cut back, and a start at or after the end gives an empty result.
  EXPECT_EQ(StringUtils::substring(text, 1, 3), "隆不");
  EXPECT_EQ(StringUtils::substring(text, 3, 5), "足a");
  EXPECT_EQ(StringUtils::substring(text, 5, 99), "bc");
  EXPECT_EQ(StringUtils::substring(text, 2, 2), "");
  EXPECT_EQ(StringUtils::substring(text, 4, 2), "");
  // The shortened form keeps the last characters and puts the ellipsis in front. Text that fits
  // the limit comes back unchanged.
  EXPECT_EQ(CommonUtils::ellipsis_str(text, 3), "…abc");
  EXPECT_EQ(CommonUtils::ellipsis_str(text, 7), text);
}

TEST(CommonUtilsCompare, DictionaryEqualityOverBothKeySets) {
  const engine::Dictionary a{{"uid", "oh_axe_0002"}, {"count", 1}};
  const engine::Dictionary b{{"uid", "oh_axe_0002"}, {"count", 2}};
  EXPECT_FALSE(CommonUtils::dic_equals(a, b));
  // The third argument lists keys to leave out of the comparison. Without it, count differs as 1
  // against 2.
  EXPECT_TRUE(CommonUtils::dic_equals(a, b, {"count"}));
  EXPECT_FALSE(CommonUtils::dic_equals(a, engine::Dictionary{{"uid", "oh_axe_0002"}}));
  // The first occurrence of each value stays, so the order becomes a, 1, 2.
  EXPECT_EQ(CommonUtils::array_distinct({"a", 1, "a", 2, 1}), (engine::Array{"a", 1, 2}));
  EXPECT_EQ(CommonUtils::get_list_by_dic_key(a), (engine::Array{"uid", "count"}));
}

TEST(CommonUtilsGeometry, DirectionSectionAndLerp) {
  // Only the sign of x decides. An x of 0 counts as left, whatever y is.
  EXPECT_EQ(CommonUtils::get_direction({0.0, 5.0}), UnitConstant::DIRECTION_ENUM::LEFT);
  EXPECT_EQ(CommonUtils::get_direction({-1.0, 0.0}), UnitConstant::DIRECTION_ENUM::LEFT);
  EXPECT_EQ(CommonUtils::get_direction({0.1, 0.0}), UnitConstant::DIRECTION_ENUM::RIGHT);

  const double radius = 300.0;
  // The value runs linearly from 360 at 0 to 180 at 300. Halfway, 360 - 180 * 0.5 is 270; at twice
  // the range, 360 - 180 * 2 is 0, so the result is not held at the end value.
  EXPECT_DOUBLE_EQ(CommonUtils::compute_section_value({360, 180}, {0, radius}, radius / 2), 270.0);
  EXPECT_DOUBLE_EQ(CommonUtils::compute_section_value({360, 180}, {0, radius}, 2 * radius), 0.0);
  // A range of zero width returns the first value, which avoids a division by zero.
  EXPECT_DOUBLE_EQ(CommonUtils::compute_section_value({360, 180}, {radius, radius}, 1.0), 360.0);

  struct Case {
    double current, target, step, expected;
  };
  // The value moves by at most one step and does not overshoot: 10 towards 12 with step 5 stops at
  // 12, while 30 towards 10 reaches 25.
  const Case cases[] = {{10, 12, 5, 12}, {10, 30, 5, 15}, {30, 10, 5, 25}, {10, 15, 5, 15}, {3, 3, 0, 3}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CommonUtils::lerp_custom(c.current, c.target, c.step), c.expected)
        << c.current << "->" << c.target;
  }
  EXPECT_EQ(CommonUtils::get_close_to_vector({0, 0}, {10, 0}, 4), engine::Vector2(4, 0));
  // The distance of 3 is less than the step of 4, so the result is the target itself.
  EXPECT_EQ(CommonUtils::get_close_to_vector({0, 0}, {3, 0}, 4), engine::Vector2(3, 0));
}

class CommonUtilsRandom : public StateTest {};

TEST_F(CommonUtilsRandom, ProbabilityInThousandthsCutsTowardZero) {
  // Three generators with the same seed give each call the same draw, so results can differ only
  // through the threshold. This also needs the same number of draws per call, or the streams would
  // drift apart.
  engine::Random cut(99), whole(99), above(99);
  int differs_from_756 = 0;
  for (int i = 0; i < 20000; ++i) {
    const bool with_cut = CommonUtils::probability_true(755.9, cut);
    EXPECT_EQ(with_cut, CommonUtils::probability_true(755, whole));
    differs_from_756 += with_cut != CommonUtils::probability_true(756, above);
  }
  // A few differences must appear, since a threshold of 756 accepts slightly more than 755.
  // Otherwise the equality above would prove nothing about the cut.
  EXPECT_GT(differs_from_756, 0);

  int never = 0, always = 0;
  for (int i = 0; i < 2000; ++i) {
    never += CommonUtils::probability_true(0);
    never += CommonUtils::probability_true(-5);
    always += CommonUtils::probability_true(1000);
    never += CommonUtils::probability_true02(0.0);
    always += CommonUtils::probability_true02(1.0);
  }
  EXPECT_EQ(never, 0);
  // Two calls in each of the 2000 rounds must succeed, one on the scale of 1000 and one on the
  // scale of 1.
  EXPECT_EQ(always, 4000);
}

TEST_F(CommonUtilsRandom, RangesIncludeBothBounds) {
  std::set<int64_t> seen;
  for (int i = 0; i < 4000; ++i) {
    const int64_t n = CommonUtils::random_num(-40, 40);
    ASSERT_GE(n, -40);
    ASSERT_LE(n, 40);
    seen.insert(n);
  }
  // From -40 to 40 there are 81 whole numbers, zero included. With 4000 draws, missing one by
  // chance is practically impossible.
  EXPECT_EQ(seen.size(), 81u);

  bool saw_low = false, saw_high = false;
  // Results lie on a grid of 0.0001, which gives 10001 values from 0.5 to 1.5. Hitting both ends
  // therefore takes many draws, and the loop stops once both have been seen.
  for (int i = 0; i < 200000 && !(saw_low && saw_high); ++i) {
    const double x = CommonUtils::random_float(0.5, 1.5);
    ASSERT_GE(x, 0.5);
    ASSERT_LE(x, 1.5);
    ASSERT_NEAR(x * 10000, std::round(x * 10000), 1e-6);
    saw_low |= x == 0.5;
    saw_high |= x == 1.5;
  }
  EXPECT_TRUE(saw_low && saw_high);

  // The first argument holds the upper bounds and the second the lower ones, so x lies in 0 to 10
  // and y in 40 to 50.
  const engine::Vector2 p = CommonUtils::random_position({10, 50}, {0, 40});
  EXPECT_TRUE(p.x >= 0 && p.x <= 10 && p.y >= 40 && p.y <= 50);
}

TEST_F(CommonUtilsRandom, EqualBoundsDrawNothingAndBrokenInputsDoNotDivide) {
  engine::Random used(5), untouched(5);
  EXPECT_EQ(CommonUtils::random_num(5, 5, used), 5);
  // The next raw draw still matches a generator that was not used, so equal bounds consume nothing
  // from the stream.
  EXPECT_EQ(used.randi(), untouched.randi());

  // Reversed bounds return the second argument, and an empty list gives null.
  EXPECT_EQ(CommonUtils::random_num(9, 3), 3);
  EXPECT_TRUE(CommonUtils::random(engine::Array()).is_nil());
  EXPECT_EQ(CommonUtils::random(engine::Array{"only"}).as_string(), "only");
}

TEST_F(CommonUtilsRandom, CosmeticDrawsLeaveTheLogicStreamAlone) {
  // The reference has to carry the same seed as the fixture's logic stream. If the cosmetic draws
  // had used that stream, it would be ten draws ahead and the values would part.
  engine::Random reference(20240601);
  for (int i = 0; i < 10; ++i) CommonUtils::random_num(0, 9, CommonUtils::cosmetic_random());
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(CommonUtils::random_num(0, 1000), CommonUtils::random_num(0, 1000, reference));
  }
}

TEST_F(CommonUtilsRandom, UuidIsPrefixTwoDrawsAndTheClock) {
  // Reading the clock on both sides of the call brackets the time part of the id without needing a
  // fixed clock.
  const int64_t before = engine::Time::get_unix_time_msec();
  const engine::String id = CommonUtils::generate_uuid("team_");
  const int64_t after = engine::Time::get_unix_time_msec();

  ASSERT_EQ(id.rfind("team_", 0), 0u) << id;
  std::vector<engine::String> parts;
  // Skips the five characters of "team_" and splits the rest at underscores into two random
  // numbers and the milliseconds.
  std::stringstream rest(id.substr(5));
  for (engine::String part; std::getline(rest, part, '_');) parts.push_back(part);
  ASSERT_EQ(parts.size(), 3u) << id;
  for (const engine::String& part : parts) {
    ASSERT_FALSE(part.empty()) << id;
    // Numbers are written without padding, so a leading zero is allowed only for 0 itself.
    EXPECT_TRUE(part == "0" || part[0] != '0') << id;
  }
  EXPECT_LE(std::stoll(parts[0]), 100000);
  EXPECT_LE(std::stoll(parts[1]), 100000);
  EXPECT_GE(std::stoll(parts[2]), before);
  EXPECT_LE(std::stoll(parts[2]), after);
}

TEST_F(CommonUtilsRandom, RainFlagComesFromTheCommonState) {
  EXPECT_FALSE(CommonUtils::get_is_rain());
  common().bs_is_rain = true;
  EXPECT_TRUE(CommonUtils::get_is_rain());
}

TEST_F(CommonUtilsRandom, CountersStretchWithSlowMotion) {
  struct Case {
    double time_scale;
    int64_t interval;
    std::vector<int64_t> due;
    std::vector<int64_t> not_due;
  };
  // The effective interval is the interval divided by the time scale, cut to a whole number: 15 /
  // 0.4 is 37.5, so steps 37, 74 and 111 are due but 38 is not. At scale 2.0 the result 0.5 is
  // raised to 1. At scale 0.0 only counter 0 is due.
  const Case cases[] = {
      {1.0, 15, {0, 15, 30, 45}, {1, 14, 37}},
      {0.4, 15, {0, 37, 74, 111}, {15, 30, 38}},
      {0.4, 40, {0, 100, 200}, {40, 99}},
      {0.4, 30, {0, 75, 150}, {30, 60}},
      // Faster than one step a time cannot run: every step is due.
      {2.0, 1, {0, 1, 2, 3}, {}},
      {0.0, 30, {0}, {1, 30, 75}},
  };
  for (const Case& c : cases) {
    engine::Engine::set_time_scale(c.time_scale);
    for (int64_t counter : c.due) {
      EXPECT_TRUE(CommonUtils::counter_is_true(counter, c.interval)) << c.time_scale << " " << counter;
    }
    for (int64_t counter : c.not_due) {
      EXPECT_FALSE(CommonUtils::counter_is_true(counter, c.interval)) << c.time_scale << " " << counter;
    }
  }
}

class SortUtilsTest : public StateTest {};

TEST_F(SortUtilsTest, ComparatorsOrderAsTheirListsNeed) {
  // The times are zero-padded with the year first, so text order and time order agree across month
  // and year ends.
  engine::Array saves{engine::Dictionary{{"save_time", "2023-01-31 23:59:59"}},
                      engine::Dictionary{{"save_time", "2023-02-01 09:00:00"}},
                      engine::Dictionary{{"save_time", "2022-12-31 10:00:00"}}};
  saves.sort_custom(SortUtils::save_time_sort_desc);
  EXPECT_EQ(saves[0].as_dictionary().get("save_time").as_string(), "2023-02-01 09:00:00");
  EXPECT_EQ(saves[2].as_dictionary().get("save_time").as_string(), "2022-12-31 10:00:00");

  engine::Array levels{3, 7, 1, 7};
  levels.sort_custom(SortUtils::sort_by_int_desc);
  EXPECT_EQ(levels, (engine::Array{7, 7, 3, 1}));

  engine::Array groups{engine::Dictionary{{"shortcut", 3}}, engine::Dictionary{{"shortcut", 1}},
                       engine::Dictionary{{"shortcut", 2}}};
  groups.sort_custom(SortUtils::sort_by_shortcut_asc);
  EXPECT_EQ(groups[0].as_dictionary().get("shortcut").as_int(), 1);
  EXPECT_EQ(groups[2].as_dictionary().get("shortcut").as_int(), 3);

  // One price is whole and the other real, so the comparator has to order mixed number types.
  engine::Array trophies{engine::Dictionary{{"weapon_dic", engine::Dictionary{{"price", 80}}}},
                         engine::Dictionary{{"weapon_dic", engine::Dictionary{{"price", 240.5}}}}};
  trophies.sort_custom(SortUtils::sort_by_weapon_dic_price_desc);
  EXPECT_DOUBLE_EQ(trophies[0].as_dictionary().get("weapon_dic").as_dictionary().get("price").as_float(), 240.5);

  engine::Array lines{engine::Dictionary{{"s_priority", 1}, {"unit_detail_type", 0}},
                      engine::Dictionary{{"s_priority", 9}, {"unit_detail_type", 2}}};
  // The comparator is called directly in both directions: the higher priority goes first, and the
  // reverse must be false for a valid strict ordering.
  EXPECT_TRUE(SortUtils::sort_by_spriority(lines[1], lines[0]));
  EXPECT_FALSE(SortUtils::sort_by_spriority(lines[0], lines[1]));
  EXPECT_TRUE(SortUtils::sort_by_unit_detail_type(lines[1], lines[0]));
}

TEST_F(SortUtilsTest, TeamListPutsTheLeaderThenHeroesThenSoldiersByStar) {
  // The rows carry no star value. The comparator finds it through soldier_uid in this table, which
  // therefore has to be filled before the sort.
  army().soldier_dic = engine::Dictionary{{"wild_soldier_0001", engine::Dictionary{{"star", 1}}},
                                          {"regular_soldier_0003", engine::Dictionary{{"star", 3}}}};
  const engine::Dictionary star_one{{"unit_type", kSoldier}, {"soldier_uid", "wild_soldier_0001"}};
  const engine::Dictionary star_three{{"unit_type", kSoldier}, {"soldier_uid", "regular_soldier_0003"}};
  const engine::Dictionary hero{{"unit_type", kHero}, {"hero_uid", "hero_a"}};
  const engine::Dictionary leader{{"unit_type", kHero}, {"hero_uid", "hero_b"}, {"is_leader", true}};
  // The input starts with the row that must end up last and ends with the leader, so each rule has
  // to move something: leader first, then heroes, then soldiers from three stars down to one.
  engine::Array rows{star_one, hero, star_three, leader};
  rows.sort_custom(SortUtils::sort_team_data_format);
  EXPECT_EQ(rows, (engine::Array{leader, hero, star_three, star_one}));
}
