#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "battle_scene_fixture.h"
#include "engine/render/camera2d.h"
#include "engine/render/display.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/probe/probe_snapshot.h"

namespace sandtable {
namespace {

using engine::Array;
using nlohmann::json;
using test_support::BattleSceneTest;
using test_support::kFoot;

class ProbeBattleTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    ASSERT_TRUE(start(battle({team("me", soldiers(kFoot, 3)), team("them", soldiers(kFoot, 2))},
                             {Array{"me"}, Array{"them"}})));
    step();
  }
  json battle_state() const {
    const engine::ViewportFit fit = engine::ViewportFit::fit({640, 360}, {1280, 720});
    return ProbeSnapshot::game_state(*tree_, fit)["battle"];
  }
  void select(std::initializer_list<size_t> indexes) {
    auto selection = std::make_shared<BattleUnitList>();
    for (size_t index : indexes) selection->push_back(units_of("me")[index]);
    scene_->_select_unit_list(selection);
  }
};

// The fallen leave the list; the others show whether they are selected and the order they
// follow: a walk and search with its point, or a formation's walk with the facing to come.
TEST_F(ProbeBattleTest, PlayerUnitsShowTheirSelectionAndOrders) {
  kill(*units_of("me")[0]);
  select({1});
  const engine::Vector2 anchor = scene_->map_size / 2.0;
  scene_->_mouse_click_walk_attack(anchor);
  json units = battle_state()["player_units"];
  ASSERT_EQ(units.size(), 2u) << units.dump(1);
  EXPECT_EQ(units[0]["selected"], true);
  EXPECT_EQ(units[0]["order"], "walk_and_search");
  EXPECT_TRUE(units[0].contains("order_point"));
  EXPECT_EQ(units[1]["selected"], false);
  EXPECT_EQ(units[1]["order"], "other");
  EXPECT_FALSE(units[1].contains("order_point"));

  select({1, 2});
  scene_->_formation_order(anchor, anchor + engine::Vector2{-60.0, 0.0});
  units = battle_state()["player_units"];
  for (const json& unit : units) {
    EXPECT_EQ(unit["selected"], true);
    EXPECT_EQ(unit["order"], "walk");
    EXPECT_EQ(unit["future_facing"], "LEFT");
    EXPECT_FALSE(unit.contains("order_point"));
  }
}

// The arrow shows from its anchor along the drag until the order fades it.
TEST_F(ProbeBattleTest, TheFormationArrowShowsItsAnchorAndAngle) {
  EXPECT_EQ(battle_state()["formation_arrow"]["shown"], false);
  FormationSetEffect& arrow = *scene_->get_formation_set_effect();
  arrow.update_data({100.0, 100.0}, {100.0, 40.0});
  arrow.show_effect();
  json shown = battle_state()["formation_arrow"];
  EXPECT_EQ(shown["shown"], true);
  EXPECT_NEAR(shown["angle"].get<double>(), -90.0, 1e-9);
  arrow.update_data({160.0, 100.0}, {100.0, 100.0});
  const json moved = battle_state()["formation_arrow"];
  EXPECT_NEAR(moved["angle"].get<double>(), 180.0, 1e-9);
  // 60 battlefield pixels seen through the camera's zoom (above 1 shows more), doubled by the window.
  EXPECT_NEAR(moved["point"][0].get<double>() - shown["point"][0].get<double>(),
              120.0 / scene_->get_camera()->get_zoom().x, 1e-6);
  arrow.hide_effect();
  EXPECT_EQ(battle_state()["formation_arrow"]["shown"], false) << "fading counts as gone";
}

}  // namespace
}  // namespace sandtable
