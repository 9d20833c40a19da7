/*
 * Shows the campaign main screen with a chosen highest level and checks its cards, level panel,
 * buttons and drawn picture. Selecting a card, by a press or by code, moves the campaign's current
 * level and refills the panel, so the tests compare card, panel and campaign state together.
 * Campaign and team data are set before the screen is shown, or followed by show_menu() or
 * refresh_card(), which bring the screen up to date. Frames are advanced where an animation or a
 * deferred step has to finish.
 */
#include <gtest/gtest.h>

#include "campaign_screen_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/ui/scroll_container.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/campaign/interface/cm_level_card.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/campaign/interface/cm_widgets.h"
#include "game/dev/campaign_main_dev_scene.h"
#include "game/dev/dev_scenes.h"
#include "game/campaign/interface/level_info_interface.h"
#include "game/campaign/interface/trophy_show_interface.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"

namespace sandtable::test_support {
namespace {

class MainScreenTest : public CampaignScreenTest {
 protected:
  // The level must be one the shown screen has a card for, from 1 to the highest level, because
  // the result is dereferenced.
  CMLevelCard& card(int64_t level) const {
    CMLevelCard* found = main_screen_->get_card(level);
    EXPECT_NE(found, nullptr) << "no card of level " << level;
    return *found;
  }

};

TEST_F(MainScreenTest, FirstShowSelectsTheHighestLevelAndScrollsItIntoView) {
  CMMainInterface& screen = show_main_screen(35);
  ASSERT_EQ(screen.get_cards().size(), 35u);
  for (int64_t level = 1; level <= 35; ++level) {
    EXPECT_EQ(card(level).get_level(), level);
    EXPECT_EQ(card(level).get_is_choose(), level == 35) << level;
  }
  EXPECT_EQ(screen.current_choose_card_node.get(), &card(35));
  EXPECT_EQ(campaign().get_current_level(), 35);
  EXPECT_EQ(text_at(screen.get_level_info(), "Level"), "当前关卡\n第 35 关");
  EXPECT_EQ(text_at(card(35), "Level"), "第 35 关");

  const engine::Rect2 view = screen.get_scroll_container().get_global_rect();
  const engine::Rect2 shown = card(35).get_global_rect();
  // With 35 cards the row is wider than its view, so the last card can be seen only after
  // scrolling. The two edge checks below then require the whole card inside the view, with half a
  // pixel allowed for rounding.
  EXPECT_GT(screen.get_scroll_container().get_h_scroll(), 0.0);
  EXPECT_GE(shown.position.x, view.position.x);
  EXPECT_LE(shown.end().x, view.end().x + 0.5);
}

TEST_F(MainScreenTest, CardAndPanelShowTheLevelsRecord) {
  campaign().set_current_level(4);
  campaign().update_win_record(2, 9);
  // 1 of 8 is a lower loss ratio than 2 of 9 (0.125 against about 0.22), so this win replaces the
  // record while the win count goes to 2.
  campaign().update_win_record(1, 8);
  CMMainInterface& screen = show_main_screen(6);
  struct Case {
    int64_t level;
    const char* wins;
    const char* record;
  };
  for (const Case& c : {Case{4, "2", "1 VS 8"}, Case{5, "0", "没有记录"}}) {
    // The panel shows the chosen level alone, so it has to be moved before its texts are compared.
    // Level 5 is the last choice, which the money checks after the loop rely on.
    screen.choose_card_by_level(c.level);
    EXPECT_EQ(text_at(card(c.level), "WinCount"), std::string("胜利 ") + c.wins) << c.level;
    EXPECT_EQ(text_at(card(c.level), "RecordDetail"), c.record) << c.level;
    EXPECT_EQ(text_at(screen.get_level_info(), "WinCount"), std::string("胜利次数\n") + c.wins) << c.level;
    EXPECT_EQ(text_at(screen.get_level_info(), "Record"), std::string("最佳记录\n") + c.record) << c.level;
  }
  // Level 5 lies four steps above level 1: 15000 + 4 * 1200 = 19800 for the player and 10000 + 4 *
  // 1600 = 16400 for the enemy.
  const engine::Dictionary money = CMUtils::get_cm_money(5);
  EXPECT_EQ(text_at(card(5), "MyMoneyValue"), std::to_string(money.get("my_money").as_int()));
  EXPECT_EQ(text_at(screen.get_level_info(), "EnemyMoneyValue"), std::to_string(money.get("enemy_money").as_int()));
}

TEST_F(MainScreenTest, ALevelShowsOneIconPerWeaponKindOfItsHero) {
  show_main_screen(27);
  struct Case {
    int64_t level;
    size_t icons;
  };
  for (const Case& c : {Case{1, 2}, Case{7, 2}, Case{11, 2}, Case{27, 2}, Case{2, 3}, Case{10, 3}, Case{15, 3}}) {
    const std::vector<WeaponTypePic*>& pics = card(c.level).get_weapon_type_pics();
    ASSERT_EQ(pics.size(), c.icons) << c.level;
    // The level's first hero decides the icons, and the first icon must match that hero's first
    // weapon. The counts of 2 and 3 above depend on the heroes those levels resolve to.
    const engine::Dictionary hero = *HeroUtils::get_hero_json(HeroGenerateUtils::get_cm_hero_uid_list(c.level)[0].as_string());
    const engine::Array weapons = WeaponUtils::get_weapon_uid_list(hero);
    EXPECT_EQ(pics[0]->get_texture()->get_path(), WeaponUtils::get_weapon_type_pic_path(weapons[0].as_string())) << c.level;
    EXPECT_FALSE(engine::TextureCache::instance().is_placeholder(*pics.back()->get_texture())) << c.level;
  }
}

TEST_F(MainScreenTest, TheRewardPreviewShowsTheHerosGoodsUpToItsLimit) {
  const engine::Array uids = HeroUtils::list_equipment_uid(HeroGenerateUtils::get_cm_hero_uid_list(12));
  // More than three goods are needed, or the limit of 3 would cut nothing off and the second round
  // would prove no more than the first.
  ASSERT_GT(uids.size(), 3);
  for (const int64_t limit : {8, 3}) {
    LevelInfoInterface* panel = add<LevelInfoInterface>();
    // The limit is set before init_data, which builds the items. With five goods, for example, a
    // limit of 8 would give five items and a limit of 3 the first three in list order.
    panel->get_trophy_show()->max_equipment_count = limit;
    panel->init_data(12);
    const std::vector<EquipmentItemModule*>& items = panel->get_trophy_show()->get_items();
    ASSERT_EQ(static_cast<int64_t>(items.size()), std::min<int64_t>(limit, uids.size())) << limit;
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->get_equipment_json().get("uid").as_string(), uids[static_cast<int64_t>(i)].as_string());
    }
  }
}

TEST_F(MainScreenTest, PressingARewardOpensItsDetailAndClosingReleasesIt) {
  CMMainInterface& screen = show_main_screen(12);
  LevelInfoInterface& panel = screen.get_level_info();
  const std::vector<EquipmentItemModule*>& items = panel.get_trophy_show()->get_items();
  ASSERT_GE(items.size(), 2u);
  // The second item is pressed, so a panel that simply selected its first item would fail here.
  ASSERT_TRUE(try_tap_on(*items[1]->get_node_as<engine::Control>("FrameBox")));
  EXPECT_TRUE(panel.get_detail()->is_visible());
  EXPECT_EQ(panel.get_trophy_show()->select_node.get(), items[1]);
  panel.close_detail_page();
  EXPECT_FALSE(panel.get_detail()->is_visible());
  // Closing the detail also drops the selection, so no reward stays marked behind a hidden page.
  EXPECT_EQ(panel.get_trophy_show()->select_node.get(), nullptr);
}

TEST_F(MainScreenTest, ReselectingTheSelectedCardByCodePlaysNothing) {
  CMMainInterface& screen = show_main_screen(8);
  // Lets the animation of the first selection run out; otherwise the check after reselecting could
  // not tell a new animation from the old one.
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_FALSE(card(8).get_animation_player().is_playing());
  screen.choose_card_by_level(8);
  EXPECT_FALSE(card(8).get_animation_player().is_playing());
  EXPECT_TRUE(card(8).get_is_choose());

  screen.choose_card_by_level(3);
  EXPECT_TRUE(card(3).get_is_choose());
  EXPECT_FALSE(card(8).get_is_choose());
  EXPECT_EQ(campaign().get_current_level(), 3);
  // No frame has passed since the choice, so a position at CHOOSE_SECONDS means the card jumped to
  // its chosen look, and 0 means the other card jumped back to rest.
  EXPECT_NEAR(card(3).get_animation_player().get_current_animation_position(), CMLevelCard::CHOOSE_SECONDS, 1e-9);
  EXPECT_NEAR(card(8).get_animation_player().get_current_animation_position(), 0.0, 1e-9);
  // The flag that suppresses animation must be down again after the choice, or the next press on a
  // card would jump as well.
  EXPECT_FALSE(screen.is_choose_no_animation);
}

TEST_F(MainScreenTest, PressingACardChoosesItAndReleasesTheOtherWithAnimation) {
  CMMainInterface& screen = show_main_screen(4);
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_TRUE(try_tap_on(*card(2).get_node_as<engine::Control>("Button")));
  EXPECT_EQ(screen.current_choose_card_node.get(), &card(2));
  EXPECT_EQ(campaign().get_current_level(), 2);
  EXPECT_EQ(text_at(screen.get_level_info(), "Level"), "当前关卡\n第 2 关");
  EXPECT_TRUE(card(2).get_animation_player().is_playing());
  // Both cards move: the pressed one towards its chosen look, the released one back to its start,
  // which it reaches within the 30 frames below.
  EXPECT_TRUE(card(4).get_animation_player().is_playing());
  EXPECT_FALSE(card(4).get_is_choose());
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_NEAR(card(4).get_animation_player().get_current_animation_position(), 0.0, 1e-9);
  ASSERT_TRUE(try_tap_on(*card(2).get_node_as<engine::Control>("Button")));
  EXPECT_FALSE(card(2).get_animation_player().is_playing()) << "a chosen card takes no second press";
  EXPECT_TRUE(card(2).get_is_choose());
}

TEST_F(MainScreenTest, PrepareAndBackHideTheScreenAndReportIt) {
  for (const char* button : {"PrepareButton", "BackButton"}) {
    // Both buttons hide the screen, so each round shows a new one, and queue_free at the end of
    // the round lets it go.
    CMMainInterface& screen = show_main_screen(3);
    int prepared = 0;
    int backed = 0;
    screen.prepare_battle_sign.connect(screen, [&prepared] { ++prepared; });
    screen.back_sign.connect(screen, [&backed] { ++backed; });
    ASSERT_TRUE(try_tap_on(*screen.get_node_as<engine::Control>(button)));
    EXPECT_FALSE(screen.is_visible()) << button;
    // The comparison yields 1 for the matching button and 0 for the other, so one line checks both
    // that the right signal fired once and that the wrong one stayed silent.
    EXPECT_EQ(prepared, std::string(button) == "PrepareButton") << button;
    EXPECT_EQ(backed, std::string(button) == "BackButton") << button;
    screen.queue_free();
  }
}

TEST_F(MainScreenTest, TheHeroButtonCuesWhileAnotherHeroMayBeCreated) {
  player().team_data = engine::Array{hero_item(InitHeroConstants::PLAYER_HERO_ID.data(), true)};
  CMMainInterface& screen = show_main_screen(35);
  // At level 35 the cap is two heroes and the team has one, so there is room. The companion fills
  // it, and level 40 raises the cap to three and brings the cue back.
  EXPECT_TRUE(screen.get_my_hero_button().get_is_cue());
  player().team_data.push_back(hero_item("hero_4a2b3324-9471-d6d1-dd23-2acd1fe598d2"));
  screen.show_menu();
  EXPECT_FALSE(screen.get_my_hero_button().get_is_cue());
  campaign().level_max = 40;
  screen.show_menu();
  EXPECT_TRUE(screen.get_my_hero_button().get_is_cue());
}

TEST_F(MainScreenTest, ANewHighestLevelAddsOneCardAndSelectsIt) {
  CMMainInterface& screen = show_main_screen(5);
  campaign().plus_level(1);
  screen.refresh_card();
  // The second call must add nothing: the cards are brought up to level_max, 6 here, rather than
  // extended by one on each call.
  screen.refresh_card();
  ASSERT_EQ(screen.get_cards().size(), 6u);
  screen.choose_last_one();
  frame();
  EXPECT_EQ(screen.current_choose_card_node.get(), &card(6));
  EXPECT_FALSE(card(5).get_is_choose());
  EXPECT_EQ(campaign().get_current_level(), 6);
}

// The visible labels with a text under the node.
void collect_shown_labels(const engine::Node& node, std::vector<const engine::Label*>& found) {
  for (const engine::Node* child : node.get_children()) {
    const auto* item = dynamic_cast<const engine::CanvasItem*>(child);
    // A hidden item takes its whole subtree out, as its children are not drawn either. Nodes that
    // are no canvas items are still descended into, since they may hold visible labels.
    if (item && !item->is_visible()) continue;
    if (const auto* label = dynamic_cast<const engine::Label*>(child); label && !label->get_text().empty()) {
      found.push_back(label);
    }
    collect_shown_labels(*child, found);
  }
}

TEST_F(MainScreenTest, TheScreenDrawsItsCardsPanelAndTexts) {
  CMMainInterface& screen = show_main_screen(35);
  // Card 33 is chosen so that the picture holds a selected card beside unselected ones such as
  // card 35.
  screen.choose_card_by_level(33);
  for (int i = 0; i < 30; ++i) frame();
  layout();
  const render_test::Surface picture = shot();
  save_shot("cm_main");
  const render_test::Rgb background = render_test::pixel(*picture.get(), 2, 2);
  for (const engine::Control* part : std::initializer_list<const engine::Control*>{&card(33), &card(35), &screen.get_level_info()}) {
    EXPECT_GT(count_drawn(*picture.get(), part->get_global_rect(), background), 3000) << part->get_path();
  }
  std::vector<const engine::Label*> labels;
  collect_shown_labels(screen, labels);
  int inside = 0;
  const engine::Rect2 view = screen.get_scroll_container().get_global_rect();
  for (const engine::Label* label : labels) {
    const engine::Rect2 rect = label->get_global_rect();
    // Labels that cross the 640 pixel wide picture at either side are left out, and so are a
    // card's own labels when the scroll view does not reach them, since the view clips them. Panel
    // labels outside the scroll view stay in the check.
    if (rect.position.x < 0 || rect.end().x > 640 || (label->get_parent_control() != &screen && !rect.intersects(view) &&
                                                       dynamic_cast<const CMLevelCard*>(label->get_parent()))) {
      continue;
    }
    // The top left pixel of the label serves as the colour behind its text, because labels sit on
    // different backgrounds.
    const render_test::Rgb corner =
        render_test::pixel(*picture.get(), static_cast<int>(rect.position.x), static_cast<int>(rect.position.y));
    EXPECT_GT(count_drawn(*picture.get(), rect, corner), 0) << label->get_path();
    ++inside;
  }
  // Guards the loop itself: if nearly all labels were skipped, the checks inside it would pass
  // without having looked at much.
  EXPECT_GT(inside, 20);
  expect_no_placeholder();
}

TEST_F(MainScreenTest, TheStuffButtonShowsTheDrawnDefaultIcon) {
  CMMainInterface& screen = show_main_screen(3);
  const auto* icon = screen.get_node_as<engine::TextureRect>("MyStuffButton/Icon");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->get_texture(), nullptr);
  // The blank after "cm_" belongs to the expected path, so the text has to match it exactly.
  EXPECT_EQ(icon->get_texture()->get_path(), "resource/ws/icon/cm_ stuff_icon.png");
  EXPECT_FALSE(engine::TextureCache::instance().is_placeholder(*icon->get_texture()));
}

TEST_F(MainScreenTest, TheDevSceneComesBackToTheScreenAfterPrepareAndBack) {
  auto* scene = dynamic_cast<TestCampaignMain*>(tree_.get_root()->add_child(DevScenes::make("campaign-main", {})));
  ASSERT_NE(scene, nullptr);
  frame();
  CMMainInterface& screen = scene->get_screen();
  ASSERT_TRUE(screen.is_visible());
  EXPECT_EQ(static_cast<int64_t>(screen.get_cards().size()), campaign().level_max);
  for (const char* button : {"PrepareButton", "BackButton"}) {
    ASSERT_TRUE(try_tap_on(*screen.get_node_as<engine::Control>(button))) << button;
    // In the dev scene the screen is visible again after either button, whereas on its own it
    // stays hidden. This is also what lets the second round press its button on the same screen.
    EXPECT_TRUE(screen.is_visible()) << button;
  }
  // The highest level is already selected, and a chosen card takes no press, so the card below it
  // is used. It must exist and differ from level 1 for the choice to mean something.
  const int64_t level = campaign().level_max - 1;
  ASSERT_GT(level, 1);
  ASSERT_TRUE(try_tap_on(*screen.get_card(level)->get_node_as<engine::Control>("Button")));
  EXPECT_EQ(campaign().get_current_level(), level);
  EXPECT_EQ(screen.get_card(level)->get_path(),
            "/root/TestCampaignMain/CanvasLayer/CMMainInterface/ScrollContainer/CardList/CMLevelCard" + std::to_string(level));
}

}  // namespace
}  // namespace sandtable::test_support
