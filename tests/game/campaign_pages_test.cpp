/*
 * Opens the hero page and the goods page through the main screen's buttons and follows what they
 * change: the team, the campaign's hero list, the player's money and goods, the notices and the
 * data file. The team and the highest level are set before a page opens, since together they
 * decide whether the add button is shown. Creating a hero goes from the hero page to the creation
 * page and back. Closing or confirming the goods page asks for a write that is made at the end of
 * the frame, so those tests advance a frame before they read the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign_screen_fixture.h"
#include "notice_list.h"
#include "engine/animation/animation_player.h"
#include "engine/ui/line_edit.h"
#include "game/campaign/interface/cm_create_hero_interface.h"
#include "game/campaign/interface/cm_goods_exchange_interface.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/campaign/interface/cm_team_menu.h"
#include "game/campaign/interface/cm_widgets.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/character_part_options.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_panels.h"
#include "game/menu/team_menu_my_team.h"
#include "game/state/global_user_setting.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "game/unit/init_hero_constants.h"
#include "layout_check.h"

namespace sandtable::test_support {
namespace {

constexpr const char* kCompanion = "hero_4a2b3324-9471-d6d1-dd23-2acd1fe598d2";
constexpr const char* kSword = "oh_sword_0005";

// The hero and goods pages, opened by their buttons on the main screen.
class CampaignPagesTest : public CampaignScreenTest {
 protected:
  // Goes through a real press, so the page is reached the way a player reaches it. The team has to
  // be set beforehand.
  CMTeamMenu& open_hero_page(int64_t level_max) {
    show_main_screen(level_max);
    EXPECT_TRUE(try_tap_on(main_screen_->get_my_hero_button()));
    return main_screen_->get_team_menu();
  }

  // Calls the handler rather than pressing the button, because at the hero cap the button is
  // hidden while the creation page's own refusal still has to be tested.
  CMCreateHeroInterface& open_creation(CMTeamMenu& page) {
    page._on_AddHeroButton_pressed();
    frame();
    return page.get_create_hero_interface();
  }

  static void type_name(CMCreateHeroInterface& creation, const std::string& name) {
    creation.get_character_other_info().get_node_as<engine::LineEdit>("NameEdit")->set_text(name);
  }

  static void set_team(std::initializer_list<const char*> heroes) {
    player().team_data = engine::Array();
    // The leader flag is worked out while the team is still empty, so the first hero named leads
    // and the later ones do not.
    for (const char* hero : heroes) player().team_data.push_back(hero_item(hero, player().team_data.is_empty()));
  }

  // Successful campaign writes are counted by their notice, which tells two writes from one where
  // the file alone could not.
  static int64_t saves_shown() {
    const std::vector<std::string> shown = notices();
    return std::count(shown.begin(), shown.end(), std::string(MessageConstants::CM_DATA_ARCHIVE_SUCCESS));
  }

  static engine::Dictionary campaign_file() {
    return SaveGameUtils::load_data_from_file(std::string(SaveGameUtils::CM_DATA_FILE_NAME)).as_dictionary();
  }

};

// The campaign has no idle units and no world team: no idle title over the empty space, one
// team skill button (the preview's), and nothing covering anything.
TEST_F(CampaignPagesTest, TheHeroPageShowsOneTeamSkillButtonAndNoIdleTitle) {
  set_team({InitHeroConstants::PLAYER_HERO_ID.data(), kCompanion});
  CMTeamMenu& page = open_hero_page(35);
  layout();
  EXPECT_FALSE(page.get_node_as<engine::CanvasItem>("IdleTitle")->is_visible_in_tree());
  EXPECT_EQ(test_support::shown_buttons_with_text(page, "队伍技能"), 1);
  EXPECT_EQ(test_support::layout_faults(page), std::vector<std::string>{});
}

TEST_F(CampaignPagesTest, ABlankNameIsRefusedBeforeTheHeroCap) {
  set_team({InitHeroConstants::PLAYER_HERO_ID.data(), kCompanion});
  CMTeamMenu& page = open_hero_page(35);
  ASSERT_TRUE(page.is_visible());
  EXPECT_FALSE(page.get_add_hero_button().is_visible()) << "two heroes at level 35 is the cap";
  CMCreateHeroInterface& creation = open_creation(page);
  struct Case {
    const char* name;
    std::string_view notice;
  };
  // The team is full in all three rounds, so a blank name answered with the name notice proves
  // that the name is checked before the cap. Spaces alone count as blank.
  for (const Case& c : {Case{"", MessageConstants::NEED_HERO_NAME}, Case{"   ", MessageConstants::NEED_HERO_NAME},
                        Case{"阿青", MessageConstants::CREATE_HERO_FAILED_LIMIT}}) {
    test_support::clear_notices();
    // Taken after the clearing and compared with the count after the press, so each refusal must
    // show exactly one notice.
    const size_t before = notices().size();
    type_name(creation, c.name);
    ASSERT_TRUE(try_tap_on(*creation.get_node_as<engine::Control>("CreateHeroButton"))) << c.name;
    const std::vector<std::string> shown = notices();
    ASSERT_EQ(shown.size(), before + 1) << "[" << c.name << "]";
    EXPECT_EQ(shown.front(), c.notice) << "[" << c.name << "]";
    EXPECT_TRUE(creation.is_visible());
  }
  EXPECT_EQ(player().team_data.size(), 2);
  // set_team fills the team without creating heroes, so any entry here would come from a refused
  // creation.
  EXPECT_TRUE(campaign().cm_hero_list.is_empty());
}

TEST_F(CampaignPagesTest, TheFirstCreatedHeroLeadsAnEmptyTeamAndIsSaved) {
  set_team({});
  CMTeamMenu& page = open_hero_page(20);
  ASSERT_TRUE(page.get_add_hero_button().is_visible());
  EXPECT_TRUE(page.get_add_hero_button().get_animation_player().is_playing());
  const struct {
    const char* typed;
    // The first name has 13 characters between its spaces and is stored with 12. Trimming comes
    // before the cut: cutting to 12 first would spend two places on the leading spaces and keep
    // ten characters.
    const char* stored;
  } names[] = {{"  一二三四五六七八九十甲乙丙  ", "一二三四五六七八九十甲乙"}, {"阿青", "阿青"}};
  for (const auto& name : names) {
    // The real button can be pressed in both rounds, because level 20 allows two heroes and the
    // team holds none and then one.
    ASSERT_TRUE(try_tap_on(page.get_add_hero_button()));
    CMCreateHeroInterface& creation = page.get_create_hero_interface();
    ASSERT_TRUE(creation.is_visible());
    type_name(creation, name.typed);
    ASSERT_TRUE(try_tap_on(*creation.get_node_as<engine::Control>("CreateHeroButton")));
    EXPECT_FALSE(creation.is_visible());
  }
  ASSERT_EQ(player().team_data.size(), 2);
  ASSERT_EQ(campaign().cm_hero_list.size(), 2);
  const engine::Array stored = campaign_file().get("cm_hero_list").as_array();
  ASSERT_EQ(stored.size(), 2);
  for (int64_t i = 0; i < 2; ++i) {
    const engine::Dictionary item = player().team_data[i].as_dictionary();
    const engine::String uid = item.get("hero_uid").as_string();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(uid.rfind("cm_hero_", 0), 0u) << uid;
    // The hero created into the empty team leads, and the second must not take the lead from it.
    EXPECT_EQ(item.get("is_leader", false).as_bool(), i == 0) << i;
    EXPECT_EQ(stored[i].as_dictionary().get("hero_uid").as_string(), uid);
    EXPECT_EQ(stored[i].as_dictionary().get("hero_name").as_string(), names[i].stored);
  }
  EXPECT_EQ(page.team_menu_my_team_node->team_data.size(), 2) << "the list is rebuilt";
  EXPECT_FALSE(page.get_add_hero_button().is_visible()) << "two heroes at level 20 is the cap";
}

TEST_F(CampaignPagesTest, ClosingTheHeroPageUpdatesTheMainScreensHint) {
  set_team({InitHeroConstants::PLAYER_HERO_ID.data()});
  CMTeamMenu& page = open_hero_page(35);
  ASSERT_TRUE(main_screen_->get_my_hero_button().get_is_cue());
  int closed = 0;
  page.cm_team_page_close.connect(page, [&closed] { ++closed; });
  // The team changes behind the open page, so the cue on the main screen can go out only if
  // closing the page makes that screen look at the team again.
  player().team_data.push_back(hero_item(kCompanion));
  ASSERT_TRUE(try_tap_on(*page.get_node_as<engine::Control>("CloseButton")));
  EXPECT_FALSE(page.is_visible());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(main_screen_->get_my_hero_button().get_is_cue());
}

TEST_F(CampaignPagesTest, TheAddHeroButtonShowsItsTipOnlyWithNoviceTips) {
  set_team({});
  for (const bool tips : {true, false}) {
    GlobalUserSetting::instance().is_open_novice_tip = tips;
    // A new page is made for each setting and shown after the setting is in place, so the tip
    // cannot be left over from the other round.
    CMTeamMenu& page = *add<CMTeamMenu>();
    frame();
    page.show_menu();
    ASSERT_TRUE(page.get_add_hero_button().is_visible()) << tips;
    EXPECT_EQ(page.get_add_hero_button().get_node_as<engine::Control>("TagBase")->is_visible(), tips);
    page.queue_free();
  }
  // The user setting is shared by the whole process, so it goes back to its defaults for the tests
  // that follow.
  GlobalUserSetting::instance().reset();
}

TEST_F(CampaignPagesTest, TheGenderChoiceShowsOnTheNameLine) {
  set_team({});
  CMCreateHeroInterface& creation = open_creation(open_hero_page(35));
  // Reads the label anew at each call, since the text changes with the choice.
  const auto gender_text = [&creation] { return text_at(creation.get_character_other_info(), "Gender"); };
  creation.get_options()->_on_Female_pressed_button();
  EXPECT_EQ(gender_text(), "女");
  creation.get_options()->_on_Male_pressed_button();
  EXPECT_EQ(gender_text(), "男");
}

TEST_F(CampaignPagesTest, ClosingTheGoodsPageWithoutChangesWritesTheFileOnceAtFrameEnd) {
  show_main_screen(35);
  ASSERT_TRUE(try_tap_on(*main_screen_->get_node_as<engine::Control>("MyStuffButton")));
  CMGoodsExchangeInterface& goods = main_screen_->get_goods_page();
  ASSERT_TRUE(goods.is_visible());
  EXPECT_EQ(goods.menu_type, MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS);
  // Counted after the page has opened, so that a write made earlier is not taken for the one
  // closing asks for.
  const int64_t saves_before = saves_shown();
  int hidden = 0;
  goods.hide_menu_sign.connect(goods, [&hidden] { ++hidden; });
  goods._on_CloseButton_pressed();
  EXPECT_FALSE(goods.is_visible());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(saves_shown(), saves_before) << "not before the end of the frame";
  frame();
  // A second frame gives a repeated write the chance to show up; the count must still have risen
  // by one.
  frame();
  EXPECT_EQ(saves_shown(), saves_before + 1);
  EXPECT_TRUE(goods.save_my_goods_json_list.is_empty()) << "nothing kept for the next opening";
}

TEST_F(CampaignPagesTest, AConfirmSellsWhatWasGivenAwayClosesThePageAndShowsTheMoney) {
  // One sword, given by its uid and a count of 1, so a single transfer empties the list.
  player().my_goods_list = engine::Array{engine::Dictionary{{"weapon_dic", engine::Dictionary{{"uid", kSword}}}, {"count", 1}}};
  const int64_t before = player().get_money();
  show_main_screen(35);
  ASSERT_EQ(main_screen_->get_money_value().get_text(), std::to_string(before));
  ASSERT_TRUE(try_tap_on(*main_screen_->get_node_as<engine::Control>("MyStuffButton")));
  CMGoodsExchangeInterface& goods = main_screen_->get_goods_page();
  ASSERT_EQ(goods.get_my_goods()->get_rows().size(), 1u);
  EXPECT_TRUE(goods.get_other_goods()->get_rows().empty());
  // The transfer moves the sword to the other side, and the confirm then turns what lies there
  // into money.
  ASSERT_TRUE(try_tap_on(*goods.get_my_goods()->get_rows()[0]->get_node_as<engine::Control>("TransferButton")));
  ASSERT_TRUE(try_tap_on(*goods.get_node_as<engine::Control>("ConfirmButton")));
  EXPECT_FALSE(goods.is_visible());
  const int64_t after = before + WeaponUtils::get_price(engine::Dictionary{{"uid", kSword}});
  // A price of zero would let the money checks below pass without any sale, so the price must be
  // above it.
  EXPECT_GT(after, before);
  EXPECT_EQ(player().get_money(), after);
  EXPECT_TRUE(player().my_goods_list.is_empty());
  EXPECT_EQ(main_screen_->get_money_value().get_text(), std::to_string(after));
  // The money and the label change at once, but the file is read after a frame has let the
  // requested write happen.
  frame();
  const engine::Dictionary file = campaign_file();
  EXPECT_EQ(file.get("player_data").as_dictionary().get("money").as_int(), after);
  EXPECT_TRUE(file.get("my_goods_list").as_array().is_empty());
}

TEST_F(CampaignPagesTest, TheHeroPageAndTheCreationPageDraw) {
  set_team({InitHeroConstants::PLAYER_HERO_ID.data()});
  CMTeamMenu& page = open_hero_page(35);
  struct Shot {
    const char* name;
    engine::Control* part;
  };
  for (const Shot& look : {Shot{"cm_hero_page", &page.get_add_hero_button()},
                           Shot{"cm_create_hero", &page.get_create_hero_interface().get_character_other_info()}}) {
    // The second look needs the creation page open with a name typed. The first must be taken
    // before that, while the hero page is still uncovered.
    if (std::string(look.name) == "cm_create_hero") {
      ASSERT_TRUE(try_tap_on(page.get_add_hero_button()));
      type_name(page.get_create_hero_interface(), "阿青");
    }
    // Gives opening animations and layout some frames before the picture is taken.
    for (int i = 0; i < 10; ++i) frame();
    layout();
    const render_test::Surface picture = shot();
    save_shot(look.name);
    const engine::Rect2 rect = look.part->get_global_rect();
    const render_test::Rgb corner =
        render_test::pixel(*picture.get(), static_cast<int>(rect.position.x), static_cast<int>(rect.position.y));
    // Drawn pixels are counted against the colour at the part's own corner, so a part filled with
    // one flat colour does not pass.
    EXPECT_GT(count_drawn(*picture.get(), rect, corner), 40) << look.name;
  }
  const engine::Control& button = *page.get_create_hero_interface().get_node_as<engine::Control>("CreateHeroButton");
  EXPECT_TRUE(button.is_visible_in_tree());
  expect_no_placeholder();
}

}  // namespace
}  // namespace sandtable::test_support
