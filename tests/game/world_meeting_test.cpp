/*
 * Tests what happens on the world map when teams meet: who handles the meeting, which side a
 * newcomer takes, how damage is spread over units and how a battle ends. A meeting is caused by
 * placing teams so that they overlap, letting the physics step once and giving one of them a walk
 * order to the other. From then on the registry holds the sides, while each team keeps its own
 * status and target, and the tests compare these. Strikes come from calling the battle timer's
 * handler directly, apart from the last test, which lets a whole world run.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/state/global_army_data_utils.h"
#include "game/world/battle_registry_check.h"
#include "game/world/ws_team_unit_utils.h"
#include "meet_dialog_driver.h"
#include "world_fixture.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

using test_support::kInfantry;
using Status = WSTeamUnitConstant::ACTION_STATUS_ENUM::Value;
namespace Identity = WSTeamUnitConstant::ARMY_IDENTITY_ENUM;
namespace Relation = WSTeamUnitConstant::ARMY_RELATION_ENUM;
namespace Living = UnitConstant::LIVING_STATUS_ENUM;
constexpr auto kArmyTarget = WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::ARMY;

// Teams without an AI meet and fight where the test puts them; their battle ticks are
// called by hand.
class WorldMeetingTest : public test_support::WorldTest {
 protected:
  // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void.
  WSTeamUnitArmy& army_at(engine::Vector2 position, engine::Array team_data = soldiers(kInfantry, 3)) {
    WSTeamUnitArmy* team = add_army(team_data, position, Identity::VAGRANT);
    EXPECT_NE(team, nullptr);
    return *team;
  }

  // Lets the physics space notice the overlaps of newly placed teams.
  void settle() { tree_->advance_frame(1.0 / 60.0); }

  // The first walks to the second, which it already touches: they fight.
  void start_fight(WSTeamUnitArmy& attacker, WSTeamUnitArmy& attacked) {
    // The overlap has to be known before the order is given, as the meeting is expected within the
    // call itself.
    settle();
    attacker.set_special_walk_target(&attacked, kArmyTarget);
    ASSERT_EQ(attacker.action_status, Status::BATTLE);
  }

  static engine::Dictionary unit(WSTeamUnit& team, int64_t index) { return team.team_data[index].as_dictionary(); }

  // Makes one infantry soldier per number, so {60, 60} is a team of two with 60 hp each.
  static engine::Array soldiers_with_hp(const std::vector<int64_t>& hps) {
    engine::Array team;
    for (int64_t hp : hps) {
      engine::Dictionary record = soldier(kInfantry);
      record["hp"] = hp;
      team.append(record);
    }
    return team;
  }

  // A nil record is how the registry says that a team is in no battle.
  static bool in_battle(const WSTeamUnit& team) {
    return !GlobalArmyDataUtils::get_battle_army_data_by_team_id(team.team_id).is_nil();
  }

  // Meant for teams known to be fighting, since the side is read from their registry record.
  static engine::String side_of(const WSTeamUnit& team) {
    return GlobalArmyDataUtils::get_battle_army_data_by_team_id(team.team_id).as_dictionary().get("group_id").as_string();
  }
};

TEST_F(WorldMeetingTest, TouchingIsNoMeetingUnlessOneWalksToTheOther) {
  // The build's drawn pictures, so that the icons load as themselves.
  const auto saved_root = engine::Resources::get_root();
  // Textures may be cached from another root, so the cache is emptied after each change of root,
  // here and at the end, where the former root is put back for the tests that follow.
  engine::Resources::set_root(SANDTABLE_BUILD_ROOT);
  engine::TextureCache::instance().clear();
  start_world(false, false);
  WSTeamUnitArmy& a = army_at({3000, 2000});
  WSTeamUnitArmy& b = army_at({3005, 2000});
  int meetings = 0;
  // Both teams are listened to with one counter, so a meeting announced by each of them would
  // count as two.
  for (WSTeamUnit* team : {static_cast<WSTeamUnit*>(&a), static_cast<WSTeamUnit*>(&b)}) {
    team->team_met.connect([&meetings](WSTeamUnit*, WSTeamUnit*) { ++meetings; });
  }
  step(0.5);
  EXPECT_EQ(meetings, 0);
  EXPECT_EQ(a.action_status, Status::REST);
  EXPECT_FALSE(in_battle(a));

  // Walking to a team that already overlaps meets it at once, once.
  a.set_special_walk_target(&b, kArmyTarget);
  EXPECT_EQ(meetings, 1);
  EXPECT_EQ(a.action_status, Status::BATTLE);
  EXPECT_EQ(b.action_status, Status::BATTLE);
  EXPECT_EQ(a.battle_target_node.get(), &b);
  EXPECT_EQ(b.battle_target_node.get(), &a);
  // Both show the crossed swords over their heads.
  for (const WSTeamUnitArmy* team : {&a, &b}) {
    const auto* icon = team->get_node_as<engine::Sprite>("RightTagIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->is_visible());
    ASSERT_NE(icon->get_texture(), nullptr);
    EXPECT_EQ(icon->get_texture()->get_path(), "resource/ws/icon/team_battle_icon.png");
  }
  engine::Resources::set_root(saved_root);
  engine::TextureCache::instance().clear();
  // The larger id runs the meeting, so its id names the battle.
  const WSTeamUnit& handler = a.get_instance_id() > b.get_instance_id() ? static_cast<WSTeamUnit&>(a) : b;
  // The handler depends on the instance ids, not on who walked, so the expected name is worked out
  // here instead of being fixed to one team.
  EXPECT_EQ(GlobalArmyDataUtils::get_battle_army_data_by_team_id(a.team_id).as_dictionary().get("battle_id"),
            engine::Variant(handler.team_id));
}

// Unlike two armies, which start fighting on contact, a meeting with the player only opens the
// page and pauses the tree. Both teams stay at rest and unregistered until the player has chosen.
TEST_F(WorldMeetingTest, ThePlayersTeamHandlesItsMeetings) {
  start_world();
  settle();
  WSTeamUnitPlayer& player = player_team();
  WSTeamUnitArmy& robber = *add_army(soldiers(kInfantry, 2), player.get_global_position() + engine::Vector2(4, 0));
  std::vector<std::pair<WSTeamUnit*, WSTeamUnit*>> pages;
  player.open_team_meet_page.connect(
      [&pages](WSTeamUnitPlayer* self, WSTeamUnit* met) { pages.emplace_back(self, met); });
  settle();
  // A robber walking to the player's team: the dialog opens though the player chose nobody.
  robber.set_special_walk_target(&player, kArmyTarget);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].first, &player);
  EXPECT_EQ(pages[0].second, &robber);
  EXPECT_TRUE(tree_->is_paused());
  EXPECT_EQ(robber.action_status, Status::REST);
  EXPECT_EQ(player.action_status, Status::REST);
  EXPECT_FALSE(in_battle(robber)) << "the player's fights are the battle scene's";
}

// Two conditions hold back a repeated meeting: the grace that follows the last one, and the
// overlap that has lasted since. The test removes them one after the other.
TEST_F(WorldMeetingTest, PartedTeamsMeetAgainOnlyAfterTheyHaveSeparated) {
  start_world();
  settle();
  WSTeamUnitPlayer& player = player_team();
  const engine::Vector2 beside = player.get_global_position() + engine::Vector2(4, 0);
  // Without an AI of their own, the two walk only when the test sends them.
  WSTeamUnitArmy& first = army_at(beside, soldiers(kInfantry, 2));
  WSTeamUnitArmy& second = army_at(beside + engine::Vector2(0, 4), soldiers(kInfantry, 2));
  int pages = 0;
  player.open_team_meet_page.connect([&pages](WSTeamUnitPlayer*, WSTeamUnit*) { ++pages; });
  settle();
  // Two teams take turns, the second once the grace after the first meeting is over: leaving
  // one must not let the other reopen the first's meeting.
  for (WSTeamUnitArmy* robber : {&first, &second}) {
    if (robber == &second) {
      // The grace wears down only while world time runs, so time is started for the nine seconds
      // and stopped again before the next order.
      world_->button_control_biology_stop(false);
      step(9.0);
      world_->button_control_biology_stop(true);
    }
    robber->set_special_walk_target(&player, kArmyTarget);
    // The answer -1 leaves the meeting, which must close the dialog and let the tree run again.
    test_support::answer_meeting(test_support::screen<TeamMeetDialogMenu>(world_->get_team_meet_dialog_menu()), -1);
    ASSERT_FALSE(tree_->is_paused());
    settle();
  }
  ASSERT_EQ(pages, 2);

  // Chases re-issued while they still overlap open no further dialog.
  for (WSTeamUnitArmy* robber : {&first, &second}) robber->set_special_walk_target(&player, kArmyTarget);
  settle();
  EXPECT_EQ(pages, 2);
  EXPECT_FALSE(tree_->is_paused());

  // Once apart and the grace over, the chasing robber that reaches the team again meets it.
  world_->button_control_biology_stop(false);
  step(9.0);
  // Going away and coming back each need their own physics step. With both moves in a single step
  // the overlap would never be seen to end, and no new meeting would open. The chase ordered
  // earlier still stands, so no new order is given.
  first.set_global_position(beside + engine::Vector2(500, 0));
  settle();
  first.set_global_position(beside);
  settle();
  EXPECT_EQ(pages, 3);
}

// The three stand in a row, C at 2995, A at 3000 and B at 3005. C walks to A and so becomes its
// enemy, which puts it on B's side in the battle that is already running.
TEST_F(WorldMeetingTest, AThirdArmyJoinsOppositeTheFighterItMeets) {
  start_world(false, false);
  WSTeamUnitArmy& a = army_at({3000, 2000});
  WSTeamUnitArmy& b = army_at({3005, 2000});
  WSTeamUnitArmy& c = army_at({2995, 2000});
  start_fight(a, b);
  ASSERT_TRUE(in_battle(a));
  c.set_special_walk_target(&a, kArmyTarget);
  EXPECT_EQ(side_of(c), side_of(b));
  EXPECT_NE(side_of(c), side_of(a));
  EXPECT_EQ(a.battle_target_node.get(), &c) << "the fighter turns on the newcomer";
  EXPECT_EQ(b.battle_target_node.get(), &a) << "its former opponent keeps striking it";
  EXPECT_EQ(c.action_status, Status::BATTLE);
}

// Rows and columns follow the order of identities. Robbers are neutral to each other and hostile
// to the other two, who are neutral among themselves; the table is symmetric, so the order of the
// arguments does not matter.
TEST_F(WorldMeetingTest, RelationMatrix) {
  const int64_t identities[] = {Identity::ROBBER, Identity::VILLAGER, Identity::VAGRANT};
  const Relation::Value expected[3][3] = {{Relation::NEUTRALITY, Relation::HOSTILITY, Relation::HOSTILITY},
                                          {Relation::HOSTILITY, Relation::NEUTRALITY, Relation::NEUTRALITY},
                                          {Relation::HOSTILITY, Relation::NEUTRALITY, Relation::NEUTRALITY}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(WSTeamUnitUtils::get_relation_enum(identities[row], identities[column]), expected[row][column])
          << row << ", " << column;
    }
  }
}

// The damage is divided by the number of blows in whole numbers and the remainder is dropped:
// three blows of 200 take 66 each, 198 in all, while four take 50 each and lose nothing.
TEST_F(WorldMeetingTest, BlowsSplitTheDamage) {
  start_world(false, false);
  // Seeds until four blows fall on twelve units: each takes 200 / 4.
  for (uint64_t seed = 1; seed < 200; ++seed) {
    // With 1000 hp even all 200 on one unit leaves it alive, so no loss is cut short by a death. A
    // new team for each seed keeps earlier damage out of the sums.
    WSTeamUnitArmy& team = army_at({3000, 2000}, soldiers_with_hp(std::vector<int64_t>(12, 1000)));
    engine::global_random().set_seed(seed);
    const WSTeamUnit::HurtReport hurt = team.get_hurt_by_team_damage(200);
    int64_t lost = 0;
    for (int64_t i = 0; i < 12; ++i) {
      const int64_t loss = 1000 - unit(team, i).get("hp").as_int();
      // One unit may be hit more than once, so its loss is a multiple of a blow, not necessarily a
      // single one.
      EXPECT_EQ(loss % (200 / hurt.blows), 0) << "whole blows only";
      lost += loss;
    }
    EXPECT_EQ(lost, hurt.blows * (200 / hurt.blows));
    if (hurt.blows == 4) {
      EXPECT_EQ(lost, 200);
      return;
    }
  }
  FAIL() << "no seed drew four blows";
}

TEST_F(WorldMeetingTest, BlowsOnTheDeadAndTheFull) {
  start_world(false, false);
  // Two units with 60 hp and a blow of 30 each: some seed lands both blows on one unit,
  // which dies at exactly 0 and stays dead.
  for (uint64_t seed = 1; seed < 200; ++seed) {
    WSTeamUnitArmy& team = army_at({3000, 2000}, soldiers_with_hp({60, 60}));
    engine::global_random().set_seed(seed);
    const WSTeamUnit::HurtReport hurt = team.get_hurt_by_team_damage(60);
    // Skips draws that spread the blows over both units or used another number of blows.
    if (hurt.blows != 2 || hurt.killed.size() != 1) continue;
    const engine::Dictionary dead = unit(team, hurt.killed[0]);
    EXPECT_EQ(dead.get("hp").as_int(), 0);
    EXPECT_EQ(dead.get("living_status").as_int(), Living::DEATH);
    // killed holds positions in team_data, so with two units 1 minus the dead one's index is the
    // survivor, which must be untouched.
    EXPECT_EQ(unit(team, 1 - hurt.killed[0]).get("hp").as_int(), 60);
    EXPECT_EQ(team.team_info_bean.unit_living_count, 1);
    EXPECT_FALSE(team.is_die());
    return;
  }
  FAIL() << "no seed drew one unit twice";
}

TEST_F(WorldMeetingTest, FullHpStartsFromTheMaximum) {
  start_world(false, false);
  WSTeamUnitArmy& team = army_at({3000, 2000}, soldiers(kInfantry, 1));
  // Taken before the blow, from the unit's own record: with a maximum of 100 the unit would have
  // to end at 90.
  const int64_t hp_max = UnitAttributeValuesUtils::get_hp_max_by_json(unit(team, 0)).value();
  team.get_hurt_by_team_damage(10);
  EXPECT_EQ(unit(team, 0).get("hp").as_int(), hp_max - 10);
}

// A hero in a team is only a reference by uid; the hp belongs to the hero's record in the army
// data. Damage has to go there, or the hero would have two differing hp values.
TEST_F(WorldMeetingTest, HeroBlowsLandOnTheHeroRecord) {
  start_world(false, false);
  const engine::String uid = army().hero_data_dic.keys()[0].as_string();
  // The dictionary shares its contents with the stored record, so values set here reach the game
  // and later losses can be read from this same variable.
  engine::Dictionary hero = hero_record(uid.c_str());
  hero["hp"] = 500;
  hero["living_status"] = Living::LIVING;
  engine::Array team_data = soldiers(kInfantry, 1);
  team_data.append(WSTeamUnitUtils::get_hero_team_data_item_json(uid));
  WSTeamUnitArmy& team = army_at({3000, 2000}, team_data);
  // Each blow of 1 picks between the soldier and the hero, so it is repeated until the hero has
  // been hit, at most 40 times.
  for (int blow = 0; blow < 40 && hero.get("hp").as_int() == 500; ++blow) team.get_hurt_by_team_damage(1);
  EXPECT_LT(hero.get("hp").as_int(), 500);
  EXPECT_FALSE(unit(team, 1).has("hp")) << "the team entry holds no hp";
}

TEST_F(WorldMeetingTest, KillingTheLastUnitEndsTheFightInThatTick) {
  start_world(false, false);
  WSTeamUnitArmy& striker = army_at({3000, 2000}, soldiers(kInfantry, 5));
  WSTeamUnitArmy& loser = army_at({3005, 2000}, soldiers_with_hp({1}));
  start_fight(striker, loser);
  // Copied beforehand so that the lookup after the loser's removal does not read from the removed
  // team.
  const engine::String loser_id = loser.team_id;
  striker._on_BattleTimer_timeout();
  EXPECT_TRUE(loser.is_die());
  EXPECT_TRUE(loser.is_queued_for_deletion());
  EXPECT_FALSE(army().army_data.has(loser_id));
  EXPECT_EQ(striker.action_status, Status::REST);
  // With one side gone the battle itself must disappear, and the winner's entry with it; a
  // remaining entry would keep the striker bound to a finished fight.
  EXPECT_TRUE(army().battle_data.is_empty());
  EXPECT_TRUE(army().battle_army_data.is_empty());
}

// A turns on C when C joins, while B still has A as its target. Killing C ends the battle for A,
// so B's next tick finds an opponent that no longer fights and has to come to rest without
// striking.
TEST_F(WorldMeetingTest, NobodyStrikesATeamWhoseBattleEnded) {
  start_world(false, false);
  WSTeamUnitArmy& a = army_at({3000, 2000}, soldiers(kInfantry, 8));
  WSTeamUnitArmy& b = army_at({3005, 2000}, soldiers(kInfantry, 8));
  WSTeamUnitArmy& c = army_at({2995, 2000}, soldiers_with_hp({1}));
  start_fight(a, b);
  c.set_special_walk_target(&a, kArmyTarget);
  ASSERT_EQ(a.battle_target_node.get(), &c);
  a._on_BattleTimer_timeout();
  ASSERT_TRUE(c.is_die());
  EXPECT_EQ(a.action_status, Status::REST);
  const int64_t a_living = a.team_info_bean.unit_living_count;
  // A deep copy, because unit records are shared: a shallow one would change along with the team
  // and the comparison would prove nothing.
  const engine::Array a_units = a.team_data.duplicate(true);
  b._on_BattleTimer_timeout();
  EXPECT_EQ(b.action_status, Status::REST) << "B's battle ended with A's";
  EXPECT_EQ(a.team_info_bean.unit_living_count, a_living);
  EXPECT_EQ(engine::Variant(a.team_data), engine::Variant(a_units)) << "no blow fell on A";
}

TEST_F(WorldMeetingTest, StrikesFollowTheCapacity) {
  start_world(false, false);
  WSTeamUnitArmy& weak = army_at({3000, 2000}, soldiers(kInfantry, 1));
  WSTeamUnitArmy& target = army_at({3005, 2000}, soldiers_with_hp({1000}));
  start_fight(weak, target);
  // Set only once the fight has begun, and the target's own timer is never called, so nothing
  // strikes back at the weak team between the ticks.
  weak.team_info_bean.combat_capability = 0;
  std::vector<int64_t> damages;
  weak.world_fight_struck.connect(
      [&damages](WSTeamUnit*, WSTeamUnit*, int64_t damage, WSTeamUnit::HurtReport) { damages.push_back(damage); });
  weak._on_BattleTimer_timeout();
  weak.team_info_bean.combat_capability = 1;
  for (int tick = 0; tick < 20; ++tick) weak._on_BattleTimer_timeout();
  // One strike at capacity 0 and twenty at capacity 1. A strike of 0 is reported as well, which is
  // why all 21 ticks are counted.
  ASSERT_EQ(damages.size(), 21u);
  EXPECT_EQ(damages[0], 0) << "a capacity of 0 strikes for 0";
  for (size_t i = 1; i < damages.size(); ++i) EXPECT_TRUE(damages[i] == 0 || damages[i] == 1);
  // Twenty strikes of at most 1 take no more than 20 of the 1000 hp.
  EXPECT_GE(unit(target, 0).get("hp").as_int(), 980);
}

// A long run with AI teams, in which the registry is checked at each removal, the moment when an
// entry of a vanished team could be left behind.
TEST_F(WorldMeetingTest, TenMinutesOfAIWorldKeepTheRegistryConsistent) {
  // Seeded before the world starts, so that its setup draws from the fixed sequence too.
  engine::global_random().set_seed(1);
  common().is_big_world_operation = true;
  start_world(true);
  // Keeps the player far off: a meeting would pause the tree behind a dialog that nobody answers
  // here.
  player_team().set_global_position({9000, 7000});
  world_->button_control_biology_stop(false);
  std::set<std::string> removed;
  int removals = 0, fights = 0;
  const auto watch = [&](WSTeamUnit& team) {
    team.team_removed.connect([&](WSTeamUnit* gone) {
      // The id goes into the set before the check, which is given the ids of all the teams gone so
      // far, including this one.
      removed.insert(gone->team_id);
      ++removals;
      EXPECT_EQ(BattleRegistryCheck::get_faults(removed), "") << "after removing " << gone->team_id;
    });
    // Counts single strikes, so one battle can add many.
    team.world_fight_struck.connect([&fights](WSTeamUnit*, WSTeamUnit*, int64_t, WSTeamUnit::HurtReport) { ++fights; });
  };
  for (engine::Node* node : world_->get_team_list_node()->get_children()) {
    if (auto* team = dynamic_cast<WSTeamUnit*>(node)) watch(*team);
  }
  // Teams created during the run are watched as well; the loop above reaches only those present at
  // the start.
  world_->army_created.connect([&watch](WSTeamUnitArmy* army) { watch(*army); });
  step(600.0);
  // The lower bounds make sure that teams really fought and vanished; in a world where nothing
  // happened the registry check would never have run.
  EXPECT_GT(removals, 10);
  EXPECT_GT(fights, 10) << "robbers met villagers";
}

}  // namespace
}  // namespace sandtable
