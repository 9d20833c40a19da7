/*
 * Checks where texts, pictures and buttons land on the screen rather than what the game data
 * holds. The tests bring up the castle world or the team menu, let it settle, then either compare
 * rectangles or expect layout_faults to return an empty list. One test goes further and looks at
 * drawn pixels. Rectangles must be read after the step that lays out or scales a node, since they
 * describe the node as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/world/world_map_data.h"
#include "game/world/ws_team_unit.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/team_info_box.h"
#include "game/menu/team_menu.h"
#include "game/menu/team_menu_idle_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/world/my_team_button.h"
#include "layout_check.h"
#include "main_world_fixture.h"
#include "menu_castle_fixture.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

using Faults = std::vector<std::string>;

// Where a label's text is drawn, in canvas pixels.
engine::Rect2 text_on_canvas(const engine::Label& label) {
  // Maps two opposite corners and spans a rectangle between them, which is exact while the
  // transform only moves and scales. With scale 2 and origin (10, 0), a local box from (0, 0) to
  // (30, 8) becomes (10, 0) to (70, 16).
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
  // Comparing with an empty list, not just its size, makes a failure print the faults themselves.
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
  // Ties the table to the game's data: a location added there fails here until it has a row with
  // its title.
  ASSERT_EQ(WorldMapData::locations().size(), std::size(places));
  for (const double zoom : {1.0, 3.0}) {
    for (const auto& place : places) {
      SCOPED_TRACE(std::string(place.node) + " at zoom " + std::to_string(zoom));
      Location* location = world.get_location_node(place.node);
      ASSERT_NE(location, nullptr);
      // The scale is set directly, without moving the camera's zoom, and must come before the
      // rectangles are read.
      location->update_castle_name_scale(zoom);
      const auto& name = *location->get_node_as<engine::Label>("CastleName");
      EXPECT_EQ(name.get_text(), place.title);
      const engine::Rect2 text = text_on_canvas(name);
      const engine::Rect2 building = sprite_on_canvas(*location->get_node_as<engine::Sprite>("Picture"));
      // y grows downwards, so the bottom of the text may at most touch the top of the building:
      // 118 against 120 passes, 121 does not.
      EXPECT_LE(text.end().y, building.position.y);
      EXPECT_NEAR(text.get_center().x, location->get_global_position().x, 1.0);
    }
  }
}

// Drawn: the castle's name shows above its picture with the camera on it.
TEST_F(WorldLayoutTest, TheCastlesNameIsDrawnAboveIt) {
  WorldScene& world = enter_world();
  Location& castle = *world.get_location_node("Castle0001");
  world.get_camera()->set_position(castle.get_global_position());
  // The view has to be at the castle in the very next frame; a camera still gliding there would
  // put the name elsewhere in the picture.
  world.get_camera()->reset_smoothing();
  frame();
  const render_test::Surface picture = shot();
  save_shot("castle_label");
  const auto& name = *castle.get_node_as<engine::Label>("CastleName");
  // The picture is read in window pixels, so these rectangles come from window_rect and not from
  // the canvas helpers above.
  const engine::Rect2 on_screen = test_support::window_rect(name, name.get_text_rect());
  const engine::Rect2 building =
      test_support::window_rect(*castle.get_node_as<engine::Sprite>("Picture"), castle.get_node_as<engine::Sprite>("Picture")->get_rect());
  EXPECT_LE(on_screen.end().y, building.position.y);
  // The background colour is taken two pixels up and left of the text, where no glyph lies: a text
  // at (300.7, 90.2) is sampled at (298, 88).
  const render_test::Rgb ground = render_test::pixel(*picture.get(), static_cast<int>(on_screen.position.x) - 2,
                                                     static_cast<int>(on_screen.position.y) - 2);
  EXPECT_GT(count_drawn(*picture.get(), on_screen, ground), 40) << "the name's glyphs";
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
    // A label without text would pass the position checks below without proving anything.
    ASSERT_FALSE(label.get_text().empty());
    const engine::Rect2 text = text_on_canvas(label);
    // With the feet at y 500, each line has to end at 459 or higher up.
    EXPECT_LE(text.end().y, feet.y - 41.0);
    EXPECT_NEAR(text.get_center().x, feet.x, 1.0);
  }
}

// Drives the team menu through taps, as a player would, and looks up its parts anew on each call,
// so no reference is kept across a closing and reopening.
class TeamMenuLayoutTest : public test_support::MainWorldTest {
 protected:
  // The frame run first lets the effects of the previous tap settle before the control is hit. A
  // failed ASSERT leaves just this helper and the test goes on, which is why the tests also check
  // what a tap should have shown.
  void tap(engine::Control& control) {
    frames(1);
    ASSERT_TRUE(test_support::tap_control(queue_, *tree_, control));
  }
  void open() { tap(*world_->get_my_team_button()); }
  // Needs a team menu node that is not null; a node of another class makes the cast throw
  // std::bad_cast.
  TeamMenu& menu() const { return test_support::screen<TeamMenu>(world_->get_team_menu()); }
  engine::Control& preview_button() const {
    return *menu().character_and_values_interface_node->get_node_as<engine::Control>("Button");
  }
  const TeamInfoBox& preview_box() const {
    return *menu().character_and_values_interface_node->get_node_as<TeamInfoBox>("TeamInfoBox");
  }
};

// Eight rows in the team, an idle row chosen and both team skill boxes open: the rows stay
// above the idle title, 加入队伍 beside no other button, the boxes off the preview's slots.
TEST_F(TeamMenuLayoutTest, AFullTeamWithAnIdleChoiceAndTheBoxesOpenCoversNothing) {
  enter_main_world(false);
  // These six join the two units already in the team, which gives the eight rows asserted below.
  for (const char* kind : {"regular_soldier_0001", "regular_soldier_0002", "regular_soldier_0003",
                           "regular_soldier_0004", "regular_soldier_0005", "regular_soldier_0006"}) {
    player().team_data.append(soldier(kind));
  }
  player().idle_team_data = engine::Array{soldier("wild_soldier_0001")};
  open();
  ASSERT_EQ(menu().team_menu_my_team_node->get_rows().size(), 8u);
  tap(*menu().team_menu_my_team_node->get_node_as<engine::Control>("ButtonList/VBoxContainer/ShowTeamSkillButton"));
  tap(preview_button());
  ASSERT_TRUE(preview_box().is_visible());
  // Choosing the idle row brings up JoinTeamButton. The assertion after it makes sure the button
  // is on screen, or the layout check would have nothing to compare it with.
  tap(*menu().team_menu_idle_interface_node->get_rows().front());
  ASSERT_TRUE(menu().get_node_as<engine::CanvasItem>("JoinTeamButton")->is_visible());
  frames(1);
  EXPECT_EQ(test_support::layout_faults(menu()), Faults{});
}

// The menu is closed while the box is still open, so the last check fails if the box's state is
// carried over to the next opening.
TEST_F(TeamMenuLayoutTest, ThePreviewsTeamSkillBoxIsClosedAtTheNextOpening) {
  enter_main_world(false);
  open();
  tap(preview_button());
  ASSERT_TRUE(preview_box().is_visible());
  tap(*menu().get_node_as<engine::Control>("CloseButton"));
  open();
  EXPECT_FALSE(preview_box().is_visible());
}

}  // namespace
}  // namespace sandtable
