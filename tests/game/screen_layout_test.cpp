#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/world/world_map_data.h"
#include "game/world/ws_team_unit.h"
#include "layout_check.h"
#include "menu_castle_fixture.h"

namespace sandtable {
namespace {

using Faults = std::vector<std::string>;

// Where a label's text is drawn, in canvas pixels.
engine::Rect2 text_on_canvas(const engine::Label& label) {
  const engine::Rect2 local = label.get_text_rect();
  const engine::Transform2D to_canvas = label.get_global_transform();
  return engine::Rect2(to_canvas.xform(local.position), {}).expand(to_canvas.xform(local.end()));
}

engine::Rect2 sprite_on_canvas(const engine::Sprite& sprite) {
  const engine::Rect2 local = sprite.get_rect();
  const engine::Transform2D to_canvas = sprite.get_global_transform();
  return engine::Rect2(to_canvas.xform(local.position), {}).expand(to_canvas.xform(local.end()));
}

class WorldLayoutTest : public test_support::CastleTest {};

TEST_F(WorldLayoutTest, TheCastleMenuIsTitledInChineseAndLeavesTheWorldButtonsFree) {
  WorldScene& world = enter_world();
  arrive("Castle0001");
  layout();
  EXPECT_EQ(castle().get_title_label().get_text(), "铁壁堡");
  EXPECT_EQ(test_support::layout_faults(*world.get_interface_layer()), Faults{});
}

// Every location reads in Chinese, centred above its building at every zoom, so it never lies
// over the building, its annexes or a team at the gate.
TEST_F(WorldLayoutTest, LocationNamesStandAboveTheirBuildings) {
  WorldScene& world = enter_world();
  const struct {
    const char* node;
    const char* title;
  } places[] = {{"Castle0001", "铁壁堡"}, {"City0001", "河湾城"}, {"Village0001", "柳溪村"}, {"Village0002", "石桥村"},
                {"Village0003", "松林村"}, {"Village0004", "麦田村"}, {"Wharf0001", "北港码头"}};
  ASSERT_EQ(WorldMapData::locations().size(), std::size(places));
  for (const double zoom : {1.0, 3.0}) {
    for (const auto& place : places) {
      SCOPED_TRACE(std::string(place.node) + " at zoom " + std::to_string(zoom));
      Location* location = world.get_location_node(place.node);
      ASSERT_NE(location, nullptr);
      location->update_castle_name_scale(zoom);
      const auto& name = *location->get_node_as<engine::Label>("CastleName");
      EXPECT_EQ(name.get_text(), place.title);
      const engine::Rect2 text = text_on_canvas(name);
      const engine::Rect2 building = sprite_on_canvas(*location->get_node_as<engine::Sprite>("Picture"));
      EXPECT_LE(text.end().y, building.position.y);
      EXPECT_NEAR(text.get_center().x, location->get_global_position().x, 1.0);
    }
  }
}

// The head of every figure lies in its cell's avatar square, 41 px above the feet and
// 24 px high; the team's lines stand above it, centred on the team.
TEST_F(WorldLayoutTest, TeamLinesStandClearAboveTheFigure) {
  enter_world();
  WSTeamUnit& team = *dynamic_cast<WSTeamUnit*>(world_->get_player_team_node());
  team.update_be_investigation_level(SkillConstants::INVESTIGATION_LEVEL_ENUM::ACCURACY);
  frame();
  const engine::Vector2 feet = team.get_global_position();
  for (const char* line : {"Info/ArmyName", "Info/ArmyCount/ArmyCountLabel", "Info/InvestigationLevel"}) {
    SCOPED_TRACE(line);
    const auto& label = *team.get_node_as<engine::Label>(line);
    ASSERT_FALSE(label.get_text().empty());
    const engine::Rect2 text = text_on_canvas(label);
    EXPECT_LE(text.end().y, feet.y - 41.0);
    EXPECT_NEAR(text.get_center().x, feet.x, 1.0);
  }
}

}  // namespace
}  // namespace sandtable
