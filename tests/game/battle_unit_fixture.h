/*
 * Gives battle unit tests an empty scene tree, a way to put units in it and a way to step time by
 * hand, plus two fakes that write down what units tell them. BattleUnitTest builds a new tree for
 * each test once properties and scenes are registered; after that spawn() adds a unit and step()
 * moves the battle on. The fakes keep their records in public vectors, which a test reads after
 * stepping.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/builtin_properties.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/battle_scene_node.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/state/global_common_data.h"
#include "game/state/global_user_setting.h"
#include "unit_fixture.h"

namespace sandtable::test_support {

inline constexpr const char* kFootSoldier = "wild_soldier_0001";
inline constexpr const char* kRider = "wild_soldier_0004";

// Records every report a battle scene gets, and the unit's state at each death notice.
class FakeBattleScene : public BattleSceneNode {
 public:
  struct Death {
    engine::String team_id;
    engine::Variant attacker_side;
    int64_t combat_capability = 0;
    int64_t shortcut = 0;
  };
  void player_unit_die(const engine::String& t, const engine::Variant& s, int64_t c, int64_t k) override {
    player_deaths.push_back({t, s, c, k});
  }
  void enemy_unit_die(const engine::String& t, const engine::Variant& s, int64_t c, int64_t k) override {
    enemy_deaths.push_back({t, s, c, k});
  }
  void teammate_unit_die(const engine::String& t, const engine::Variant& s, int64_t c, int64_t k) override {
    teammate_deaths.push_back({t, s, c, k});
  }
  void my_hero_hurt(const engine::String& uid, double hp) override { hero_hurts.emplace_back(uid, hp); }

  std::vector<Death> player_deaths, enemy_deaths, teammate_deaths;
  std::vector<std::pair<engine::String, double>> hero_hurts;
};

// A siege machine that records what its crew tells it.
class FakeMachine : public engine::Node2D, public SiegeMachineNode {
 public:
  explicit FakeMachine(engine::Vector2 half_size) : Node2D("FakeMachine"), half_size_(half_size) {}
  bool is_near(engine::Vector2 p) const override {
    const engine::Vector2 d = p - get_global_position();
    // Strict on both axes: with a half size of (50, 20), a point 49 px to the side counts as near
    // and one exactly 50 px away does not.
    return std::abs(d.x) < half_size_.x && std::abs(d.y) < half_size_.y;
  }
  void worker_is_reached(int64_t index) override { reached.push_back(index); }
  void cancel_work(int64_t index) override { cancelled.push_back(index); }
  engine::Vector2 get_machine_global_position() const override { return get_global_position(); }

  std::vector<int64_t> reached, cancelled;

 private:
  engine::Vector2 half_size_;
};

// Units on an empty headless battlefield, stepped at 60 physics frames a second.
class BattleUnitTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    engine::register_builtin_properties();
    register_battle_unit_scenes();
    reset_battle_switches();
    tree_ = std::make_unique<engine::SceneTree>();
  }

  void TearDown() override {
    // The units go with the tree first, while the switches and the base fixture they ran under are
    // still in place.
    tree_.reset();
    reset_battle_switches();
    UnitTest::TearDown();
  }

  // Both switches live in state shared by the whole process, so they are set before and after each
  // test; a test that flips one cannot affect the next.
  static void reset_battle_switches() {
    GlobalUserSetting::instance().bs_damage_font_hide = false;
    BattleCosmetics::set_enabled(true);
  }

  template <typename T = BSTeamUnitPlayer>
  T* spawn(engine::Dictionary record, engine::Vector2 position = {100, 100}) {
    auto unit = engine::instance_scene_as<T>(T::SCENE_PATH);
    // The tree takes ownership; the returned pointer is only good until the unit is freed or
    // TearDown() drops the tree.
    T* node = tree_->get_root()->add_child(std::move(unit));
    record["team_id"] = "team_test";
    // Players and enemies draw from one count, so no two units of a test share an index; gtest
    // makes a new fixture object per test, which starts it at 0 again.
    record["unit_index"] = static_cast<int64_t>(unit_count_++);
    EXPECT_TRUE(node->init_data_overwrite(record));
    node->set_global_position(position);
    return node;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) tree_->advance_frame(1.0 / 60.0);
  }

  std::unique_ptr<engine::SceneTree> tree_;
  int unit_count_ = 0;
};

}  // namespace sandtable::test_support
