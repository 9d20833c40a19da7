/*
 * Checks what the probe reports about a running battle: the centre of the selection, the move type
 * and the zoom limits. Setup starts a battle of three soldiers against one and spreads the three
 * apart. The tests then change the scene and take a new snapshot for each check, since a JSON
 * value read earlier does not follow later changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "battle_scene_fixture.h"
#include "game/battle/scene/interface/soldier_type_select_button_list_box.h"
#include "game/probe/probe_snapshot.h"
#include "game/ui/switch_buttons.h"
#include "game/unit/unit_config.h"

namespace sandtable {
namespace {

using json = nlohmann::json;
using engine::Array;

class ProbeBattleStateTest : public test_support::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    ASSERT_TRUE(
        start(battle({team("me", soldiers(test_support::kFoot, 3)), team("them", soldiers(test_support::kFoot, 1))},
                     {Array{"me"}, Array{"them"}})));
    // Distinct places give each unit its own window point, so a mean cannot be mistaken for one
    // unit's point.
    units_of("me")[0]->set_global_position({100, 200});
    units_of("me")[1]->set_global_position({300, 600});
    units_of("me")[2]->set_global_position({900, 900});
  }
  json battle_state() const {
    return ProbeSnapshot::game_state(*tree_, engine::ViewportFit::fit({640, 360}, {1280, 720}))["battle"];
  }
  json centre_of(std::initializer_list<size_t> indices) {
    auto selection = std::make_shared<BattleUnitList>();
    for (size_t index : indices) selection->push_back(units_of("me")[index]);
    scene_->_select_unit_list(selection);
    return battle_state()["selected_centre"];
  }
};

// The centre is the mean window point of the selected units still standing; none gives null.
TEST_F(ProbeBattleStateTest, SelectedCentreIsTheMeanOfTheLivingSelection) {
  const json first = centre_of({0});
  const json second = centre_of({1});
  const json both = centre_of({0, 1});
  ASSERT_TRUE(first.is_array() && second.is_array() && both.is_array());
  EXPECT_NE(first, second);
  // On the battlefield, (100, 200) and (300, 600) have their middle at (200, 400). Comparing
  // window points with each other avoids fixing any camera figures here.
  EXPECT_DOUBLE_EQ(both[0].get<double>(), (first[0].get<double>() + second[0].get<double>()) / 2);
  EXPECT_DOUBLE_EQ(both[1].get<double>(), (first[1].get<double>() + second[1].get<double>()) / 2);
  // Nothing is selected again after this, so the next snapshot has to drop unit 1 by itself.
  kill(*units_of("me")[1]);
  EXPECT_EQ(battle_state()["selected_centre"], first) << "the fallen are left out";
  EXPECT_TRUE(centre_of({}).is_null());
}

TEST_F(ProbeBattleStateTest, MoveTypeFollowsTheSwitchAndZoomHasItsBounds) {
  EXPECT_EQ(battle_state()["move_type"], "MOVE");
  scene_->get_soldier_type_select_button_list_box()->get_move_type_switch_button().change_by_index(1);
  EXPECT_EQ(battle_state()["move_type"], "MOVE_AND_ATTACK");
  EXPECT_EQ(battle_state()["zoom_bounds"], json::array({UnitConfig::CAMERA_SCALE_MIN, UnitConfig::CAMERA_SCALE_MAX}));
}

}  // namespace
}  // namespace sandtable
