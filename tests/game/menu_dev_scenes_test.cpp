/*
 * Tests the parsing of the --press option and then drives the development scenes with the same
 * kind of scripted presses. A scene is built by name, put under the tree's root and laid out; a
 * PressScript added beside it presses nodes by path at given frames while the test runs the
 * frames. Afterwards the tests check which page is visible and what data it holds, and compare a
 * picture of the screen with its background to see that the page was drawn. The team menu test
 * goes furthest, walking through four pages over a running world.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/dev/dev_scenes.h"
#include "game/dev/menu_dev_scenes.h"
#include "game/dev/press_script.h"
#include "game/launch_options.h"
#include "game/menu/character_menu.h"
#include "game/menu/create_character_interface.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/goods_menu_charactar_interface.h"
#include "game/menu/goods_panels.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/skill_learn_interface.h"
#include "game/menu/soldier_upgrade_interface.h"
#include "game/menu/team_menu.h"
#include "game/menu/team_menu_idle_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/menu/hero_upgrade_interface.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/state/global_common_data.h"
#include "game/new_sandbox_game.h"
#include "game/world/world_scene.h"
#include "menu_fixture.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

using test_support::MenuTest;

TEST(LaunchOptionsTest, PressesTakeAPathAndAnOptionalFrame) {
  struct Case {
    std::string value;
    bool valid;
    std::string path;
    int frame;
  };
  // A frame is split off when a number follows the @, so Main/A/B@45 gives frame 45, while
  // Main/mail@home stays whole as a path. Without a number the frame is -1. An empty path and a
  // negative frame are refused.
  const Case cases[] = {
      {"Main/A/B", true, "Main/A/B", -1},
      {"Main/A/B@45", true, "Main/A/B", 45},
      {"Main/mail@home", true, "Main/mail@home", -1},
      {"@12", false, "", 0},
      {"Main/A@-3", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string error;
    // The second option after the value shows that --press takes exactly one argument and leaves
    // the next one alone.
    const auto options = parse_launch_options({"--press", c.value, "--headless"}, error);
    ASSERT_EQ(options.has_value(), c.valid) << c.value;
    // Refused cases end here, so the path and frame written in their rows are not compared.
    if (!options) continue;
    ASSERT_EQ(options->presses.size(), 1u);
    EXPECT_EQ(options->presses[0].path, c.path) << c.value;
    EXPECT_EQ(options->presses[0].frame, c.frame) << c.value;
  }
}

class DevSceneTest : public MenuTest {
 protected:
  // T must be the type that DevScenes::make builds for the name. One frame and a layout pass run
  // before the scene is handed out, so that its nodes have their places when a test presses or
  // measures them.
  template <typename T>
  T& open(const char* name, const DevScenes::Options& options = {}) {
    auto* scene = dynamic_cast<T*>(tree_.get_root()->add_child(DevScenes::make(name, options)));
    EXPECT_NE(scene, nullptr) << name;
    frame();
    layout();
    return *scene;
  }
  // Presses in the way the command line does.
  PressScript& script(std::vector<ScriptedPress> presses) {
    // The root owns the script from here on, and the reference serves to ask has_failed later. The
    // script acts while frames run, so a test must run at least as many frames as its last press
    // names.
    return *static_cast<PressScript*>(tree_.get_root()->add_child(std::make_unique<PressScript>(std::move(presses))));
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // Pixels inside the control count as drawn when they differ from the screen's top left pixel, so
  // that corner has to show plain background.
  static int drawn(const render_test::Surface& picture, const engine::Control& control) {
    return count_drawn(*picture.get(), control.get_global_rect(), render_test::pixel(*picture.get(), 0, 0));
  }
};

TEST_F(DevSceneTest, BattleEndsNextStepOpensTheTrophyPage) {
  auto& scene = open<TestBattleEnd>("battle-end");
  TrophyExchangeInterface& trophy = *scene.get_trophy();
  EXPECT_FALSE(trophy.is_visible());
  // The press is due in frame 2 and three frames are run, which leaves one for the page to open.
  const PressScript& presses = script({{"TestBattleEnd/BattleEndMenu/NextButton", 2}});
  frames(3);
  ASSERT_FALSE(presses.has_failed());
  ASSERT_TRUE(trophy.is_visible());
  EXPECT_EQ(trophy.menu_type, MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::TROPHY);
  EXPECT_EQ(trophy.get_my_goods()->get_rows().size(), 4u);
  EXPECT_EQ(trophy.get_other_goods()->get_rows().size(), 4u);
  EXPECT_EQ(trophy.save_hero_list[0].as_dictionary().get("hero_name").as_string(), "KOveRE");
  layout();
  const render_test::Surface picture = shot();
  save_shot("battle_end");
  for (const engine::Control* part : std::initializer_list<const engine::Control*>{
           trophy.get_my_goods(), trophy.get_other_goods(), trophy.get_hero_panel()}) {
    EXPECT_GT(drawn(picture, *part), 1000) << part->get_name();
  }
  expect_no_placeholder();
}

TEST_F(DevSceneTest, AMissingOrHiddenTargetFailsTheScript) {
  open<TestBattleEnd>("battle-end");
  // The first path names no node. The second names a button on the trophy page, which is still
  // hidden because NextButton was not pressed; both must fail the script and not pass silently.
  for (const char* path : {"TestBattleEnd/Nothing", "TestBattleEnd/TrophyExchangeInterface/ConfirmButton"}) {
    PressScript& presses = script({{path, 1}});
    frames(2);
    EXPECT_TRUE(presses.has_failed()) << path;
    // The node goes away with the frame that follows, so the next path is tried without the failed
    // script beside it.
    presses.queue_free();
    frame();
  }
}

TEST_F(DevSceneTest, ShowCharacterDrawsAWildSoldier) {
  open<TestShowCharacter>("show-character");
  const auto* menu = tree_.get_root()->get_node_as<CharacterMenu>("TestShowCharacter/CharacterMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->get_node_as<engine::Label>("Name")->get_text().empty());
  const render_test::Surface picture = shot();
  save_shot("show_character");
  EXPECT_GT(drawn(picture, *menu), 1000);
  expect_no_placeholder();
}

TEST_F(DevSceneTest, TheLookEditorsNextStepHandsOnTheRecord) {
  engine::Dictionary printed;
  // The callback stores the record in place of printing it. It captures printed by reference, so
  // printed has to be declared before the scene is opened and pressed.
  auto& scene = open<TestLookEditor>("look-editor", {.print_record = [&printed](const engine::Dictionary& record) {
                                                       printed = record;
                                                     }});
  script({{"TestLookEditor/CreateCharacterInterface02/CharacterShow/ChooseCavalry", 1},
          {"TestLookEditor/CreateCharacterInterface02/NextButton", 3}});
  frames(4);
  EXPECT_EQ(printed.get("horse").as_dictionary().get("uid").as_string(), "horse_0001");
  // The editor hands on its own record and not a copy, so identity is checked here, beyond equal
  // contents.
  EXPECT_TRUE(printed.same_as(scene.get_editor()->init_character_json));
  const render_test::Surface picture = shot();
  save_shot("look_editor");
  EXPECT_GT(drawn(picture, *scene.get_editor()->get_character_show()), 1000);
  expect_no_placeholder();
}

// The visible labels with a text, inside the screen.
std::vector<const engine::Label*> shown_labels(const engine::Node& node) {
  std::vector<const engine::Label*> found;
  for (const engine::Node* child : node.get_children()) {
    // The far corner of a rectangle is its first point outside, so one pixel is taken off: a label
    // ending exactly at 640 has its last pixel at 639 and still counts as inside.
    if (const auto* label = dynamic_cast<const engine::Label*>(child);
        label && label->is_visible_in_tree() && !label->get_text().empty() &&
        engine::Rect2(0, 0, 640, 360).has_point(label->get_global_rect().position) &&
        engine::Rect2(0, 0, 640, 360).has_point(label->get_global_rect().end() - engine::Vector2(1, 1))) {
      found.push_back(label);
    }
    // The search goes on below a child that was not taken itself, since labels usually sit inside
    // plain containers.
    const std::vector<const engine::Label*> below = shown_labels(*child);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

// The team menu opens over the world; its list, preview and pages draw with their texts.
TEST_F(DevSceneTest, TheTeamMenuOpensOverTheWorldAndItsPagesDraw) {
  // The game state has to exist before the scene is opened, because the menu lies over the world
  // and fills its lists from the team.
  prepare_new_sandbox_game();
  open<TestTeamMenu>("team-menu");
  frames(3);
  auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get());
  ASSERT_NE(world, nullptr);
  TeamMenu& menu = test_support::screen<TeamMenu>(world->get_team_menu());
  ASSERT_TRUE(menu.is_show());
  EXPECT_TRUE(tree_.is_paused());
  TeamMenuMyTeam& list = *menu.team_menu_my_team_node;
  EXPECT_EQ(list.get_rows().size(), 5u) << "two heroes and three soldier kinds";
  EXPECT_EQ(menu.team_menu_idle_interface_node->get_rows().size(), 1u);
  layout();
  struct Page {
    const char* name;
    std::function<void()> open;
    engine::Control* page;
  };
  TeamMenuSoldierItem* rising = nullptr;
  // UpgradeButton needs a row with soldiers ready to rise. The loop does not stop at the first
  // such row, so the last one is used.
  for (TeamMenuSoldierItem* row : list.get_rows()) {
    if (row->get_allow_upgrade_soldier_count() > 0) rising = row;
  }
  ASSERT_NE(rising, nullptr);
  const std::string base = "MainWorld/WorldScene/InterfaceLayer/TeamMenu/TeamMenuMyTeam/";
  // The first page is open from the start. Two others select a row in frame 1 and press a button
  // in frame 2, as those buttons act on the selected row; the skill page needs one press.
  const Page pages[] = {
      {"team_menu", [] {}, menu.character_and_values_interface_node},
      {"team_upgrade", [&] { script({{base + "ScrollContainer/VBoxContainer/" + rising->get_name(), 1},
                                    {base + "ButtonList2/VBoxContainer/UpgradeButton", 2}}); },
       menu.soldier_upgrade_interface_node},
      {"team_points", [&] { script({{base + "ScrollContainer/VBoxContainer/" + list.get_rows()[0]->get_name(), 1},
                                   {base + "ButtonList2/VBoxContainer/HeroUpgradeButton", 2}}); },
       menu.hero_upgrade_interface_node},
      {"team_skills", [&] { script({{base + "ButtonList/VBoxContainer/SkillLearnButton", 1}}); },
       menu.skill_learn_interface_node},
  };
  for (const Page& page : pages) {
    page.open();
    frames(4);
    ASSERT_TRUE(page.page->is_visible_in_tree()) << page.name;
    const render_test::Surface picture = shot();
    save_shot(page.name);
    EXPECT_GT(drawn(picture, *page.page), 5000) << page.name;
    int labels = 0;
    for (const engine::Label* label : shown_labels(*page.page)) {
      const engine::Rect2 rect = label->get_global_rect();
      // Labels lie on panels of differing colours, so the label's own corner serves as its
      // background, and a differing pixel counts as part of a glyph.
      const render_test::Rgb corner = render_test::pixel(*picture.get(), static_cast<int>(rect.position.x),
                                                         static_cast<int>(rect.position.y));
      EXPECT_GT(count_drawn(*picture.get(), rect, corner), 0) << page.name << " " << label->get_path();
      ++labels;
    }
    // Without this count a page with no labels would pass the loop above unchecked.
    EXPECT_GT(labels, 4) << page.name;
    // The page just checked is hidden again, except for the character page, so the next script
    // finds the list as it was at the start.
    page.page->set_visible(page.page == menu.character_and_values_interface_node);
  }
  expect_no_placeholder();
}

}  // namespace
}  // namespace sandtable
