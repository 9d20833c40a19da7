/*
 * Runs the goods exchange screen as a shop, as a trophy page and as the player's own goods, and
 * checks what it changes and when. Two lists of stacks and a hero list go in; the screen works on
 * them in its save_ lists, and a move shifts counts between the sides and, where goods have a
 * price, changes price_dif. Confirming carries the result over to the player's money, goods and
 * heroes, while cancelling restores the lists. Equipping is tested both through the options of the
 * touch popup and through picking up and dropping with a pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/character_menu.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_exchange_flow.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/goods_menu_charactar_interface.h"
#include "game/menu/goods_panels.h"
#include "game/menu/hero_select_list_interface.h"
#include "game/state/global_data_utils.h"
#include "game/ui/hexagon_buttons.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "layout_check.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using test_support::MenuTest;
namespace Quality = WeaponConstant::EQUIPMENT_QUALITY_ENUM;
namespace Origin = GoodConstant::GOOD_ORIGIN_ENUM;
namespace MenuType = MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM;

engine::Dictionary item(const char* uid, int64_t quality = Quality::COMMON) {
  return engine::Dictionary{{"uid", uid}, {"quality", quality}};
}

// The record goes in as it is, so two stacks built from one dictionary would share it; the shop
// test duplicates its sword for this reason.
engine::Dictionary stack(engine::Dictionary record, int64_t count) {
  return engine::Dictionary{{"weapon_dic", record}, {"count", count}};
}

// The price tests need an item that costs something, which the shop test asserts for this uid.
constexpr const char* kSword = "oh_sword_0005";

// The helpers act on screen_, so it must be set before they are used: open does that, and tests
// that call show_menu themselves assign it by hand. finished_ counts the signals of screens made
// by open, as the connection is made there.
class ExchangeTest : public MenuTest {
 protected:
  // The type is set before the lists are loaded, and layout comes last so that the rows have their
  // places before a test taps them. Without a hero argument the list is read at the moment of the
  // call, so a test that edits the hero's record has to do so first.
  template <typename Screen = GoodsExchangeInterface>
  Screen& open(const engine::Array& mine, const engine::Array& theirs, MenuType::Value type,
               const engine::Array& heroes = GlobalDataUtils::list_hero_json()) {
    auto* screen = add<Screen>();
    frame();
    screen->set_menu_type(type);
    screen->init_data(mine, theirs, heroes);
    screen->show_menu2();
    screen->finish_sign.connect([this] { ++finished_; });
    layout();
    screen_ = screen;
    return *screen;
  }

  // Taps a node under the screen layer, by its path.
  void tap_node(const engine::Node& node) { tap(node.get_path().substr(layer_->get_path().size() + 1)); }

  size_t my_goods_count() const { return screen_->get_my_goods()->get_rows().size(); }
  // Rows are found by their present place, so one index can mean different rows over time. In the
  // shop test my_row(1) is the bought sword, and it exists only while that purchase is pending.
  GoodRowBase& my_row(size_t index) const { return *screen_->get_my_goods()->get_rows().at(index); }
  GoodRowBase& other_row(size_t index) const { return *screen_->get_other_goods()->get_rows().at(index); }
  void tap_transfer(GoodRowBase& row) { tap_node(*row.get_node("TransferButton")); }
  void tap_screen(const char* child) { tap_node(*screen_->get_node(child)); }

  static int64_t money() { return player().get_money(); }
  // The front item is read as the latest notice. Without notices the text is empty, so a missing
  // message shows up as a failed comparison.
  static std::string last_notice() {
    const std::vector<MessageItem*> items = MessageListInterface::instance().get_items();
    return items.empty() ? "" : items.front()->get_content_text();
  }
  // A hidden label counts as empty, so an expected empty text means that no difference is shown,
  // whatever the label still holds.
  std::string price_text() const {
    const engine::Label& label = screen_->get_price_dif_label();
    return label.is_visible() ? label.get_text() : "";
  }

  GoodsExchangeInterface* screen_ = nullptr;
  int finished_ = 0;
};

TEST_F(ExchangeTest, TrophyMoneyIsPaidOnceAndCancelKeepsIt) {
  const int64_t before = money();
  auto& page = open<TrophyExchangeInterface>(engine::Array(), engine::Array{stack(item(kSword), 2)}, MenuType::TROPHY);
  // The labels count the 50 in at once, but the player's record receives it with the first
  // confirm.
  page.init_trophy_money(50);
  EXPECT_EQ(page.menu_type, MenuType::TROPHY) << "set when ready";
  EXPECT_EQ(price_text(), "(+50)");
  EXPECT_EQ(page.get_my_money_label().get_text(), "我的斐隆:" + std::to_string(before + 50));

  tap_transfer(other_row(0));
  frame();
  ASSERT_EQ(page.save_my_goods_json_list.size(), 1);
  // Cancel takes back moves, so the one sword taken returns and the stack is 2 again. The trophy
  // money is no move and stays pending.
  tap_screen("CancelButton");
  frame();
  EXPECT_TRUE(page.save_my_goods_json_list.is_empty());
  EXPECT_EQ(page.save_other_goods_json_list[0].as_dictionary().get("count").as_int(), 2);
  EXPECT_EQ(price_text(), "(+50)") << "cancel keeps the trophy money";

  tap_transfer(other_row(0));
  tap_screen("ConfirmButton");
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(money(), before + 50);
  ASSERT_EQ(player().my_goods_list.size(), 1);
  EXPECT_EQ(player().my_goods_list[0].as_dictionary().get("count").as_int(), 1);
  EXPECT_EQ(price_text(), "");
  // The first confirm cleared the difference, so this one has nothing left to pay. It still emits
  // finish_sign, which brings finished_ to 2.
  tap_screen("ConfirmButton");
  EXPECT_EQ(finished_, 2);
  EXPECT_EQ(money(), before + 50) << "paid once";
}

TEST_F(ExchangeTest, TrophyDialogueCancelFinishesWithoutSaving) {
  const int64_t before = money();
  // This holds the same array and not a copy of its contents, so same_as at the end shows that no
  // saved list took its place.
  const engine::Array goods_before = player().my_goods_list;
  auto& page = open<TrophyExchangeInterface>(engine::Array(), engine::Array{stack(item(kSword), 1)}, MenuType::TROPHY);
  page.init_trophy_money(30);
  tap_transfer(other_row(0));
  // Closing with a sword taken but not confirmed asks first. Choosing cancel in the dialogue gives
  // up the sword and the 30, hides the page and still emits finish_sign, since whoever waits for
  // the page has to go on.
  tap_screen("CloseButton");
  ASSERT_TRUE(page.get_dialogue()->is_visible());
  tap_node(page.get_dialogue()->get_cancel_button());
  EXPECT_EQ(finished_, 1) << "the battle goes on";
  EXPECT_FALSE(page.is_visible());
  EXPECT_EQ(money(), before);
  EXPECT_TRUE(player().my_goods_list.same_as(goods_before));
}

TEST_F(ExchangeTest, ShopPricesFollowTheMovesAndConfirmPays) {
  const engine::Dictionary sword = item(kSword);
  const int64_t price = WeaponUtils::get_price(sword);
  ASSERT_GT(price, 0);
  player().player_data["money"] = price * 3;
  const int64_t before = money();
  // The sides get separate deep copies, because a mark written into a shared record would appear
  // on both.
  auto& shop = open(engine::Array{stack(sword.duplicate(true), 2)}, engine::Array{stack(sword.duplicate(true), 3)},
                    MenuType::EXCHANGE_GOODS);
  // The bought sword does not join the player's stack of 2 yet but gets a row below it, at index
  // 1, so it can be given back as a purchase undone.
  tap_transfer(other_row(0));
  EXPECT_EQ(price_text(), "(-" + std::to_string(price) + ")");
  EXPECT_EQ(shop.get_my_money_label().get_text(), "我的斐隆:" + std::to_string(before - price));
  tap_transfer(my_row(1));  // the bought one goes back
  frame();
  EXPECT_EQ(price_text(), "");
  // A sold sword likewise gets its own row beside the shop's stack of 3. Taking it from
  // other_row(1) undoes the sale, while other_row(0) would be a purchase.
  tap_transfer(my_row(0));
  EXPECT_EQ(price_text(), "(+" + std::to_string(price) + ")");
  tap_transfer(other_row(1));  // sold and taken back: merged again, no difference
  frame();
  EXPECT_EQ(price_text(), "");
  ASSERT_EQ(shop.save_my_goods_json_list.size(), 1);
  EXPECT_EQ(shop.save_my_goods_json_list[0].as_dictionary().get("count").as_int(), 2);

  tap_transfer(other_row(0));
  // Confirming makes the bought sword the player's own, so 2 and 1 become one stack of 3 and the
  // money falls by one price.
  tap_screen("ConfirmButton");
  EXPECT_EQ(money(), before - price);
  ASSERT_EQ(player().my_goods_list.size(), 1);
  EXPECT_EQ(player().my_goods_list[0].as_dictionary().get("count").as_int(), 3) << "joined the equal stack";
  EXPECT_TRUE(shop.is_visible()) << "a shop stays open";
}

TEST_F(ExchangeTest, APurchaseTheMoneyCannotPayIsRefused) {
  const engine::Dictionary sword = item(kSword);
  const int64_t price = WeaponUtils::get_price(sword);
  // One less than the price is the largest sum that still has to be refused.
  player().player_data["money"] = price - 1;
  const engine::Array goods_before = player().my_goods_list;
  auto& shop = open(engine::Array(), engine::Array{stack(sword, 1)}, MenuType::EXCHANGE_GOODS);
  tap_transfer(other_row(0));
  // Both ways to save are tried on one pending purchase: the button itself, then the submit button
  // of the closing dialogue. The first refusal must leave the purchase in place, or the second
  // round would have nothing to refuse.
  for (const char* how : {"ConfirmButton", "dialogue"}) {
    if (std::string(how) == "dialogue") {
      tap_screen("CloseButton");
      tap_node(shop.get_dialogue()->get_submit_button());
    } else {
      tap_screen(how);
    }
    EXPECT_EQ(last_notice(), "斐隆不足, 需要 " + std::to_string(price) + ", 剩余 " + std::to_string(price - 1)) << how;
    EXPECT_EQ(money(), price - 1) << how;
    EXPECT_TRUE(player().my_goods_list.same_as(goods_before)) << how;
    EXPECT_TRUE(shop.is_visible()) << how;
  }
}

// Adds the ways to equip. ButtonSelect on a row chooses the item for the popup or the pointer,
// while TransferButton, used by the base, moves it across directly. Slots go by the hero's field
// names, such as helmet or weapon2.
class EquipTest : public ExchangeTest {
 protected:
  void press_row(GoodRowBase& row) { tap_node(*row.get_node("ButtonSelect")); }
  void press_option(const char* name) { tap_node(*screen_->get_detail()->get_options()->get_node(name)); }
  EquipmentItemModule& slot(const char* field) const {
    return *screen_->get_hero_panel()->get_character_menu()->get_slot(field);
  }
  void press_slot(const char* field) { tap_node(*slot(field).get_node("FrameBox")); }
  // Reads the record of the first hero as the screen holds it. Whether a change also reached the
  // army's record has to be checked there, as the sword test does after confirming.
  engine::Dictionary hero_field(const char* field) const {
    return screen_->save_hero_list[0].as_dictionary().get(field).as_dictionary();
  }
};

// The popup's options exist on the touch scheme only, so these run only there.
class TapEquipTest : public EquipTest {
 protected:
  // The base runs first because TearDown is called for a skipped test too and needs a complete
  // fixture. Skipping here, in SetUp, keeps the test body from running at all.
  void SetUp() override {
    EquipTest::SetUp();
    if (test_support::kPointerScheme) GTEST_SKIP() << "with a pointer items are equipped by drag and drop";
  }
};

TEST_F(TapEquipTest, AShopHelmetGoesOnTheHeroAndTheOwnOneJoinsTheGoods) {
  // The hero needs a helmet before open reads the hero list, so that equipping the shop's one has
  // something to replace.
  army().hero_data_dic.get(InitHeroConstants::PLAYER_HERO_ID).as_dictionary()["helmet"] = item("helmet_0002");
  const engine::Dictionary helmet = item("helmet_0001");
  auto& shop = open(engine::Array(), engine::Array{stack(helmet, 2)}, MenuType::EXCHANGE_GOODS);
  press_row(other_row(0));
  ASSERT_TRUE(shop.get_detail()->is_visible());
  // Equipping from the shop buys and wears in one step: the shop's stack falls from 2 to 1, the
  // worn helmet is marked with origin OTHER, and the replaced helmet_0002 goes to the player's
  // goods.
  press_option("EquipButton");
  frame();
  EXPECT_EQ(slot("helmet").get_equipment_json().get("uid").as_string(), "helmet_0001");
  EXPECT_EQ(hero_field("helmet").get("uid").as_string(), "helmet_0001");
  EXPECT_EQ(hero_field("helmet").get("good_origin").as_int(), Origin::OTHER);
  ASSERT_EQ(shop.save_my_goods_json_list.size(), 1);
  EXPECT_EQ(shop.save_my_goods_json_list[0].as_dictionary().get("weapon_dic").as_dictionary().get("uid").as_string(),
            "helmet_0002");
  EXPECT_EQ(shop.save_other_goods_json_list[0].as_dictionary().get("count").as_int(), 1);
  EXPECT_EQ(shop.price_dif, -WeaponUtils::get_price(helmet)) << "counted as bought while worn";

  // Taken off into the player's goods it stays bought.
  press_slot("helmet");
  // The helmet moves from the hero to the goods, both on the player's side, so the purchase is
  // neither undone nor counted twice.
  press_option("TakeDownButtonFE");
  EXPECT_EQ(shop.price_dif, -WeaponUtils::get_price(helmet));
  EXPECT_TRUE(hero_field("helmet").get("uid").as_string().empty());
}

// Trophies and the discard pile are free: their options and transfer-all tips neither buy nor sell.
TEST_F(TapEquipTest, TheOptionsNameWhatTheMoveDoesOnEachScreen) {
  struct Case {
    MenuType::Value type;
    const char* take;
    const char* give;
    const char* take_all;
    const char* give_all;
  };
  const Case cases[] = {
      {MenuType::EXCHANGE_GOODS, "买入", "卖出", "全部买入", "全部卖出"},
      {MenuType::TROPHY, "拿取", "留下", "全部拿取", "全部留下"},
      {MenuType::MY_GOODS, "拿回", "丢弃", "全部拿回", "全部丢弃"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.take);
    auto& screen = open(engine::Array{stack(item(kSword), 1)}, engine::Array{stack(item("helmet_0001"), 1)}, c.type);
    // A hidden button yields a text that matches no case, so a right caption on an option that
    // cannot be seen still fails.
    const auto text_of = [&](const char* option) {
      const auto* button = screen.get_detail()->get_options()->get_node_as<engine::Button>(option);
      return button->is_visible_in_tree() ? button->get_text() : std::string("(hidden)");
    };
    // The popup offers taking for a row of the other side and giving for an own one, so the option
    // is read right after its row is pressed.
    press_row(other_row(0));
    EXPECT_EQ(text_of("TakeButton"), c.take);
    press_row(my_row(0));
    EXPECT_EQ(text_of("GiveButton"), c.give);
    // The transfer-all button of the other side takes and that of the own side gives, so the tips
    // are paired with the panels crosswise to where the goods end up.
    for (const auto& [panel, tip] : {std::pair<const engine::Node*, const char*>{screen.get_other_goods(), c.take_all},
                                     {screen.get_my_goods(), c.give_all}}) {
      EXPECT_EQ(panel->get_node_as<HexagonButton02>("TransferAllButton")->tag, tip);
    }
    // The screen leaves the tree before the next case opens one, so taps by path cannot land on
    // the old one.
    screen.queue_free();
    frame();
  }
}

TEST_F(TapEquipTest, ASwordWaitsForItsSlotAndCanBeCancelled) {
  auto& shop = open(engine::Array{stack(item(kSword), 1)}, engine::Array(), MenuType::EXCHANGE_GOODS);
  press_row(my_row(0));
  // A helmet has one slot and goes on at once, but a sword fits several, so the screen waits for
  // one to be pressed.
  press_option("EquipButton");
  ASSERT_TRUE(shop.is_ready_change_equipment);
  int highlighted = 0;
  int forbidden = 0;
  // The flags are added up as 0 or 1: three slots light up as places for the sword and six are
  // barred.
  for (EquipmentItemModule* each : shop.get_hero_panel()->get_slots()) {
    highlighted += each->is_maybe_choose;
    forbidden += each->get_node_as<engine::CanvasItem>("ForbidEffect")->is_visible();
  }
  EXPECT_EQ(highlighted, 3);
  EXPECT_EQ(forbidden, 6);
  // While the screen waits for a slot, confirming and transferring are both out of reach, so the
  // chosen sword cannot be saved or moved away in between.
  EXPECT_FALSE(try_tap(screen_->get_node("ConfirmButton")->get_path().substr(layer_->get_path().size() + 1)));
  EXPECT_FALSE(try_tap(my_row(0).get_node("TransferButton")->get_path().substr(layer_->get_path().size() + 1)))
      << "the panel's overlay takes the press";

  // Cancelling ends the waiting and leaves the lists as they were. The second try shows that the
  // same row can be chosen again afterwards.
  tap_screen("CancelEquipButton");
  EXPECT_FALSE(shop.is_ready_change_equipment);
  EXPECT_EQ(shop.save_my_goods_json_list.size(), 1) << "nothing moved";
  press_row(my_row(0));
  press_option("EquipButton");
  press_slot("weapon2");
  frame();
  EXPECT_EQ(hero_field("weapon2").get("uid").as_string(), kSword);
  EXPECT_FALSE(shop.is_ready_change_equipment);
  tap_screen("ConfirmButton");
  EXPECT_EQ(army().hero_data_dic.get(InitHeroConstants::PLAYER_HERO_ID).as_dictionary().get("weapon2").as_dictionary().get("uid").as_string(),
            kSword);
}

TEST_F(TapEquipTest, WithoutAHeroNothingIsEquipped) {
  // With an empty hero list there is no slot to wait for, so the attempt ends in a notice and the
  // sword stays in the goods.
  auto& goods = open(engine::Array{stack(item(kSword), 1)}, engine::Array(), MenuType::MY_GOODS, engine::Array());
  press_row(my_row(0));
  press_option("EquipButton");
  EXPECT_EQ(last_notice(), "当前没有英雄, 装备失败");
  EXPECT_FALSE(goods.is_ready_change_equipment);
  EXPECT_EQ(goods.save_my_goods_json_list.size(), 1);
}

// Three of these tests install PointerExchangeFlow by hand, and two of them need no mouse scheme
// and so run under touch as well. The last test relies on the flow the screen has by itself.
class PointerEquipTest : public EquipTest {};

TEST_F(PointerEquipTest, ARowCarriedToASlotIsWornAndAWornItemDropsOnTheShop) {
  const engine::Dictionary helmet = item("helmet_0001");
  auto& shop = open(engine::Array{stack(helmet, 1)}, engine::Array(), MenuType::EXCHANGE_GOODS);
  // The flow works on the screen it is given and is owned by it from here on, in place of the one
  // it had.
  shop.use_flow(std::make_unique<PointerExchangeFlow>(shop));
  // The press picks the row up, which sets equipment_move_tag, and bars slots that cannot take a
  // helmet, such as armour. Pressing the helmet slot then puts it down.
  press_row(my_row(0));
  ASSERT_TRUE(shop.equipment_move_tag);
  EXPECT_TRUE(slot("armour").get_node_as<engine::CanvasItem>("ForbidEffect")->is_visible());
  press_slot("helmet");
  frame();
  EXPECT_FALSE(shop.equipment_move_tag);
  EXPECT_EQ(hero_field("helmet").get("uid").as_string(), "helmet_0001");
  // The sole helmet is worn now and the slot had none to give back, so the goods are empty.
  EXPECT_TRUE(shop.save_my_goods_json_list.is_empty());

  // A worn item is picked up in the same way. Dropped on the shop's SellArea it counts as sold,
  // and since it was the player's own, price_dif is plus its price and not zero.
  press_slot("helmet");
  ASSERT_TRUE(shop.equipment_move_tag);
  tap_node(*shop.get_other_goods()->get_node("SellArea/TextureButton"));
  frame();
  EXPECT_TRUE(hero_field("helmet").get("uid").as_string().empty());
  EXPECT_EQ(shop.price_dif, WeaponUtils::get_price(helmet));
  EXPECT_FALSE(shop.get_other_goods()->get_node_as<engine::CanvasItem>("SellArea")->is_visible());
}

TEST_F(PointerEquipTest, PointingAtARowShowsItsDetailUntilThePointerLeaves) {
  auto& shop = open(engine::Array{stack(item(kSword), 1)}, engine::Array{stack(item("helmet_0001"), 1)},
                    MenuType::EXCHANGE_GOODS);
  shop.use_flow(std::make_unique<PointerExchangeFlow>(shop));
  const EquipmentDetailInterface& detail = *shop.get_detail();
  for (GoodRowBase* row : {&my_row(0), &other_row(0)}) {
    point_at(*row->get_node_as<engine::Control>("ButtonSelect"));
    ASSERT_TRUE(detail.is_visible()) << row->get_path();
    // At the row's point, moved left where it would leave the screen.
    const engine::Vector2 point = row->get_detail_show_position();
    // This is the furthest right the popup may start. On a screen 640 wide a popup of 150, say,
    // could start at 490, and one asked for at 600 would be moved back to there.
    const double right_edge = engine::Display::get_design_size().x - detail.get_size().x;
    EXPECT_EQ(detail.get_global_position(), engine::Vector2(std::min(point.x, right_edge), point.y));
    point_at(*shop.get_node_as<engine::Control>("ConfirmButton"));
    EXPECT_FALSE(detail.is_visible()) << "leaving the row hides it";
  }
  EXPECT_FALSE(shop.equipment_move_tag) << "pointing picks nothing up";
}

// A shop row's popup, moved left off the screen's edge, lies over the row itself: the pointer
// still picks up the row under it.
TEST_F(PointerEquipTest, ARowUnderItsOwnDetailIsStillPickedUp) {
  if (!test_support::kPointerScheme) GTEST_SKIP() << "only the pointer's popup shows on resting";
  auto& shop = open(engine::Array(), engine::Array{stack(item("helmet_0001"), 1)}, MenuType::EXCHANGE_GOODS);
  shop.use_flow(std::make_unique<PointerExchangeFlow>(shop));
  const auto& button = *other_row(0).get_node_as<engine::Control>("ButtonSelect");
  const engine::Rect2 rect = button.get_global_rect();
  const engine::Vector2 centre = rect.position + rect.size / 2.0;
  point_to(centre);
  ASSERT_TRUE(shop.get_detail()->is_visible());
  // The popup must really cover the point that is pressed, or the press below would reach the row
  // unhindered and prove nothing.
  ASSERT_TRUE(shop.get_detail()->get_global_rect().has_point(centre)) << "the popup lies over the row";
  press_mouse(engine::MouseButton::LEFT, centre);
  frame();
  EXPECT_TRUE(shop.equipment_move_tag) << "the row is picked up";
}

TEST_F(PointerEquipTest, TheCarriedTagFollowsThePointerAndARightClickDropsIt) {
  if (!test_support::kPointerScheme) GTEST_SKIP() << "only a mouse pointer carries a tag";
  auto* shop = add<GoodsExchangeInterface>();
  frame();
  shop->show_menu("castle_0001", "weapon_shop");
  layout();
  screen_ = shop;
  press_row(other_row(0));
  ASSERT_TRUE(shop->equipment_move_tag);
  // While an item is carried the confirm button takes no press, so a move cannot be saved half
  // done. The last line of the test finds the button free again after the drop.
  EXPECT_FALSE(try_tap_on(*shop->get_node_as<engine::Control>("ConfirmButton")));
  const engine::Vector2 at(300, 200);
  point_to(at);
  // The tag is compared after a frame has run, and it must sit exactly at the pointer, without an
  // offset.
  frame();
  EXPECT_EQ(shop->equipment_move_tag->get_global_position(), at);

  // Dropping by right click clears the whole state of the move: the tag, the selected node and the
  // sell area go together.
  press_mouse(engine::MouseButton::RIGHT, at);
  frame();
  EXPECT_FALSE(shop->equipment_move_tag);
  EXPECT_FALSE(shop->select_node);
  EXPECT_FALSE(shop->get_my_goods()->get_node_as<engine::CanvasItem>("SellArea")->is_visible());
  EXPECT_TRUE(try_tap_on(*shop->get_node_as<engine::Control>("ConfirmButton")));
}

// Heroes registered beside the player's own, as team entries.
engine::Array heroes(int count) {
  // The full records are registered through HeroUtils, and the entries returned hold just the uid
  // to find them by. Numbering starts at 0 on each call, so heroes(1) after heroes(3) names the
  // first hero again.
  engine::Array entries;
  for (int i = 0; i < count; ++i) {
    // A deep copy, because the edits below would otherwise change the template for the heroes that
    // follow.
    engine::Dictionary hero = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
    hero["hero_uid"] = "hero_test_" + std::to_string(i);
    hero["hero_name"] = "英雄" + std::to_string(i);
    hero["is_player"] = false;
    HeroUtils::add_hero_data(hero);
    entries.append(engine::Dictionary{{"hero_uid", hero.get("hero_uid")}});
  }
  return entries;
}

TEST_F(ExchangeTest, DamagedInputIsCheckedOnLoading) {
  engine::Array entries = heroes(1);
  // The entry without a record is put in front, so loading has to step over it to reach the good
  // one.
  entries.insert(0, engine::Dictionary{{"hero_uid", "hero_nobody"}});
  auto& goods = open(engine::Array{stack(item(kSword), 0), stack(item("oh_sword_9999"), 1)}, engine::Array(),
                     MenuType::MY_GOODS, entries);
  ASSERT_EQ(goods.save_my_goods_json_list.size(), 1) << "a stack of no items is dropped";
  EXPECT_EQ(my_row(0).get_node_as<engine::Label>("Name")->get_text(), "oh_sword_9999");
  EXPECT_EQ(my_row(0).get_node_as<engine::Label>("Price")->get_text(), "0");
  EXPECT_EQ(goods.save_hero_list.size(), 1) << "an entry without a record is skipped";
  // An unknown item has no catalogue row, so its name is the uid and its price 0, but moving it
  // must not depend on that row.
  tap_transfer(my_row(0));
  EXPECT_EQ(goods.save_other_goods_json_list.size(), 1) << "an unknown item can still be discarded";
}

TEST_F(ExchangeTest, MyGoodsDiscardsOnConfirmAndCloses) {
  const int64_t before = money();
  auto& goods = open(engine::Array{stack(item(kSword), 2)}, engine::Array(), MenuType::MY_GOODS);
  EXPECT_FALSE(goods.get_node_as<engine::CanvasItem>("PriceDifBackground")->is_visible());
  tap_transfer(my_row(0));
  // One sword of the two is thrown away, so 1 is left and no money changes hands. Unlike the shop,
  // this page closes on confirming.
  tap_screen("ConfirmButton");
  EXPECT_FALSE(goods.is_visible());
  ASSERT_EQ(player().my_goods_list.size(), 1);
  EXPECT_EQ(player().my_goods_list[0].as_dictionary().get("count").as_int(), 1);
  EXPECT_EQ(money(), before);
  EXPECT_EQ(last_notice(), "保存成功");
}

TEST_F(ExchangeTest, SwappingOwnEquipmentClosesWithoutAsking) {
  auto& goods = open(engine::Array{stack(item("helmet_0001"), 1)}, engine::Array(), MenuType::EXCHANGE_GOODS);
  // The method is called directly and not through a popup option, so the test runs under both
  // input schemes.
  goods._click_to_change_equipment_mobile(my_row(0));
  // An own helmet moved to an own hero is no trade, so closing has nothing to ask. The swap is
  // kept all the same: the hero's record has the helmet without ConfirmButton having been pressed.
  tap_screen("CloseButton");
  EXPECT_FALSE(goods.get_dialogue()->is_visible());
  EXPECT_FALSE(goods.is_visible());
  EXPECT_EQ(player_hero().get("helmet").as_dictionary().get("uid").as_string(), "helmet_0001");
}

TEST_F(ExchangeTest, AnotherShopDropsUnconfirmedPurchases) {
  const int64_t before = money();
  auto* shop = add<GoodsExchangeInterface>();
  frame();
  shop->show_menu("castle_0001", "weapon_shop");
  screen_ = shop;
  // This counts stacks and not items, so it notices a stack that is gone or left over; price_dif
  // below shows that the purchase was forgotten.
  const int64_t stock = shop->save_other_goods_json_list.size();
  tap_transfer(other_row(0));
  shop->hide_menu();
  shop->show_menu("castle_0001", "weapon_shop");
  EXPECT_EQ(shop->save_other_goods_json_list.size(), stock);
  EXPECT_EQ(shop->price_dif, 0);
  EXPECT_EQ(money(), before);
}

TEST_F(ExchangeTest, TheFirstHeroIsChosenAfterConfirmAndCancel) {
  auto& shop = open(engine::Array(), engine::Array(), MenuType::EXCHANGE_GOODS, heroes(3));
  HeroSelectListInterface& chooser = *shop.get_hero_panel()->get_hero_select();
  for (const char* button : {"ConfirmButton", "CancelButton"}) {
    // The third hero is chosen anew in both rounds, and the assert makes sure the index has left 0
    // before a button is expected to bring it back.
    chooser.change_hero(chooser.get_rows().at(2));
    ASSERT_EQ(shop.get_hero_panel()->selected_index, 2);
    tap_screen(button);
    EXPECT_EQ(shop.get_hero_panel()->selected_index, 0) << button;
  }
}

TEST_F(ExchangeTest, TheHeroChooserKeepsAChoiceOnlyWhileItExists) {
  auto* chooser = add<HeroSelectListInterface>();
  frame();
  chooser->init_data(HeroUtils::get_hero_json_list(heroes(3)));
  chooser->change_hero(chooser->get_rows().at(2));
  // With true the index is kept as long as the new list reaches that far: 2 fits three heroes, but
  // a list of one ends at 0, and the first is chosen.
  chooser->init_data(HeroUtils::get_hero_json_list(heroes(3)), true);
  EXPECT_EQ(chooser->current_index, 2) << "keep-choice keeps the third hero";
  chooser->init_data(HeroUtils::get_hero_json_list(heroes(1)), true);
  EXPECT_EQ(chooser->current_index, 0) << "an index beyond the list chooses the first";
  // The list is opened first, so that the empty data has something to close.
  chooser->_on_HeroSelectInterface_pressed_button();
  ASSERT_TRUE(chooser->is_open);
  chooser->init_data(engine::Array());
  EXPECT_FALSE(chooser->is_open);
  EXPECT_TRUE(chooser->get_rows().empty());
  EXPECT_FALSE(chooser->is_has_hero());
}

// Every weapon of the shop, and a stack of a great count on the player's side: the names end
// before the transfer buttons and the counts stay clear of the prices.
TEST_F(ExchangeTest, ShopRowsKeepTheirTextsApart) {
  auto* shop = add<GoodsExchangeInterface>();
  frame();
  shop->show_menu("castle_0001", "weapon_shop");
  screen_ = shop;
  // The stack is added after show_menu has loaded the lists. Its ten digits make the widest count
  // in the test and would be the first to run into a price.
  shop->get_my_goods()->add_by_uid(item(kSword), 1234567890);
  layout();
  frame();
  // A shop with hardly a row would pass the layout check without testing it.
  ASSERT_GT(shop->get_other_goods()->get_rows().size(), 1u);
  // Faults of both panels are gathered and compared with an empty list, so a failure prints their
  // texts and not just a number.
  std::vector<std::string> faults;
  for (const engine::Control* panel : {static_cast<const engine::Control*>(shop->get_my_goods()),
                                       static_cast<const engine::Control*>(shop->get_other_goods())}) {
    const std::vector<std::string> found = test_support::layout_faults(*panel);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(ExchangeTest, TheShopDraws) {
  auto* shop = add<GoodsExchangeInterface>();
  frame();
  shop->show_menu("castle_0001", "weapon_shop");
  layout();
  screen_ = shop;
  // The purchase makes the price difference label appear, which the glyph check needs, and adds
  // the last row of the player's goods, whose popup is then shown.
  tap_transfer(other_row(0));
  reveal_detail(*my_row(my_goods_count() - 1).get_node_as<engine::Control>("ButtonSelect"));
  ASSERT_TRUE(shop->get_detail()->is_visible());
  const render_test::Surface picture = shot();
  save_shot("shop");
  // A pixel two rows above the bottom of a screen 360 high gives the backdrop; it has to lie
  // outside the four parts counted against it.
  const render_test::Rgb backdrop = render_test::pixel(*picture.get(), 320, 358);
  for (const engine::Control* part : std::initializer_list<const engine::Control*>{
           shop->get_my_goods(), shop->get_other_goods(), shop->get_hero_panel(), shop->get_detail()}) {
    EXPECT_GT(count_drawn(*picture.get(), part->get_global_rect(), backdrop), 1000) << part->get_name();
  }
  // The texts are drawn: glyph pixels over the price box's own colour.
  for (const engine::Label* label : {&shop->get_price_dif_label(), &shop->get_my_money_label()}) {
    const engine::Rect2 rect = label->get_global_rect();
    const render_test::Rgb box = render_test::pixel(*picture.get(), static_cast<int>(rect.position.x),
                                                    static_cast<int>(rect.position.y));
    EXPECT_GT(count_drawn(*picture.get(), rect, box), 30) << label->get_name();
  }
  expect_no_placeholder();
}

}  // namespace
}  // namespace sandtable
