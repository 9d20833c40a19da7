// A castle visit in the window tree: the command line's walk to the village, the menu on
// arrival, an annex built by a hired engineer, and the pages as drawn.
#include "game/dev/world_goto.h"
#include "game/launch_options.h"
#include "game/state/global_player_data.h"
#include "game/world/build_annex.h"
#include "game/world/location.h"
#include "game/world/location_utils.h"
#include "menu_castle_fixture.h"

namespace sandtable {
namespace {

using test_support::CastleTest;
namespace Status = BuildConstants::ANNEX_STATUS_ENUM;

// A walk or a world without teams is accepted only together with a new sandbox or a loaded save,
// in whatever order the arguments come. A --goto with no location after it is refused as well.
TEST(GotoOptionTest, AWalkAndAWorldWithoutTeamsNeedAGameOnTheWorldMap) {
  struct Case {
    std::vector<std::string> args;
    bool valid;
    bool no_teams = false;
  };
  const Case cases[] = {
      {{"--goto", "Village0002"}, false},
      {{"--new-sandbox", "--goto", "Village0002"}, true},
      {{"--goto", "Village0002", "--load", "a.sav"}, true},
      {{"--new-sandbox", "--goto"}, false},
      {{"--new-sandbox", "--goto", "Village0002", "--no-teams"}, true, true},
      {{"--no-teams", "--load", "a.sav", "--goto", "Village0002"}, true, true},
      {{"--goto", "Village0002", "--no-teams"}, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto options = parse_launch_options(c.args, error);
    // ASSERT stops at the first wrong case, and the argument count and parser error tell which one
    // it was.
    ASSERT_EQ(options.has_value(), c.valid) << c.args.size() << " " << error;
    if (options) {
      // The accepted cases all name the same village, so one expected value serves them.
      EXPECT_EQ(options->go_to_location, "Village0002");
      EXPECT_EQ(options->no_teams, c.no_teams);
    }
  }
}

class CastleWindowTest : public CastleTest {
 protected:
  // Walks there as --goto does; true once the castle menu is up.
  bool go_to(const char* location, int max_frames = 60 * 120) {
    // Hung on the root and not on a scene, so it is still there when enter_world() changes scenes.
    // The tree owns the walker; the pointer is kept to ask whether the walk failed.
    auto* walk = static_cast<WorldGoto*>(tree_.get_root()->add_child(std::make_unique<WorldGoto>(location)));
    enter_world();
    // The default limit is 7200 frames, two minutes at 60 a second. The loop ends as soon as the
    // menu is up, so a short walk does not use it all.
    for (int i = 0; i < max_frames && !castle().is_visible(); ++i) frame();
    return !walk->has_failed() && castle().is_visible();
  }

  // The page is drawn, and each named label shows glyphs over its background.
  void expect_drawn(const char* name, engine::Control& page, const std::vector<engine::Label*>& labels) {
    layout();
    const render_test::Surface picture = shot();
    save_shot(name);
    // The top left pixel of the window stands for the background. The page counts as drawn when
    // more than 5000 pixels in its rectangle differ from it.
    const render_test::Rgb corner = render_test::pixel(*picture.get(), 0, 0);
    EXPECT_GT(count_drawn(*picture.get(), page.get_global_rect(), corner), 5000) << name;
    for (engine::Label* label : labels) {
      // label() gives null for a wrong path or a node of another type, and that is caught here
      // before it is used.
      ASSERT_NE(label, nullptr) << name;
      EXPECT_TRUE(label->is_visible_in_tree()) << label->get_path();
      const engine::Rect2 rect = label->get_global_rect();
      // The label's own top left pixel is taken as its background, so a glyph has to differ from
      // what is behind the text and not from the window's corner.
      const render_test::Rgb behind =
          render_test::pixel(*picture.get(), static_cast<int>(rect.position.x), static_cast<int>(rect.position.y));
      EXPECT_GT(count_drawn(*picture.get(), rect, behind), 0) << label->get_path() << " \"" << label->get_text() << "\"";
    }
    expect_no_placeholder();
  }
  static engine::Label* label(engine::Node& under, const char* path) { return dynamic_cast<engine::Label*>(under.get_node(path)); }
};

// Goes through the whole visit as a player would: walk, menu, build, leave, wait. The finished
// annex is then read from the location's saved data.
TEST_F(CastleWindowTest, TheWalkToTheVillageOpensTheMenuAndAHiredEngineerBuildsAFarm) {
  player().player_data["money"] = 10000;
  ASSERT_TRUE(go_to("Village0002"));
  EXPECT_TRUE(tree_.is_paused());
  EXPECT_EQ(player().current_into_location_node.get(), static_cast<engine::Node*>(world_->get_location_node("Village0002")));
  open_option("Manage");
  auto cards = children_of<BuildAnnexItemInterface>(annex(), "BuildAnnexList");
  ASSERT_EQ(cards.size(), 2u);
  press(*cards[0]);
  auto engineers = children_of<BuildHeroItemInterface>(annex(), "HeroList");
  // The three engineers for hire end the list, so counting back from the end finds the first of
  // them however many heroes of the party come before.
  press(*engineers[engineers.size() - 3]);
  EXPECT_EQ(text(*engineers[engineers.size() - 3], "HeroName"), "普通的工程师");
  press(annex(), "ConfirmButton");
  press(annex(), "DialogBox/ConfirmButton");
  EXPECT_EQ(player().get_money(), 10000 - 3300);
  press(castle(), "Leave");
  EXPECT_FALSE(tree_.is_paused());
  run_world_time(BuildAnnex::BUILD_SECONDS + 0.5);
  // Slot 0 is the first free one in an untouched village, so the new farm must be there.
  const engine::Dictionary slot = LocationUtils::get_annex_position_json("village_0002", 0).as_dictionary();
  EXPECT_EQ(slot.get("build_status").as_int(), Status::FINISH);
  EXPECT_EQ(slot.get("progress_percent").as_int(), 100);
}

TEST_F(CastleWindowTest, AWalkToNoLocationFails) {
  // Five frames are enough here. The menu never opens at an unknown place, and the default limit
  // would keep the loop going for 7200.
  EXPECT_FALSE(go_to("Village0099", 5));
}

TEST_F(CastleWindowTest, TheCastleMenuWithRecruitmentIsDrawn) {
  enter_world();
  arrive("Village0002");
  open_option("Town");
  press(*children_of<ConscriptionUnitInterface>(recruitment(), "WaitList")[0]);
  // A third of a second for the menu's opening animation to move on before the picture is taken.
  for (int i = 0; i < 20; ++i) frame();
  // Looked up after the press, since the chosen recruit's card is in the other list by now; at()
  // throws if the list is empty.
  auto* recruit = children_of<ConscriptionUnitInterface>(recruitment(), "DoneList").at(0);
  expect_drawn("castle_recruitment", page(),
               {label(castle(), "Title"), label(recruitment(), "Cost"), label(recruitment(), "Balance"),
                label(*recruit, "Name"), label(*recruit, "MoneyIcon/Label")});
}

TEST_F(CastleWindowTest, TheAnnexScreenWithItsForecastIsDrawn) {
  enter_world();
  arrive("Village0002");
  open_option("Manage");
  // This list and the engineers below stay in use after the presses, so choosing must not rebuild
  // either of them, or the labels would be looked up on freed cards.
  auto cards = children_of<BuildAnnexItemInterface>(annex(), "BuildAnnexList");
  press(*cards[1]);
  auto engineers = children_of<BuildHeroItemInterface>(annex(), "HeroList");
  press(*engineers.back());
  for (int i = 0; i < 20; ++i) frame();
  expect_drawn("castle_annex", annex(),
               {label(annex(), "SuccessTip/StarTip"), label(annex(), "SuccessTip/MoneyTip"), label(*cards[1], "Attribute"),
                label(*cards[0], "Name"), label(*engineers.back(), "Attribute")});
  press(annex(), "ConfirmButton");
  auto* dialog = dynamic_cast<engine::Control*>(annex().get_node("DialogBox"));
  // Uses try_tap_on() directly because the tap is meant to fail; press() would report that as an
  // error.
  EXPECT_FALSE(try_tap_on(*cards[0])) << "the box keeps the screen under it from presses";
  // Measures the dialog's frame rather than the whole box, which also covers the screen around it.
  expect_drawn("castle_annex_dialog", *dynamic_cast<engine::Control*>(dialog->get_node("Frame")),
               {label(*dialog, "BuildDialog/DialogTip"), label(*dialog, "BuildDialog/Forecast/StarTip"),
                label(*dialog, "BuildDialog/Forecast/MoneyTip")});
}

}  // namespace
}  // namespace sandtable
