#include <gtest/gtest.h>

#include "engine/physics/area_2d.h"
#include "game/world/ws_team_ai_base.h"
#include "game/world/ws_team_ai_execute.h"
#include "world_fixture.h"

namespace sandtable {
namespace {

using test_support::kInfantry;

class WorldAITest : public test_support::WorldTest {};

TEST_F(WorldAITest, SearchAreaSeesTeams) {
  start_world(false, false);
  world_->button_control_biology_stop(false);
  WSTeamUnitArmy* a = add_army(soldiers(kInfantry, 3), {3000, 2000});
  WSTeamUnitArmy* b = add_army(soldiers(kInfantry, 3), {3050, 2000}, WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VILLAGER);
  (void)b;
  step(0.5);
  auto* area = a->get_ai_execute()->get_node_as<engine::Area2D>("SearchTeamArea2d");
  printf("DBG overlaps %zu monitoring %d mask %u in tree %d\n", area->get_overlapping_areas().size(), area->is_monitoring(), area->get_collision_mask(), area->is_inside_tree());
  auto* ab = a->get_node_as<engine::Area2D>("CheckBox");
  printf("DBG player-like checkbox overlaps %zu\n", ab->get_overlapping_areas().size());
  EXPECT_EQ(a->get_ai_execute()->get_ai_instance()->get_surround_teams().size(), 1u);
}

}  // namespace
}  // namespace sandtable
