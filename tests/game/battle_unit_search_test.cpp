#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "battle_unit_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/core/random.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/texture.h"
#include "game/battle/unit/hate_degree_system.h"
#include "game/battle/unit/hurt_box.h"
#include "game/state/battle_constants.h"
#include "game/state/global_player_data.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace Status = UnitConstant::ACTION_STATUS_ENUM;

// wild_soldier_0001 throws (ranged, reach 300, watch 300); wild_soldier_0004 rides with a
// melee weapon (reach 25, watch 200).
class SearchTest : public BattleUnitTest {
 protected:
  // A unit that queries see at its place at once, also after an earlier query in the step.
  template <typename T = BSTeamUnitPlayer>
  T* spawn_seen(engine::Dictionary record, Vector2 position) {
    T* unit = spawn<T>(record, position);
    place(unit, position);
    return unit;
  }

  // Moves a unit where the queries see it at once.
  static void place(BSTeamUnit* unit, Vector2 position) {
    unit->set_global_position(position);
    unit->force_update_transform();
    unit->get_hurt_box()->force_update_transform();
  }

  // A sight-blocking wall between two points' x range, tall enough to cut a level line.
  void add_wall(Vector2 centre) {
    auto* wall = tree_->get_root()->create_child<engine::StaticBody2D>("Wall");
    wall->set_collision_layer(static_cast<uint32_t>(BattleConstants::COLLISION_LAYER_BLOCK_VIEW));
    auto box = std::make_shared<engine::RectangleShape2D>();
    box->set_extents({5, 30});
    wall->create_child<engine::CollisionShape2D>("CollisionShape2D", box);
    wall->set_global_position(centre);
    wall->force_update_transform();
  }

  static BSTeamUnit* target_of(const BSTeamUnit* unit) { return dynamic_cast<BSTeamUnit*>(unit->attack_target.get()); }
};

TEST_F(SearchTest, MeleeTieGoesToTheFirstInQueryOrder) {
  for (bool left_first : {true, false}) {
    const double y = left_first ? 100 : 1100;
    BSTeamUnit* rider = spawn_seen<BSTeamUnitEnemy>(soldier(kRider), {1000, y});
    BSTeamUnit* first = spawn_seen(soldier(kFootSoldier), {left_first ? 950.0 : 1050.0, y});
    spawn_seen(soldier(kFootSoldier), {left_first ? 1050.0 : 950.0, y});
    spawn_seen(soldier(kFootSoldier), {1000, y + 60});  // farther
    rider->_search_enemy();
    EXPECT_EQ(target_of(rider), first) << left_first;
  }
}

TEST_F(SearchTest, RandomChoiceTakesTheFirstUnitInClearSight) {
  GlobalCommonData::instance().battle_need_check_block_view = true;
  BSTeamUnit* thrower = spawn_seen<BSTeamUnitEnemy>(soldier(kFootSoldier), {100, 100});
  BSTeamUnit* hidden = spawn_seen(soldier(kFootSoldier), {200, 100});
  BSTeamUnit* seen = spawn_seen(soldier(kFootSoldier), {100, 200});
  add_wall({150, 100});
  for (int seed = 1; seed <= 8; ++seed) {
    engine::global_random().set_seed(static_cast<uint64_t>(seed));
    thrower->set_attack_target(nullptr);
    thrower->_search_enemy();
    EXPECT_EQ(target_of(thrower), seen) << seed;
  }
  // All hidden: the old target stays, even a unit out of reach.
  place(seen, {200, 130});
  add_wall({150, 130});
  BSTeamUnit* earlier = spawn_seen(soldier(kFootSoldier), {3000, 100});
  thrower->set_attack_target(earlier);
  thrower->_search_enemy();
  EXPECT_EQ(target_of(thrower), earlier);
  // With the check off nothing is hidden.
  GlobalCommonData::instance().battle_need_check_block_view = false;
  thrower->_search_enemy();
  EXPECT_TRUE(target_of(thrower) == hidden || target_of(thrower) == seen);
}

TEST_F(SearchTest, WeatherShortensRangedSearchAndReach) {
  struct Case {
    const char* name;
    bool rain;
    bool night;
    double search_radius;  // 300 times the ratio
    double reach;          // 300 times the ratio's root
  };
  const Case cases[] = {{"clear", false, false, 300, 300},
                        {"rain", true, false, 270, 284.60},
                        {"rain at night", true, true, 243, 270}};
  for (const Case& c : cases) {
    GlobalCommonData::instance().bs_is_rain = c.rain;
    GlobalCommonData::instance().bs_day_or_night_enum =
        c.night ? WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT : WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
    const double y = 1000.0 * (1 + (&c - cases));
    BSTeamUnit* thrower = spawn_seen<BSTeamUnitEnemy>(soldier(kFootSoldier), {0, y});
    // The hurt area reaches 7 px toward the searcher.
    BSTeamUnit* enemy = spawn_seen(soldier(kFootSoldier), {c.search_radius + 5, y});
    thrower->_search_enemy();
    EXPECT_EQ(target_of(thrower), enemy) << c.name;
    place(enemy, {c.search_radius + 10, y});
    thrower->_search_enemy();
    EXPECT_EQ(thrower->attack_target.get(), nullptr) << c.name;

    thrower->set_attack_target(enemy);
    place(enemy, {c.reach - 0.5, y});
    EXPECT_TRUE(thrower->_check_is_allow_attack()) << c.name;
    place(enemy, {c.reach + 0.5, y});
    EXPECT_FALSE(thrower->_check_is_allow_attack()) << c.name;
  }
}

TEST_F(SearchTest, MeleeStrikesOnlyWithinAVerticalGapOf20) {
  BSTeamUnit* rider = spawn_seen<BSTeamUnitEnemy>(soldier(kRider), {100, 100});
  BSTeamUnit* enemy = spawn_seen(soldier(kFootSoldier), {100, 119});
  rider->set_attack_target(enemy);
  EXPECT_TRUE(rider->_check_is_allow_attack());
  place(enemy, {100, 120});
  EXPECT_FALSE(rider->_check_is_allow_attack());
  rider->_change_action_status(Status::WALK_TO_ATTACK);
  EXPECT_EQ(rider->action_status, Status::WALK_TO_ATTACK);
  enemy->_change_action_status(Status::DIE);
  EXPECT_FALSE(rider->_check_is_allow_attack());
}

TEST_F(SearchTest, FocusFireShufflesTheListAndTakesTheFirstNearOne) {
  BSTeamUnit* unit = spawn_seen<BSTeamUnitEnemy>(soldier(kFootSoldier), {100, 100});
  std::vector<engine::Ref<BSTeamUnit>> far_list;
  for (int i = 0; i < 6; ++i) far_list.emplace_back(spawn_seen(soldier(kFootSoldier), {500.0 + 10 * i, 100}));
  const std::vector<engine::Ref<BSTeamUnit>> given = far_list;
  std::vector<engine::Ref<BSTeamUnit>> empty;
  unit->set_enemy_list(empty);
  unit->set_enemy_list(far_list);
  EXPECT_EQ(unit->attack_target.get(), nullptr);
  // The caller's own list was reordered.
  EXPECT_FALSE(std::equal(far_list.begin(), far_list.end(), given.begin(),
                          [](const auto& a, const auto& b) { return a.get() == b.get(); }));

  BSTeamUnit* near = spawn_seen(soldier(kFootSoldier), {250, 100});
  std::vector<engine::Ref<BSTeamUnit>> mixed = given;
  mixed.emplace_back(near);
  unit->set_enemy_list(mixed);
  EXPECT_EQ(target_of(unit), near);
  EXPECT_EQ(unit->action_status, Status::IDLE);
}

TEST_F(SearchTest, IdleUnitsSearchEvery30StepsUnlessFixedWithAMeleeWeapon) {
  struct Case {
    const char* name;
    const char* soldier_uid;
    bool allow_move;
    bool searches;
  };
  const Case cases[] = {{"melee", kRider, true, true},
                        {"fixed melee", kRider, false, false},
                        {"fixed ranged", kFootSoldier, false, true}};
  for (const Case& c : cases) {
    const double y = 1000.0 * (1 + (&c - cases));
    BSTeamUnit* unit = spawn_seen<BSTeamUnitEnemy>(soldier(c.soldier_uid), {100, y});
    unit->set_allow_move(c.allow_move);
    unit->values->walk_acceleration = 0;
    spawn_seen(soldier(kFootSoldier), {250, y});
    step(30);
    EXPECT_EQ(unit->action_status == Status::IDLE, !c.searches) << c.name;
    EXPECT_EQ(unit->attack_target.get() != nullptr, c.searches) << c.name;
  }
}

TEST_F(SearchTest, ALostTargetSendsTheUnitBackToItsReturnPoint) {
  BSTeamUnit* rider = spawn_seen<BSTeamUnitEnemy>(soldier(kRider), {100, 100});
  BSTeamUnit* enemy = spawn_seen(soldier(kFootSoldier), {250, 100});
  rider->set_walk_and_search_target({400, 400});
  rider->walk_and_search_target = {};  // as after a plain walk order
  rider->_search_enemy();
  EXPECT_EQ(rider->walk_and_search_target, Vector2(100, 100));
  rider->_change_action_status(Status::WALK_TO_ATTACK);
  place(rider, {300, 100});  // the chase led away
  enemy->_change_action_status(Status::DIE);
  step();
  EXPECT_EQ(rider->attack_target.get(), nullptr);
  EXPECT_EQ(rider->action_status, Status::WALK_AND_SEARCH);
  EXPECT_EQ(rider->walk_and_search_target, Vector2(100, 100));
}

TEST_F(SearchTest, ALostTargetWithoutOrdersIdlesAndAtSeaStandsStill) {
  struct Case {
    const char* name;
    bool sea;
    bool allow_move;
  };
  for (const Case& c : {Case{"land", false, true}, Case{"deck", true, false}}) {
    if (c.sea) GlobalPlayerData::instance().current_battle_type = BattleConstants::BATTLE_TYPE_ENUM::SEA_BATTLE;
    BSTeamUnit* unit = spawn_seen<BSTeamUnitEnemy>(soldier(kRider), {0, 0});
    unit->set_allow_move(c.allow_move);
    unit->charge();
    std::vector<std::pair<int, int>> changes;
    unit->action_status_changed.connect([&](BSTeamUnit*, int from, int to) { changes.emplace_back(from, to); });
    unit->action_status = Status::WALK_TO_ATTACK;
    // The map origin is no return point.
    unit->walk_and_search_target = {};
    unit->_handle_attack_target_miss();
    EXPECT_EQ(unit->action_status, Status::IDLE) << c.name;
    EXPECT_EQ(changes.size(), 1u) << c.name;
    // Only the entry into IDLE stops the hate system.
    EXPECT_EQ(unit->get_hate_degree_system()->is_run(), c.sea) << c.name;
  }
}

TEST_F(SearchTest, PursuersReAimAtTheNearestEvery90Steps) {
  BSTeamUnit* rider = spawn_seen<BSTeamUnitEnemy>(soldier(kRider), {100, 100});
  rider->values->walk_acceleration = 0;
  BSTeamUnit* far = spawn_seen(soldier(kFootSoldier), {250, 100});
  rider->set_attack_target(far);
  rider->_change_action_status(Status::WALK_TO_ATTACK);
  BSTeamUnit* near = spawn_seen(soldier(kFootSoldier), {160, 100});
  near->values->walk_acceleration = 0;
  far->values->walk_acceleration = 0;
  rider->counter = 0;
  step(89);
  EXPECT_EQ(target_of(rider), far);
  step(1);
  EXPECT_EQ(target_of(rider), near);
  // A held pole-arm answer keeps the target.
  rider->set_attack_target(far);
  rider->prevent_walk_to_attack_and_search = true;
  step(90);
  EXPECT_EQ(target_of(rider), far);
}

TEST_F(SearchTest, AChargeSearchesTheWholeMapAlsoOnTheListPath) {
  GlobalCommonData::instance().map_size = {4000, 2400};
  BSTeamUnit* rider = spawn_seen<BSTeamUnitEnemy>(soldier(kRider), {3900, 2300});
  BSTeamUnit* far = spawn_seen(soldier(kFootSoldier), {100, 100});
  rider->_search_enemy();
  EXPECT_EQ(rider->attack_target.get(), nullptr);
  rider->charge();
  EXPECT_TRUE(rider->_fast_search_enemy(rider->values->want_attack_range).has_value());
  rider->_search_enemy();
  EXPECT_EQ(target_of(rider), far);
}

// Crowds on seeded places, with ties, deaths and removals in the step, and more than the
// 1000 hurt areas a query returns: the list path, whenever it answers, gives the query's
// candidates, and the nearest choice agrees with a plain distance scan.
TEST_F(SearchTest, TheListPathGivesExactlyTheCircleQuerysCandidates) {
  GlobalCommonData::instance().map_size = {4000, 2400};
  engine::Random places(77);
  std::vector<BSTeamUnit*> crowd;
  for (int i = 0; i < 1100; ++i) {
    const Vector2 at = i % 10 == 9 ? crowd.back()->get_global_position()  // a tie
                                   : Vector2(places.randf_range(0, 4000), places.randf_range(0, 2400));
    crowd.push_back(spawn_seen(soldier(kFootSoldier), at));
    crowd.back()->set_physics_process(false);
  }
  std::vector<BSTeamUnit*> searchers;
  for (int i = 0; i < 24; ++i) {
    BSTeamUnit* unit =
        spawn_seen<BSTeamUnitEnemy>(soldier(i % 2 ? kRider : kFootSoldier), {places.randf_range(0, 4000), places.randf_range(0, 2400)});
    unit->set_physics_process(false);
    if (i % 3 != 0) unit->charge();
    searchers.push_back(unit);
  }
  step();
  int listed = 0;
  auto compare_all = [&](const char* when) {
    for (BSTeamUnit* unit : searchers) {
      for (double radius : {unit->values->want_attack_range, 2500.0, 4200.0}) {
        const std::optional<std::vector<BSTeamUnit*>> fast = unit->_fast_search_enemy(radius);
        const std::vector<BSTeamUnit*> plain = unit->_circle_search_enemy(radius);
        if (!fast) continue;
        ++listed;
        EXPECT_EQ(*fast, plain) << when << " radius " << radius;
      }
      if (!unit->is_charge) continue;
      const std::vector<BSTeamUnit*> plain = unit->_circle_search_enemy(unit->values->want_attack_range);
      BSTeamUnit* nearest = nullptr;
      double best = 1e300;
      for (BSTeamUnit* candidate : plain) {
        const double square = unit->get_global_position().distance_squared_to(candidate->get_global_position());
        if (square < best) {
          best = square;
          nearest = candidate;
        }
      }
      unit->_search_enemy(true);
      EXPECT_EQ(unit->attack_target.get(), nearest) << when;
    }
  };
  compare_all("at rest");
  // Deaths in the step: the hurt areas stay until the frame ends, the dead are filtered.
  for (int i = 0; i < 1100; i += 7) crowd[static_cast<size_t>(i)]->_change_action_status(Status::DIE);
  compare_all("deaths");
  // Moves in the step by motion, as units walk.
  for (int i = 1; i < 1100; i += 5) crowd[static_cast<size_t>(i)]->move_and_slide({600, -300});
  compare_all("moves");
  step();
  // Freed units leave the space: the list is gathered again.
  // Forgotten here: once freed, a unit must not be asked anything.
  for (int i = 2; i < 300; i += 3) {
    crowd[static_cast<size_t>(i)]->queue_free();
    crowd[static_cast<size_t>(i)] = nullptr;
  }
  step();
  compare_all("after removals");
  // Hurt areas switched off and on again, which no hurt box reports: the list follows them.
  auto switch_hurt_areas = [&](bool off) {
    for (size_t i = 3; i < crowd.size(); i += 11) {
      if (!crowd[i]) continue;
      crowd[i]->get_hurt_box()->get_node_as<engine::CollisionShape2D>("CollisionShape2D")->set_disabled(off);
    }
  };
  switch_hurt_areas(true);
  step();
  compare_all("hurt areas off");
  switch_hurt_areas(false);
  step();
  compare_all("hurt areas on again");
  EXPECT_GT(listed, 100);
}

// A rider's hurt area stands above his origin, so a unit beside the searcher may have its area
// nearer while the rider straight above stands nearer: the nearest by origin is chosen, at
// every distance within the watch radius, whichever unit the searcher aimed at before.
TEST_F(SearchTest, TheNearestIsChosenByOriginAlsoWhenARidersHurtAreaStandsFarther) {
  const Vector2 at(1000, 1000);
  BSTeamUnit* searcher = spawn_seen<BSTeamUnitEnemy>(soldier(kRider), at);
  BSTeamUnit* rider = spawn_seen(soldier(kRider), at - Vector2(0, 28));
  BSTeamUnit* foot = spawn_seen(soldier(kFootSoldier), at + Vector2(30, 0));
  for (BSTeamUnit* aimed_at : {static_cast<BSTeamUnit*>(nullptr), foot, rider}) {
    for (double distance = 30; distance <= 170; distance += 4) {
      place(rider, at - Vector2(0, distance - 2));
      place(foot, at + Vector2(distance, 0));
      searcher->set_attack_target(aimed_at);
      searcher->_search_enemy();
      EXPECT_EQ(target_of(searcher), rider) << distance << (aimed_at == foot ? " after the foot soldier" : "");
    }
  }
}

// The list is kept while missiles come and go, so it must notice units joining in the step.
TEST_F(SearchTest, UnitsJoiningInTheStepReachTheListPathAtOnce) {
  GlobalCommonData::instance().map_size = {4000, 2400};
  BSTeamUnit* charger = spawn_seen<BSTeamUnitEnemy>(soldier(kFootSoldier), {2000, 1200});
  charger->charge();
  std::vector<BSTeamUnit*> expected{spawn_seen(soldier(kFootSoldier), {100, 100})};
  for (const char* kind : {kFootSoldier, kRider, kFootSoldier}) {
    const std::optional<std::vector<BSTeamUnit*>> before = charger->_fast_search_enemy(charger->values->want_attack_range);
    ASSERT_TRUE(before.has_value()) << kind;
    EXPECT_EQ(*before, expected) << kind;
    expected.push_back(spawn_seen(soldier(kind), {3900, 2300}));
    const std::optional<std::vector<BSTeamUnit*>> after = charger->_fast_search_enemy(charger->values->want_attack_range);
    ASSERT_TRUE(after.has_value()) << kind;
    EXPECT_EQ(*after, expected) << kind;
    EXPECT_EQ(*after, charger->_circle_search_enemy(charger->values->want_attack_range)) << kind;
  }
}

TEST_F(SearchTest, KiteSwitchFloatsItsIconsAndFocusMarkerRestarts) {
  BSTeamUnit* unit = spawn(soldier(kRider));
  auto requested = [](const char* path) {
    const std::vector<std::string> paths = engine::TextureCache::instance().requested_paths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  };
  constexpr const char* kAllow = "resource/bs/interface/button/allow_kite_icon_small.png";
  constexpr const char* kForbid = "resource/bs/interface/button/forbid_kite_icon_small.png";
  engine::TextureCache::instance().clear();
  unit->allow_kite_ai();
  unit->forbidden_kite_ai();
  EXPECT_FALSE(unit->open_kite_ai);  // no mounted ranged weapon: neither switch nor icon
  EXPECT_FALSE(requested(kAllow) || requested(kForbid));
  unit->is_allow_mobile_shoot = true;
  unit->allow_kite_ai();
  EXPECT_TRUE(unit->open_kite_ai);
  EXPECT_TRUE(requested(kAllow));
  unit->forbidden_kite_ai();
  EXPECT_FALSE(unit->open_kite_ai);
  EXPECT_TRUE(requested(kForbid));

  auto* effects = unit->get_node_as<engine::AnimationPlayer>("EffectAnimationPlayer");
  unit->attack_target_effect_show();
  step(20);
  unit->attack_target_effect_show();
  EXPECT_EQ(effects->get_current_animation(), "attack_selected");
  EXPECT_DOUBLE_EQ(effects->get_current_animation_position(), 0.0);
}

}  // namespace
}  // namespace sandtable::test_support
