/*
 * Drives the team and battle registry of GlobalArmyDataUtils and compares whole records with
 * expected ones. Two maps have to agree: battle_data holds each battle with its sides,
 * battle_army_data the battle and side of each fighting team. Calls to add_battle_info build on
 * each other, so their order within a test decides the battle's id, its side ids and the sequence
 * of teams. A further map ties team ids to live nodes, whose hostility rule decides which side the
 * player may assist.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/ws_team_node.h"
#include "state_fixture.h"

using namespace sandtable;
using namespace sandtable::GlobalArmyDataUtils;
using sandtable::test_support::StateTest;

namespace {

constexpr auto ATTACK = BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK;
constexpr auto ASSIST = BattleConstants::JOIN_BATTLE_TYPE_ENUM::ASSIST;

enum class Identity { ROBBER, VILLAGER, VAGRANT };

// A world team as the registry sees it, with the world's relation rule: robbers are hostile
// to every other identity, teams of one identity are neutral to each other.
class FakeTeam : public engine::Node, public WSTeamNode {
 public:
  FakeTeam(engine::String id, Identity identity, bool is_player = false)
      : id_(std::move(id)), identity_(identity), is_player_(is_player) {
    // The player carries no record: record_ stays nil, and save_team is expected to put nothing
    // into army_data for it.
    if (!is_player_) record_ = engine::Dictionary{{"team_id", id_}, {"team_data", engine::Array()}};
  }
  const engine::String& get_team_id() const override { return id_; }
  bool get_is_player() const override { return is_player_; }
  engine::Variant get_data_json() const override { return record_; }
  engine::String get_team_name() const override { return "名:" + id_; }
  bool is_hostile_to(const WSTeamNode& other) const override {
    // static_cast checks nothing at run time, so each team compared here has to be a FakeTeam.
    // ROBBER and VILLAGER are hostile in both directions; VAGRANT and VILLAGER are not.
    const Identity theirs = static_cast<const FakeTeam&>(other).identity_;
    return identity_ != theirs && (identity_ == Identity::ROBBER || theirs == Identity::ROBBER);
  }

 private:
  engine::String id_;
  Identity identity_;
  bool is_player_;
  engine::Variant record_;
};

// Arguments run team, battle, side. R attacked by P gives ("R", "P", "R"): team R, in the battle
// named P, on the side named R.
engine::Dictionary membership(const char* team, const char* battle, const char* group) {
  return engine::Dictionary{{"team_id", team}, {"battle_id", battle}, {"group_id", group}};
}

// Arrays compare by position, so teams have to be listed in the order in which they joined.
engine::Dictionary side(const char* group_id, engine::Array teams) {
  return engine::Dictionary{{"group_id", group_id}, {"group", std::move(teams)}};
}

engine::Dictionary battle(const char* battle_id, engine::Array sides) {
  return engine::Dictionary{{"battle_id", battle_id}, {"battle_group_list", std::move(sides)}};
}

}  // namespace

class BattleRegistryTest : public StateTest {
 protected:
  // Both helpers start from a team id: record_of gives the whole battle, member the team's own
  // entry. A team that is not fighting gives nil in both.
  static engine::Variant record_of(const char* team) { return get_battle_data_by_team_id(team); }
  static engine::Variant member(const char* team) { return get_battle_army_data_by_team_id(team); }
};

TEST_F(BattleRegistryTest, AttackBetweenTeamsThatDoNotFightOpensABattle) {
  add_battle_info("P", "R", ATTACK);
  // The attacker's id names the battle. Each team founds a side under its own id, and the attacked
  // side comes first.
  const engine::Dictionary expected = battle("P", {side("R", {"R"}), side("P", {"P"})});
  EXPECT_EQ(record_of("P"), engine::Variant(expected));
  EXPECT_EQ(get_battle_data_by_battle_id("P"), engine::Variant(expected));
  EXPECT_EQ(member("R"), engine::Variant(membership("R", "P", "R")));
  EXPECT_EQ(member("P"), engine::Variant(membership("P", "P", "P")));
  // X is in no battle, so the answer comes from the second id.
  EXPECT_EQ(get_battle_army_data("X", "R"), engine::Variant(membership("R", "P", "R")));
  // Finds the side of battle P that is not the member's own.
  EXPECT_EQ(get_hostility_group_id(membership("R", "P", "R")).as_string(), "P");
}

TEST_F(BattleRegistryTest, JoinsByAttackAndByAssistanceBuildAThreeTeamBattle) {
  add_battle_info("P", "R", ATTACK);
  // V attacks R, which fights: V goes to the side opposite R.
  add_battle_info("V", "R", ATTACK);
  EXPECT_EQ(member("V"), engine::Variant(membership("V", "P", "P")));
  // W helps V: W goes to V's side.
  add_battle_info("W", "V", ASSIST);
  EXPECT_EQ(member("W"), engine::Variant(membership("W", "P", "P")));
  // R2 attacks P: the first team fights, so the second joins opposite it.
  add_battle_info("P", "R2", ATTACK);
  EXPECT_EQ(member("R2"), engine::Variant(membership("R2", "P", "R")));

  EXPECT_EQ(record_of("W"), engine::Variant(battle("P", {side("R", {"R", "R2"}), side("P", {"P", "V", "W"})})));
}

TEST_F(BattleRegistryTest, RecordingATeamAlreadyOnThatSideDoesNothing) {
  add_battle_info("P", "R", ATTACK);
  add_battle_info("V", "R", ATTACK);
  add_battle_info("V", "R", ATTACK);
  // R is already on side R of battle P, so entering it directly must not list it twice.
  add_battle_json("R", "P", "R");
  EXPECT_EQ(record_of("P"), engine::Variant(battle("P", {side("R", {"R"}), side("P", {"P", "V"})})));
}

TEST_F(BattleRegistryTest, AssistanceWithoutABattleRecordsNothing) {
  // V is not fighting, so there is no side to join; an entry here would make a battle with no
  // opponent.
  add_battle_info("P", "V", ASSIST);
  EXPECT_TRUE(army().battle_data.is_empty());
  EXPECT_TRUE(army().battle_army_data.is_empty());
  EXPECT_TRUE(member("P").is_nil());
  EXPECT_TRUE(record_of("P").is_nil());
}

TEST_F(BattleRegistryTest, RemovingATeamEndsItsBattleForEveryMember) {
  add_battle_info("P", "R", ATTACK);
  add_battle_info("V", "R", ATTACK);
  // Ending the battle has to clear the entries of P, R and V alike; one left behind would tie its
  // team to a battle that no longer exists.
  remove_all_battle_info("P");
  EXPECT_TRUE(army().battle_data.is_empty());
  EXPECT_TRUE(army().battle_army_data.is_empty());
  EXPECT_TRUE(record_of("R").is_nil());
  // R and V are free again: R opens a new battle of its own.
  add_battle_info("R", "V", ATTACK);
  EXPECT_EQ(record_of("V"), engine::Variant(battle("R", {side("V", {"V"}), side("R", {"R"})})));
  remove_all_battle_info("nobody");
  EXPECT_EQ(army().battle_data.size(), 1);
}

TEST_F(BattleRegistryTest, AMembershipWhoseBattleIsGoneCountsAsNone) {
  add_battle_info("P", "R", ATTACK);
  // Erases the battle directly, so the memberships of P and R still name it. Lookups therefore
  // have to check that the battle exists before they trust a membership.
  army().battle_data.erase("P");
  EXPECT_TRUE(member("R").is_nil());
  EXPECT_TRUE(record_of("R").is_nil());
  EXPECT_TRUE(get_battle_army_data("R", "P").is_nil());
  // An attack on R is a new battle, not a join of the vanished one.
  add_battle_info("V", "R", ATTACK);
  // V is the attacker, so the new battle is named V, and R's outdated membership is overwritten.
  EXPECT_EQ(record_of("R"), engine::Variant(battle("V", {side("R", {"R"}), side("V", {"V"})})));
  EXPECT_EQ(member("R"), engine::Variant(membership("R", "V", "R")));
}

TEST_F(BattleRegistryTest, JoiningAnotherBattleLeavesTheEarlierOne) {
  add_battle_info("A", "B", ATTACK);
  add_battle_info("C", "D", ATTACK);
  // Both fight: the first team's battle decides, and D leaves its own.
  add_battle_info("A", "D", ATTACK);
  // D lands opposite A, on B's side. That leaves C alone in its own battle, so the battle ends and
  // C is free.
  EXPECT_EQ(member("D"), engine::Variant(membership("D", "A", "B")));
  EXPECT_EQ(record_of("A"), engine::Variant(battle("A", {side("B", {"B", "D"}), side("A", {"A"})})));
  EXPECT_TRUE(get_battle_data_by_battle_id("C").is_nil());
  EXPECT_TRUE(member("C").is_nil());
}

// With three teams in its earlier battle, the team that leaves ends nothing for the others.
TEST_F(BattleRegistryTest, LeavingForAnotherBattleKeepsTheEarlierOneForTheRest) {
  add_battle_info("C", "D", ATTACK);
  add_battle_info("E", "D", ATTACK);
  add_battle_info("A", "B", ATTACK);
  // A fights, so C joins A's battle and leaves its own side to E.
  add_battle_info("A", "C", ATTACK);
  EXPECT_EQ(member("C"), engine::Variant(membership("C", "A", "B")));
  EXPECT_EQ(record_of("A"), engine::Variant(battle("A", {side("B", {"B", "C"}), side("A", {"A"})})));
  EXPECT_EQ(member("D"), engine::Variant(membership("D", "C", "D")));
  EXPECT_EQ(member("E"), engine::Variant(membership("E", "C", "C")));
  // E attacked D and so stood on C's side. The side keeps the id C with E as its only team: a
  // group_id is a name and does not prove that its founder is still there.
  EXPECT_EQ(get_battle_data_by_battle_id("C"), engine::Variant(battle("C", {side("D", {"D"}), side("C", {"E"})})));
}

TEST_F(BattleRegistryTest, ChangingSidesThatLeavesOneSideEndsTheBattle) {
  add_battle_info("A", "B", ATTACK);
  add_battle_info("V", "B", ATTACK);
  // V crosses to B's side; A is still on the other, so the battle goes on.
  add_battle_info("B", "V", ASSIST);
  EXPECT_EQ(record_of("A"), engine::Variant(battle("A", {side("B", {"B", "V"}), side("A", {"A"})})));
  // A joins its only enemy's side: nobody is left to fight.
  add_battle_info("B", "A", ASSIST);
  // A was alone on its side, so its move empties that side, and the memberships of A, B and V all
  // go with the battle.
  EXPECT_TRUE(army().battle_data.is_empty());
  EXPECT_TRUE(army().battle_army_data.is_empty());
}

TEST_F(BattleRegistryTest, LoserRemovalAndDeletionTouchWhatTheyName) {
  FakeTeam robber("R", Identity::ROBBER);
  save_team(robber);
  add_battle_info("P", "R", ATTACK);

  // Drops the stored record and the node registration but leaves the battle alone, so R's
  // membership survives.
  delete_team_data("R");
  EXPECT_FALSE(army().army_data.has("R"));
  EXPECT_EQ(get_ws_team_node("R"), nullptr);
  EXPECT_EQ(member("R"), engine::Variant(membership("R", "P", "R")));

  save_team(robber);
  // The reverse split: the record and the whole battle go, which frees P too, while the node stays
  // registered.
  remove_lose_team_data("R");
  EXPECT_FALSE(army().army_data.has("R"));
  EXPECT_TRUE(army().battle_data.is_empty());
  EXPECT_TRUE(member("P").is_nil());
  EXPECT_EQ(get_ws_team_node("R"), &robber);
}

TEST_F(BattleRegistryTest, SavingTeamsNeverReplacesALivingRegistration) {
  FakeTeam player_team("P", Identity::VAGRANT, true);
  save_team(player_team);
  EXPECT_EQ(get_ws_team_node("P"), &player_team);
  EXPECT_FALSE(army().army_data.has("P"));

  // A record stored before the node registers takes precedence. same_as asks for this very
  // dictionary, so neither the node's own record nor a copy may replace it.
  const engine::Dictionary stored{{"team_id", "V"}, {"money", 5}};
  army().army_data["V"] = stored;
  FakeTeam villagers("V", Identity::VILLAGER);
  save_team(villagers);
  EXPECT_TRUE(army().army_data.get("V").as_dictionary().same_as(stored));

  FakeTeam robbers("R", Identity::ROBBER);
  save_team(robbers);
  // With no earlier record, the node's own dictionary is stored rather than a copy, so a change
  // made through either is seen by both.
  EXPECT_TRUE(army().army_data.get("R").as_dictionary().same_as(robbers.get_data_json().as_dictionary()));

  FakeTeam second("R", Identity::ROBBER);
  save_team(second);
  EXPECT_EQ(get_ws_team_node("R"), &robbers);
}

TEST_F(BattleRegistryTest, AGoneNodeIsNoRegistration) {
  // Held by unique_ptr so that it can be destroyed in mid-test. The test never unregisters R, yet
  // the lookup has to give nullptr instead of a dangling pointer.
  auto gone = std::make_unique<FakeTeam>("R", Identity::ROBBER);
  save_team(*gone);
  gone.reset();
  EXPECT_EQ(get_ws_team_node("R"), nullptr);

  FakeTeam queued("V", Identity::VILLAGER);
  save_team(queued);
  // Being queued is enough: the object still exists, but the lookup no longer returns it.
  queued.queue_free();
  EXPECT_EQ(get_ws_team_node("V"), nullptr);

  // A dead registration does not block its id, unlike the living one in the test above.
  FakeTeam replacement("R", Identity::ROBBER);
  save_team(replacement);
  EXPECT_EQ(get_ws_team_node("R"), &replacement);
}

class AssistChoiceTest : public BattleRegistryTest {
 protected:
  // The teams are fixture members, so they outlive the test body and TearDown, which resets the
  // registry before they are destroyed.
  FakeTeam player_team{"P", Identity::VAGRANT, true};
  FakeTeam robbers{"R", Identity::ROBBER};
  FakeTeam robbers_two{"R2", Identity::ROBBER};
  FakeTeam villagers{"V", Identity::VILLAGER};
  FakeTeam villagers_two{"V2", Identity::VILLAGER};

  void SetUp() override {
    // Has to run before the loop, because its reset would otherwise hit the state in which the
    // teams have just been registered.
    BattleRegistryTest::SetUp();
    for (FakeTeam* team : {&player_team, &robbers, &robbers_two, &villagers, &villagers_two}) save_team(*team);
  }
};

TEST_F(AssistChoiceTest, ThePlayerMayJoinTheSideThatIsNotHostile) {
  add_battle_info("R", "V", ATTACK);
  // The player is a VAGRANT: hostile to robber R, neutral to villager V, so V's side is the single
  // choice. Asking through either team finds the same battle and has to give the same answer.
  const engine::Array expected{engine::Dictionary{{"assert_team_id", "V"}, {"assert_team_name", "名:V"}}};
  EXPECT_EQ(get_choose_assist_json_list(player_team, "R"), expected);
  EXPECT_EQ(get_choose_assist_json_list(player_team, "V"), expected);

  // Joining by the choice puts the player on the villagers' side of their battle.
  add_battle_info("P", "V", ASSIST);
  // R attacked, so the battle is named R, while the player's side carries V's id.
  EXPECT_EQ(get_battle_army_data_by_team_id("P"), engine::Variant(membership("P", "R", "V")));
  EXPECT_EQ(get_battle_data_by_team_id("V").as_dictionary().get("battle_group_list"),
            engine::Variant(engine::Array{side("V", {"V", "P"}), side("R", {"R"})}));
}

TEST_F(AssistChoiceTest, NoChoiceUnlessExactlyTheRightSidesExist) {
  // Both sides are robbers and hostile to the player, so there is nobody to help.
  add_battle_info("R", "R2", ATTACK);
  EXPECT_TRUE(get_choose_assist_json_list(player_team, "R").is_empty());
  // Here neither side is hostile. One side alone has to be an enemy before the other is offered.
  add_battle_info("V", "V2", ATTACK);
  EXPECT_TRUE(get_choose_assist_json_list(player_team, "V").is_empty());
  EXPECT_TRUE(get_choose_assist_json_list(player_team, "nobody").is_empty());
}

TEST_F(AssistChoiceTest, ASideWhoseFounderIsGoneIsJudgedByNobody) {
  add_battle_info("R", "V", ATTACK);
  // A side is judged by the node of the team that gave it its id. With V's node gone that side
  // cannot be judged, and R's is hostile, so the list is empty even though the battle still
  // stands.
  army().team_id_node_data.erase("V");
  EXPECT_TRUE(get_choose_assist_json_list(player_team, "R").is_empty());
}
