/*
 * Gives world tests a new sandbox game and a scene tree that moves only when a test steps it.
 * SetUp prepares the scenes and the game state; start_world then builds the world from that state,
 * so a test changes flags or data before calling it. Time passes through step() in frames of 1/60
 * s.
 */
#pragma once

#include <cmath>

#include "engine/animation/builtin_properties.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/start_up_preparation.h"
#include "game/state/global_data_utils.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"
#include "unit_fixture.h"

namespace sandtable::test_support {

inline constexpr const char* kInfantry = "wild_soldier_0001";
inline constexpr const char* kCavalry = "wild_soldier_0004";

// A seeded sandbox game on a headless world scene; the seeded armies are left out unless
// a test asks for them.
class WorldTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    engine::register_builtin_properties();
    // The world builds its screens by path: every scene, as start-up registers them.
    StartUpPreparation::register_scenes();
    // A deep copy, so that what a game changes in its character doesn't reach the shared constant.
    // It has to be in place before init_data_new_game.
    player().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
    GlobalDataUtils::init_data_new_game();
  }

  // The tree owns the world, so the raw pointer is dropped first. The nodes are then destroyed
  // before the base class cleans up what lies beneath them.
  void TearDown() override {
    world_ = nullptr;
    tree_.reset();
    UnitTest::TearDown();
  }

  WorldScene& start_world(bool with_seeded_armies = false, bool play = true) {
    // The army data is emptied before the scene is built and started, so the seeded armies don't
    // get into the world. Called again, this method replaces the tree and with it all nodes of the
    // earlier world.
    if (!with_seeded_armies) army().army_data.clear();
    tree_ = std::make_unique<engine::SceneTree>();
    world_ = tree_->get_root()->add_child(engine::instance_scene_as<WorldScene>(WorldScene::SCENE_PATH));
    if (play) world_->game_start();
    return *world_;
  }

  static engine::Array soldiers(const char* soldier_uid, int count) {
    engine::Array team;
    for (int i = 0; i < count; ++i) team.append(soldier(soldier_uid));
    return team;
  }

  static engine::Dictionary army_json(const char* team_id, engine::Array team_data, engine::Vector2 position,
                                      int64_t identity = WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER) {
    return engine::Dictionary{{"team_id", team_id},
                              {"position_x", position.x},
                              {"position_y", position.y},
                              {"army_power", WSTeamUnitConstant::ARMY_POWER_ENUM::WILD},
                              {"army_identity", identity},
                              {"team_data", team_data}};
  }

  WSTeamUnitArmy* add_army(engine::Array team_data, engine::Vector2 position = {3000, 2000},
                           int64_t identity = WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER) {
    // The counter gives each added army its own team_id within a test.
    const std::string id = "team_test_" + std::to_string(++army_number_);
    return world_->create_army(army_json(id.c_str(), team_data, position, identity));
  }

  void step(double seconds) {
    // Rounds to whole frames: 0.05 s makes 3 and 1.0 s makes 60. Truncation could lose a frame
    // where the product falls just under a whole number; less than half a frame runs nothing.
    const auto steps = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < steps; ++i) tree_->advance_frame(1.0 / 60.0);
  }

  WSTeamUnitPlayer& player_team() const { return *world_->get_player(); }

  std::unique_ptr<engine::SceneTree> tree_;
  // Not owned: it points into tree_ and is invalid as soon as that tree is replaced or reset.
  WorldScene* world_ = nullptr;
  int army_number_ = 0;
};

}  // namespace sandtable::test_support
