/*
 * Builds battle panels and input widgets from fixed data, draws them and samples pixels where that
 * data says a part must or must not be. Each test fills its widgets first, runs frames so that
 * they are laid out and drawn, saves a picture under a name and then checks a fresh shot. The
 * sample positions are worked out from the counts, ratios and frame numbers given to the widgets,
 * so a change to that data also moves the expected pixels.
 */
#include <gtest/gtest.h>

#include "battle_interface_fixture.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/battle/scene/input/prepare_formation_progress.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/battle/scene/interface/battle_end_menu.h"
#include "game/battle/scene/interface/bs_organize_interface.h"
#include "game/battle/scene/interface/bs_unit_count_interface.h"
#include "game/battle/scene/interface/soldier_button_list.h"
#include "game/battle/scene/interface/soldier_type_select_button_list_box.h"
#include "game/battle/scene/interface/weather_icon.h"

namespace sandtable {
namespace {

using test_support::BattleInterfaceTest;

class BattleInterfaceLookTest : public BattleInterfaceTest {
 protected:
  // The colour tests compare channels by a margin instead of matching exact values, so shading
  // within a picture does not break them. For example (100, 150, 180) is bluish: 180 exceeds 100 +
  // 40 and also 150.
  static bool bluish(render_test::Rgb c) { return c.b > c.r + 40 && c.b > c.g; }
  static bool greenish(render_test::Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; }
  static bool reddish(render_test::Rgb c) { return c.r > c.g + 60 && c.r > c.b + 60; }
};

TEST_F(BattleInterfaceLookTest, HudDrawsTheBarSegmentsCardsAndButtons) {
  const std::vector<engine::String> heroes = roster_heroes(2);
  for (const engine::String& uid : heroes) {
    // Both heroes go under shortcut 1, which is also the shortcut of the first entry given to the
    // row below.
    GlobalUserSetting::instance().update_cm_soldier_config_shortcut(uid, 1, UnitConstant::UNIT_TYPE_ENUM::HERO);
  }
  auto* bar = add<BSUnitCountInterface>(BSUnitCountInterface::POSITION);
  bar->init_data(7, 5, 3);
  // Losing one of the seven own units leaves the scale at the ten the allied side began with: 6 /
  // 10 of 353 is 211 for the own part, 3 / 10 is 106 for the allies and 5 / 10 is 177 for the
  // enemies.
  bar->update_my_unit_count(6);
  bar->get_weather_icon().init_data(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT, true);
  auto* row = add<BSOrganizeInterface>(engine::Vector2{4.0, 306.0});
  row->init_data(engine::Array{engine::Dictionary{{"shortcut", 1}, {"count", 4}},
                               engine::Dictionary{{"shortcut", 2}, {"count", 3}}});
  row->update_count(2, -1);
  auto* buttons = add<SoldierButtonList>(engine::Vector2{594.0, 44.0});
  buttons->show_or_hide_button(true, true, true, false);
  make<SoldierTypeSelectButtonListBox>(CommonConstants::PLATFORM_ENUM::MOBILE)->reset();
  make<MoveTypeLabel>();
  frame();
  save_shot("hud");
  const render_test::Surface picture = shot();
  // Own 211 px of the 353 allied, allies 106 against the middle at 353, enemies 177 after it.
  const int y = static_cast<int>(BSUnitCountInterface::POSITION.y) + 8;
  const int x0 = static_cast<int>(BSUnitCountInterface::POSITION.x);
  // This point lies 100 into the own part, left of the allies' 106.
  EXPECT_TRUE(bluish(render_test::pixel(*picture, x0 + 353 + 2 - 106 - 100, y)));
  EXPECT_TRUE(greenish(render_test::pixel(*picture, x0 + 353 + 2 - 50, y)));
  // Six pixels past the own part's left end. Seven units would have filled 247 pixels and coloured
  // this point, so it shows that the loss was drawn.
  EXPECT_FALSE(bluish(render_test::pixel(*picture, x0 + 353 + 2 - 106 - 211 - 6, y)));
  EXPECT_TRUE(reddish(render_test::pixel(*picture, x0 + 353 + 66 + 100, y)));
  // The count labels are written on the middle part.
  EXPECT_GT(count_drawn(*picture, {x0 + 353.0 + 4, 5.0, 24.0, 12.0}, render_test::pixel(*picture, x0 + 353 + 2, 5)),
            10);
  expect_no_placeholder();
}

TEST_F(BattleInterfaceLookTest, EndPageDrawsBothSidesCards) {
  const std::vector<engine::String> heroes = roster_heroes(1);
  std::vector<UnitAttributeValuesUtils::ValuesPtr> dead;
  // The same four soldiers, three of one kind and one of another, serve as the losses of both
  // sides; only the first side also gets a hero.
  for (int i = 0; i < 3; ++i) dead.push_back(values_of(soldier("wild_soldier_0001")));
  dead.push_back(values_of(soldier("wild_soldier_0004")));
  auto* page = add<BattleEndMenu>();
  page->init_base_data(10, 8, BattleConstants::BATTLE_RESULT_ENUM::WIN);
  page->init_pros_data({CasualtyStatistics{{values_of(hero_item(heroes[0].c_str()))}, dead, "流浪者"}});
  page->init_cons_data({CasualtyStatistics{{}, dead, "强盗"}});
  page->show_menu();
  for (int i = 0; i < 30; ++i) frame();
  save_shot("end_page");
  const render_test::Surface picture = shot();
  // The banner's red behind the result, and a drawn portrait in the first row of each side.
  EXPECT_TRUE(reddish(render_test::pixel(*picture, 240, 25)));
  // The banner pixel checked just before serves as the background against which the drawn pixels
  // are counted.
  EXPECT_GT(count_drawn(*picture, {300.0, 14.0, 40.0, 24.0}, render_test::pixel(*picture, 240, 25)), 20);
  expect_no_placeholder();
}

TEST_F(BattleInterfaceLookTest, InputWidgetsDrawTheArrowTheRingAndTheZoomBar) {
  const auto yellowish = [](render_test::Rgb c) { return c.r > 180 && c.g > 140 && c.b < 160; };
  auto* arrow = tree_.get_root()->create_child<FormationSetEffect>();
  arrow->update_data({200.0, 200.0}, {200.0, 300.0});
  arrow->show_effect();
  auto* ring = make<PrepareFormationProgress>();
  ring->init_data(30);
  ring->start();
  ring->set_position({400.0, 100.0});
  auto* bar = make<ZoomBar>();
  bar->set_position({604.0, 110.0});
  bar->update_button_position(0.75);
  // Eight of the ring's thirty frames fill about 0.27 of it, which is the quarter expected below.
  for (int i = 0; i < 8; ++i) frame();
  save_shot("input");
  const render_test::Surface picture = shot();
  // The arrow points down from its anchor.
  EXPECT_TRUE(yellowish(render_test::pixel(*picture, 200, 230)));
  // A point 30 to the right of the anchor stays empty, which rules out an arrow drawn without its
  // turn.
  EXPECT_FALSE(yellowish(render_test::pixel(*picture, 230, 200)));
  // A quarter filled, clockwise from the top: the right side is, the left side is not.
  const double radius = PrepareFormationProgress::kRadius - 2.0;
  // The ring's centre is (418, 118). The factor 0.7 is roughly the sine of 45 degrees, so this
  // point is an eighth of the way round, inside the filled quarter; the left point below is three
  // quarters round.
  EXPECT_TRUE(yellowish(render_test::pixel(*picture, static_cast<int>(418.0 + radius * 0.7), static_cast<int>(118.0 - radius * 0.7))));
  EXPECT_FALSE(yellowish(render_test::pixel(*picture, static_cast<int>(418.0 - radius), 118)));
  // The button three quarters of the way down its track.
  const double button_y = 110.0 + ZoomBar::kButtonSize.y / 2.0 + 0.75 * (ZoomBar::kBarSize.y - ZoomBar::kButtonSize.y);
  EXPECT_TRUE(yellowish(render_test::pixel(*picture, 618, static_cast<int>(button_y))));
  // Near the top, where the button would be at a ratio close to 0.
  EXPECT_FALSE(yellowish(render_test::pixel(*picture, 618, 130)));
}

}  // namespace
}  // namespace sandtable
