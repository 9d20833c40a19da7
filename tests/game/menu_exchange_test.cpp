#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_exchange_flow.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/goods_menu_charactar_interface.h"
#include "game/menu/goods_panels.h"
#include "game/menu/hero_select_list_interface.h"
#include "game/state/global_data_utils.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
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

engine::Dictionary stack(engine::Dictionary record, int64_t count) {
  return engine::Dictionary{{"weapon_dic", record}, {"count", count}};
}

constexpr const char* kSword = "oh_sword_0005";

class ExchangeTest : public MenuTest {
 protected:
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

  GoodRowBase& my_row(size_t index) const { return *screen_->get_my_goods()->get_rows().at(index); }
  GoodRowBase& other_row(size_t index) const { return *screen_->get_other_goods()->get_rows().at(index); }
  void tap_transfer(GoodRowBase& row) { tap_node(*row.get_node("TransferButton")); }
  void tap_screen(const char* child) { tap_node(*screen_->get_node(child)); }

  static int64_t money() { return player().get_money(); }
  static std::string last_notice() {
    const std::vector<MessageItem*> items = MessageListInterface::instance().get_items();
    return items.empty() ? "" : items.front()->get_content_text();
  }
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
  page.init_trophy_money(50);
  EXPECT_EQ(page.menu_type, MenuType::TROPHY) << "set when ready";
  EXPECT_EQ(price_text(), "(+50)");
  EXPECT_EQ(page.get_my_money_label().get_text(), "我的斐隆:" + std::to_string(before + 50));

  tap_transfer(other_row(0));
  frame();
  ASSERT_EQ(page.save_my_goods_json_list.size(), 1);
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
  tap_screen("ConfirmButton");
  EXPECT_EQ(finished_, 2);
  EXPECT_EQ(money(), before + 50) << "paid once";
}

TEST_F(ExchangeTest, TrophyDialogueCancelFinishesWithoutSaving) {
  const int64_t before = money();
  const engine::Array goods_before = player().my_goods_list;
  auto& page = open<TrophyExchangeInterface>(engine::Array(), engine::Array{stack(item(kSword), 1)}, MenuType::TROPHY);
  page.init_trophy_money(30);
  tap_transfer(other_row(0));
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
  auto& shop = open(engine::Array{stack(sword.duplicate(true), 2)}, engine::Array{stack(sword.duplicate(true), 3)},
                    MenuType::EXCHANGE_GOODS);
  tap_transfer(other_row(0));
  EXPECT_EQ(price_text(), "(-" + std::to_string(price) + ")");
  EXPECT_EQ(shop.get_my_money_label().get_text(), "我的斐隆:" + std::to_string(before - price));
  tap_transfer(my_row(1));  // the bought one goes back
  frame();
  EXPECT_EQ(price_text(), "");
  tap_transfer(my_row(0));
  EXPECT_EQ(price_text(), "(+" + std::to_string(price) + ")");
  tap_transfer(other_row(1));  // sold and taken back: merged again, no difference
  frame();
  EXPECT_EQ(price_text(), "");
  ASSERT_EQ(shop.save_my_goods_json_list.size(), 1);
  EXPECT_EQ(shop.save_my_goods_json_list[0].as_dictionary().get("count").as_int(), 2);

  tap_transfer(other_row(0));
  tap_screen("ConfirmButton");
  EXPECT_EQ(money(), before - price);
  ASSERT_EQ(player().my_goods_list.size(), 1);
  EXPECT_EQ(player().my_goods_list[0].as_dictionary().get("count").as_int(), 3) << "joined the equal stack";
  EXPECT_TRUE(shop.is_visible()) << "a shop stays open";
}

TEST_F(ExchangeTest, APurchaseTheMoneyCannotPayIsRefused) {
  const engine::Dictionary sword = item(kSword);
  const int64_t price = WeaponUtils::get_price(sword);
  player().player_data["money"] = price - 1;
  const engine::Array goods_before = player().my_goods_list;
  auto& shop = open(engine::Array(), engine::Array{stack(sword, 1)}, MenuType::EXCHANGE_GOODS);
  tap_transfer(other_row(0));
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

}  // namespace
}  // namespace sandtable
