/*
 * Tests teams on the world map: their speed, folded hero skills, summaries, scouting, status
 * changes, and the link between a team node and its stored record. Most tests call start_world(),
 * add teams through add_army(), advance time with step() and then read the node and the global
 * army data, which have to agree. Dictionaries and arrays act as shared handles, so a write
 * through one holder shows up in the others; several tests depend on that. World time starts
 * paused, and tests that need teams to move or disappear release it with
 * button_control_biology_stop(false).
 */
#include <gtest/gtest.h>

#include "engine/physics/area_2d.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/init_game_data.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/world/group_skill_bean.h"
#include "game/world/team_info_bean.h"
#include "game/world/ws_team_unit_utils.h"
#include "world_fixture.h"

namespace sandtable {
namespace {

using test_support::kCavalry;
using test_support::kInfantry;
using Status = WSTeamUnitConstant::ACTION_STATUS_ENUM::Value;
using Level = SkillConstants::INVESTIGATION_LEVEL_ENUM::Value;
namespace Identity = WSTeamUnitConstant::ARMY_IDENTITY_ENUM;

// An army whose status and cure tick a test may drive directly.
class DrivenArmy : public WSTeamUnitArmy {
 public:
  using WSTeamUnit::_change_action_status;
  using WSTeamUnit::_on_CureTimer_timeout;
};

class WorldTeamTest : public test_support::WorldTest {
 protected:
  // Puts a DrivenArmy straight into the team list, where create_army() would choose the node type
  // itself. The tree owns the node and the caller gets a reference. The team id is fixed, so a
  // second call in the same test would reuse "team_driven".
  DrivenArmy& add_driven_army(engine::Array team_data, engine::Vector2 position = {3000, 2000},
                              int64_t identity = Identity::ROBBER) {
    auto* army = world_->get_team_list_node()->add_child(std::make_unique<DrivenArmy>());
    army->init_data(army_json("team_driven", team_data, position, identity), world_->get_navigation_node());
    return *army;
  }

  // Hero items for the first roster heroes, each given one skill level.
  engine::Array heroes_with(const char* skill, const std::vector<int64_t>& levels) {
    engine::Array items;
    const engine::Array uids = army().hero_data_dic.keys();
    EXPECT_GE(uids.size(), static_cast<int64_t>(levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
      const engine::String uid = uids[static_cast<int64_t>(i)].as_string();
      // The item below is built from the uid alone, so the level and the living status have to be
      // written into the stored hero record first. Calling this again reuses the same heroes and
      // overwrites their levels.
      engine::Dictionary hero = hero_record(uid.c_str());
      hero[skill] = levels[i];
      hero["living_status"] = UnitConstant::LIVING_STATUS_ENUM::LIVING;
      items.append(WSTeamUnitUtils::get_hero_team_data_item_json(uid, i == 0));
    }
    return items;
  }
};

TEST_F(WorldTeamTest, SpeedFollowsTheLivingMakeUp) {
  start_world();
  struct Case {
    const char* kind;
    int count;
    int64_t speed;
  };
  // Ten infantry and one infantry both give 29: for a team of a single kind, the head count
  // doesn't change the speed.
  for (const Case& c : {Case{kInfantry, 10, 29}, Case{kInfantry, 1, 29}, Case{kCavalry, 3, 59}}) {
    const WSTeamUnitArmy* team = add_army(soldiers(c.kind, c.count));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->speed, c.speed) << c.kind << " × " << c.count;
    EXPECT_EQ(team->speed_init, c.speed);
  }
  using Input = SkillUtils::WorldTeamSpeedInput;
  EXPECT_EQ(SkillUtils::get_world_team_speed(Input{5, 5, 2, 60, 30}), 48);
  EXPECT_EQ(SkillUtils::get_world_team_speed(Input{10, 0, 4, 60, 30}), 71);
}

TEST_F(WorldTeamTest, GroupSkillsFoldTheLivingHeroes) {
  struct Case {
    std::vector<int64_t> levels;
    int64_t group;
  };
  // The fold isn't a sum: levels 5 and 3 give 3, and six heroes at 10 give 13. The view distance
  // follows from the result, so group 3 sees 180 + 30 * 3 = 270.
  for (const Case& c : {Case{{5}, 2}, Case{{5, 3}, 3}, Case{{2, 5, 3, 1, 4}, 4}, Case{{10, 10, 10, 10, 10, 10}, 13}}) {
    const GroupSkillBean bean = GroupSkillBeanUtils::new_group_skill_bean(heroes_with("skill_investigation", c.levels));
    EXPECT_EQ(bean.group_skill_investigation, c.group) << c.levels.size() << " heroes";
    EXPECT_DOUBLE_EQ(bean.view_distance, 180.0 + 30.0 * static_cast<double>(c.group));
  }
  engine::Array injured = heroes_with("skill_operation", {8});
  // The status changes in the hero's record after the team item was made. The level 8 hero must
  // then add nothing, which leaves the group at 0 and the view at its base of 180.
  hero_record(injured[0].as_dictionary().get("hero_uid").as_string().c_str())["living_status"] =
      UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
  injured.append(soldier(kInfantry));
  const GroupSkillBean none = GroupSkillBeanUtils::new_group_skill_bean(injured);
  EXPECT_EQ(none.group_skill_operation, 0);
  EXPECT_DOUBLE_EQ(none.view_distance, 180.0);
  // Night cuts the distance to 0.6 of the day value: 180 * 0.6 = 108.
  EXPECT_DOUBLE_EQ(none.view_distance_night, 108.0);
  EXPECT_DOUBLE_EQ(none.die_to_injury_probability, 0.0);
}

TEST_F(WorldTeamTest, ScoutingBandsByDayAndNight) {
  const GroupSkillBean bean =
      GroupSkillBeanUtils::new_group_skill_bean_by_skill_value_json(engine::Dictionary{{"group_skill_investigation", 2}});
  // Group 2 sees 180 + 30 * 2 = 240, and the bands are 0.5, 0.75, 0.75 and 1 times that. The two
  // equal limits leave no room for a level between them.
  EXPECT_EQ(bean.investigation_level_distance_list, (SkillUtils::InvestigationBands{120, 180, 180, 240}));
  const SkillUtils::InvestigationBands night = bean.investigation_level_distance_night_list;
  const double expected_night[] = {72, 108, 108, 144};
  // The night limits are the day limits times 0.6, a factor with no exact binary form, hence the
  // tolerance.
  for (size_t i = 0; i < night.size(); ++i) EXPECT_NEAR(night[i], expected_night[i], 1e-9);
}

TEST_F(WorldTeamTest, SummaryNamesAndCounts) {
  engine::Array robbers = soldiers(kInfantry, 2);
  engine::Dictionary dead = soldier(kCavalry);
  dead["living_status"] = UnitConstant::LIVING_STATUS_ENUM::DEATH;
  robbers.append(dead);
  const TeamInfoBean robber_bean =
      TeamInfoBeanUtils::get_team_info_bean(robbers, engine::Dictionary{{"army_identity", Identity::ROBBER}});
  EXPECT_EQ(robber_bean.team_name, "强盗");
  // The dead rider counts in unit_count but not among the living, and its kind gets no entry in
  // soldier_id_count_dic, which holds infantry alone.
  EXPECT_EQ(robber_bean.unit_count, 3);
  EXPECT_EQ(robber_bean.unit_living_count, 2);
  EXPECT_EQ(robber_bean.soldier_id_count_dic.size(), 1);
  EXPECT_EQ(robber_bean.soldier_id_count_dic.get(kInfantry).as_dictionary().get("count"), engine::Variant(2));
  EXPECT_GT(robber_bean.combat_capability, 0);

  const engine::Dictionary villagers{{"army_identity", Identity::VILLAGER}};
  // The same units get another name here, because the name follows the identity and not the
  // make-up of the team.
  EXPECT_EQ(TeamInfoBeanUtils::get_team_info_bean(robbers, villagers).team_name, "村民");
  // An identity without a name of its own gives the fixed text, and the "x" passed in is not used.
  EXPECT_EQ(TeamInfoBeanUtils::get_team_name(engine::Dictionary{{"army_identity", 7}}, "x"), "未知部队");
  const TeamInfoBean own =
      TeamInfoBeanUtils::get_team_info_bean(player().team_data, engine::Dictionary{{"army_identity", Identity::VAGRANT}});
  EXPECT_EQ(own.team_name, player().new_player_data.get("hero_name").as_string());
}

TEST_F(WorldTeamTest, CountTextAndIcons) {
  struct Case {
    Level level;
    int64_t living;
    const char* text;
  };
  const Case cases[] = {
      {Level::AFFILIATION, 0, "1+"},  {Level::DETAIL_COUNT, 9, "1+"},  {Level::AFFILIATION, 10, "10+"},
      {Level::AFFILIATION, 37, "30+"}, {Level::ACCURACY, 37, "37"},     {Level::SKETCHY_COUNT, 37, "0"},
  };
  // AFFILIATION and DETAIL_COUNT round down to tens, so 37 reads "30+", and anything below ten
  // reads "1+", even 0. ACCURACY gives the exact number, while SKETCHY_COUNT gives "0" whatever
  // the count.
  for (const Case& c : cases) EXPECT_EQ(WSTeamUnit::get_count_text(c.level, c.living), c.text) << c.living;
  EXPECT_EQ(WSTeamUnit::get_count_icon_number(49), 1);
  EXPECT_EQ(WSTeamUnit::get_count_icon_number(50), 2);
}

TEST_F(WorldTeamTest, PlayerRatesTeamsInViewByDistance) {
  start_world();
  const engine::Vector2 home = player_team().get_global_position();
  const double reach = player_team().group_skill_bean.view_distance;
  struct Case {
    double share;
    Level level;
  };
  // Placed along a line away from each other, each rated on its own distance.
  const Case cases[] = {{0.3, Level::ACCURACY}, {0.5, Level::AFFILIATION}, {0.8, Level::SKETCHY_COUNT}, {1.0, Level::NONE}};
  // The order matches cases, so teams[i] is checked against cases[i], and teams[3] is the one at
  // the very edge of the view.
  std::vector<WSTeamUnitArmy*> teams;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Steps of 1.5 radians, about 86 degrees, spread the four teams around the player.
    const double angle = static_cast<double>(i) * 1.5;
    teams.push_back(add_army(soldiers(kInfantry, 3), home + engine::Vector2(std::cos(angle), std::sin(angle)) * reach * cases[i].share));
  }
  // The short step lets physics register the new teams as overlapping; the rating is then
  // triggered by hand instead of waiting for its timer.
  step(0.05);
  player_team()._on_UpdateInvestigationDataTimer_timeout();
  // Limits belong to the next band out. With a limit at half the reach, 0.3 is ACCURACY while
  // exactly 0.5 is already AFFILIATION; 0.8 lies past 0.75 and is SKETCHY_COUNT; 1.0 is NONE.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(teams[i]->be_investigation_level, cases[i].level) << cases[i].share;
  // Being in view and being rated are separate: this team is listed as discoverable although its
  // level is NONE.
  EXPECT_TRUE(player_team().discoverable_army_node_dic.count(teams[3]->get_instance_id())) << "touching counts as in view";
  step(0.5);
  EXPECT_TRUE(teams[0]->is_visible()) << "a team in view appears";

  // Night is set directly in the shared state, so no world time has to pass. At 0.7 of the reach a
  // team would be within the 0.75 band by day, but the night view ends at 0.6.
  common().day_and_night_type = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
  WSTeamUnitArmy* night_team = add_army(soldiers(kInfantry, 3), home + engine::Vector2(0, reach * 0.7));
  step(0.05);
  player_team()._on_UpdateInvestigationDataTimer_timeout();
  EXPECT_EQ(night_team->be_investigation_level, Level::NONE) << "0.7 V is beyond the night distance";
}

TEST_F(WorldTeamTest, StatusMachine) {
  start_world();
  // A team without an AI, so only the test changes its status.
  DrivenArmy& team = add_driven_army(soldiers(kInfantry, 3), {3000, 2000}, Identity::VAGRANT);
  // The signal reports changes, not calls: the second REST leaves no entry.
  std::vector<Status> seen;
  team.action_status_changed.connect([&seen](WSTeamUnit*, Status status) { seen.push_back(status); });
  team._change_action_status(Status::WALK);
  team._change_action_status(Status::REST);
  team._change_action_status(Status::REST);
  EXPECT_EQ(seen, (std::vector<Status>{Status::WALK, Status::REST}));

  // The battle has to be registered before the status turns to BATTLE. Leaving that status then
  // clears the data for both sides, the player's team included.
  GlobalArmyDataUtils::add_battle_info(team.team_id, player_team().team_id, BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
  team._change_action_status(Status::BATTLE);
  ASSERT_FALSE(GlobalArmyDataUtils::get_battle_data_by_team_id(team.team_id).is_nil());
  team._change_action_status(Status::REST);
  EXPECT_TRUE(GlobalArmyDataUtils::get_battle_data_by_team_id(team.team_id).is_nil());
  EXPECT_TRUE(GlobalArmyDataUtils::get_battle_army_data_by_team_id(player_team().team_id).is_nil());

  // DIE is final, so the WALK that follows is ignored. Deletion is queued rather than immediate,
  // which is why the node can still be read here while its record and its lookup entry are already
  // gone.
  team._change_action_status(Status::DIE);
  team._change_action_status(Status::WALK);
  EXPECT_EQ(team.action_status, Status::DIE);
  EXPECT_TRUE(team.is_queued_for_deletion());
  EXPECT_FALSE(army().army_data.has(team.team_id));
  EXPECT_EQ(GlobalArmyDataUtils::get_ws_team_node(team.team_id), nullptr);
}

TEST_F(WorldTeamTest, ATeamBackHomeIsRemovedWhenItHasDisappeared) {
  start_world();
  world_->button_control_biology_stop(false);
  WSTeamUnitArmy* staying = add_army(soldiers(kInfantry, 2));
  WSTeamUnitArmy* leaving = add_army(soldiers(kInfantry, 2), {3100, 2000});
  // Copied up front, because the node is gone after the step below and can't be asked for its id.
  const engine::String leaving_id = leaving->team_id;
  staying->enter_location();
  // With true the team is removed once it has disappeared. Without it the team stays hidden in
  // ENTER_LOCATION until exit_location() brings it back to REST.
  leaving->enter_location(true);
  step(0.5);
  EXPECT_EQ(staying->action_status, Status::ENTER_LOCATION);
  EXPECT_FALSE(staying->is_visible());
  EXPECT_FALSE(army().army_data.has(leaving_id));
  EXPECT_EQ(GlobalArmyDataUtils::get_ws_team_node(leaving_id), nullptr);
  staying->exit_location();
  step(0.5);
  EXPECT_EQ(staying->action_status, Status::REST);
  EXPECT_TRUE(staying->is_visible()) << "leaving a location plays appear where it stands";
}

TEST_F(WorldTeamTest, NodeWritesReachTheStoredRecord) {
  start_world();
  WSTeamUnitArmy* team = add_army(soldiers(kInfantry, 2));
  team->team_data[1].as_dictionary()["hp"] = 7;
  const engine::Dictionary stored = army().army_data.get(team->team_id).as_dictionary();
  // The value was written through the node's team_data and is read back from the global record,
  // without any save step between them.
  EXPECT_EQ(stored.get("team_data").as_array()[1].as_dictionary().get("hp"), engine::Variant(7));
  player_team().team_data[0].as_dictionary()["hp"] = 11;
  EXPECT_EQ(player().team_data[0].as_dictionary().get("hp"), engine::Variant(11));
  team->set_available_resources(5);
  EXPECT_FALSE(stored.has("available_resources")) << "the resources are the node's own copy";
}

TEST_F(WorldTeamTest, BrokenArmyRecordsMakeNoTeam) {
  start_world();
  struct Case {
    const char* name;
    engine::Dictionary record;
  };
  engine::Dictionary no_id = army_json("team_a", soldiers(kInfantry, 1), {3000, 2000});
  no_id.erase("team_id");
  engine::Dictionary text_position = army_json("team_b", soldiers(kInfantry, 1), {3000, 2000});
  text_position["position_x"] = "far";
  const Case cases[] = {
      {"no team id", no_id},
      {"position as text", text_position},
      {"no units", army_json("team_c", engine::Array(), {3000, 2000})},
      {"unknown leader", army_json("team_d", engine::Array{soldier("no_such_soldier")}, {3000, 2000})},
  };
  const int64_t teams_before = world_->get_team_list_node()->get_child_count();
  for (const Case& c : cases) {
    // A deep copy is needed: a plain one would share its contents with the record, and a change
    // made by create_army() would appear on both sides of the comparison.
    const engine::Dictionary before = c.record.duplicate(true);
    EXPECT_EQ(world_->create_army(c.record), nullptr) << c.name;
    EXPECT_EQ(engine::Variant(c.record), engine::Variant(before)) << c.name;
  }
  // A rejected record must leave no trace, neither a half-made node in the list nor an entry in
  // army_data.
  EXPECT_EQ(world_->get_team_list_node()->get_child_count(), teams_before);
  EXPECT_EQ(army().army_data.size(), 0);
}

TEST_F(WorldTeamTest, SeededArmiesAreHiddenAndNeedLoadFalseIsSkipped) {
  // The flag has to be set before start_world(true), which reads the seeded records while it
  // builds the teams.
  army().army_data.get(InitGameData::INIT_ARMY_JSON()[1].as_dictionary().get("team_id")).as_dictionary()["need_load"] = false;
  start_world(true);
  int64_t armies = 0;
  for (engine::Node* node : world_->get_team_list_node()->get_children()) {
    auto* team = dynamic_cast<WSTeamUnit*>(node);
    if (team->is_player) {
      EXPECT_TRUE(team->is_visible());
    } else {
      EXPECT_FALSE(team->is_visible());
      ++armies;
    }
  }
  // Two hidden teams remain besides the player's; the one marked need_load = false got no node.
  EXPECT_EQ(armies, 2);
}

TEST_F(WorldTeamTest, DetailBoxHidesWhenShownEvenAfterTheLevelFell) {
  start_world();
  WSTeamUnitArmy* team = add_army(soldiers(kInfantry, 3));
  int shown = 0, hidden = 0;
  team->show_team_detail_sign.connect([&shown](WSTeamUnit*, int64_t, engine::Vector2) { ++shown; });
  team->hide_team_detail_sign.connect([&hidden] { ++hidden; });
  team->_on_ShowDetailCheckBox_area_entered(nullptr);
  team->_on_ShowDetailCheckBox_area_exited(nullptr);
  EXPECT_EQ(shown + hidden, 0) << "a team rated NONE sends nothing";
  team->update_be_investigation_level(Level::ACCURACY);
  team->_on_ShowDetailCheckBox_area_entered(nullptr);
  // The level falls while the detail box is open. Hiding therefore depends on whether the box was
  // shown, not on the current level; otherwise it would stay on screen.
  team->update_be_investigation_level(Level::NONE);
  team->_on_ShowDetailCheckBox_area_exited(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
}

TEST_F(WorldTeamTest, ATeamMadeWhilePausedNeitherWalksNorHeals) {
  start_world();
  ASSERT_TRUE(common().is_biology_stop());
  engine::Array team_data = soldiers(kInfantry, 1);
  team_data[0].as_dictionary()["hp"] = 10;
  WSTeamUnitArmy* team = add_army(team_data);
  team->set_walk_target({3200, 2000});
  step(2.0);
  EXPECT_EQ(team->get_global_position(), engine::Vector2(3000, 2000));
  // The test still holds the array the team was made from, so healing would show up here as a
  // value above 10.
  EXPECT_EQ(team_data[0].as_dictionary().get("hp"), engine::Variant(10));
  world_->button_control_biology_stop(false);
  step(1.1);
  EXPECT_GT(team->get_global_position().x, 3000.0);
}

TEST_F(WorldTeamTest, WalkingEndsInRestAndPausesWorldTime) {
  start_world();
  world_->button_control_biology_stop(false);
  // The goal is 20 to the right of the start; arrival is checked near x = 2820, within 2 units.
  player_team().set_walk_target(player_team().get_global_position() + engine::Vector2(20, 0));
  EXPECT_EQ(player_team().action_status, Status::WALK);
  step(1.5);
  EXPECT_EQ(player_team().action_status, Status::REST);
  // When the player's team arrives, world time stops again by itself, although it was released at
  // the start of the test.
  EXPECT_TRUE(common().is_biology_stop());
  EXPECT_NEAR(player_team().get_global_position().x, 2820.0, 2.0);
}

}  // namespace
}  // namespace sandtable
