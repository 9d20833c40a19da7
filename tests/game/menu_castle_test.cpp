// The castle menu over the world: its pages, recruitment and leaving.
#include "engine/animation/animation_player.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_panels.h"
#include "game/state/global_player_data.h"
#include "menu_castle_fixture.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

namespace Detail = WSConstant::DETAIL_MENU_TYPE_ENUM;
using test_support::CastleTest;

// Recruitment keeps two lists: WaitList holds the recruits on offer and DoneList those chosen.
// Pressing a card moves it to the other list, so an index into offered() or chosen() means another
// card after each press.
class CastlePagesTest : public CastleTest {
 protected:
  std::vector<ConscriptionUnitInterface*> offered() { return children_of<ConscriptionUnitInterface>(recruitment(), "WaitList"); }
  std::vector<ConscriptionUnitInterface*> chosen() { return children_of<ConscriptionUnitInterface>(recruitment(), "DoneList"); }
  std::vector<std::string> offered_kinds() {
    std::vector<std::string> kinds;
    for (ConscriptionUnitInterface* card : offered()) kinds.push_back(card->json.get("soldier_uid").as_string());
    return kinds;
  }
  // The path "." names the option list itself, whose direct children are the options.
  std::vector<Detail::Value> options() {
    std::vector<Detail::Value> found;
    for (auto* option : children_of<LocationOptionSpecialInterface>(*page().get_option_list(), ".")) {
      found.push_back(option->get_option());
    }
    return found;
  }
  // Hires everyone in DoneList at once; with nobody chosen it just closes the page.
  void hire() { press(recruitment(), "ConfirmButton"); }
};

TEST_F(CastlePagesTest, TheTownOffersRecruitmentAndTheManagePageAnnexes) {
  enter_world();
  arrive("Village0002");
  EXPECT_EQ(castle().get_animation_player()->get_current_animation(), "show");
  EXPECT_EQ(castle().get_animation_player()->get_speed_scale(), CastleMenu::SHOW_SPEED);
  press(castle(), "Town");
  EXPECT_EQ(options(), std::vector<Detail::Value>{Detail::RECRUIT_SOLDIER});
  // Choosing a page fills the option list but opens no screen; that takes a press on the option.
  EXPECT_FALSE(recruitment().is_visible());
  press(castle(), "Manage");
  EXPECT_EQ(options(), std::vector<Detail::Value>{Detail::BUILD_ANNEX});
  press(*page().get_option_list(), "LocationOptionSpecialInterface/LocationOptionSpecialButton");
  EXPECT_TRUE(annex().is_visible());
  // Asks about the whole chain of parents, so a mark that is switched on under a hidden node would
  // not pass.
  EXPECT_TRUE(dynamic_cast<engine::CanvasItem*>(page().get_option_list()->get_node("LocationOptionSpecialInterface/SelectedTexture"))->is_visible_in_tree());

  press(castle(), "Town");
  EXPECT_FALSE(annex().is_visible()) << "switching pages closes the annex screen";
  EXPECT_FALSE(recruitment().is_visible());
  EXPECT_EQ(options(), std::vector<Detail::Value>{Detail::RECRUIT_SOLDIER});
  EXPECT_TRUE(castle().is_visible());
  // Changing pages is still part of the visit, so world time must not start again.
  EXPECT_TRUE(tree_.is_paused());
}

// The offer at a new arrival is four cards, two of one kind followed by two of another. The test
// sends the first one to the chosen list and back, following the cost from 0 to its price and to 0
// again.
TEST_F(CastlePagesTest, TheFirstOfferIsTwoOfEachKindAndAChoiceRaisesTheCost) {
  enter_world();
  arrive("Castle0001");
  open_option("Town");
  EXPECT_EQ(offered_kinds(), (std::vector<std::string>{"soldier_0001", "soldier_0001", "soldier_0003", "soldier_0003"}));
  EXPECT_EQ(text(recruitment(), "Cost"), "0");
  EXPECT_EQ(text(recruitment(), "Balance"), std::to_string(player().get_money()));

  ConscriptionUnitInterface* first = offered()[0];
  const int64_t price = first->get_money_spend();
  // A price of zero would let the cost checks below pass without the cost ever changing.
  ASSERT_GT(price, 0);
  EXPECT_EQ(text(*first, "MoneyIcon/Label"), std::to_string(price));
  // Taken before the press, since the card may not outlive its move to the other list.
  const engine::Dictionary record = first->json;
  press(*first);
  ASSERT_EQ(chosen().size(), 1u);
  EXPECT_TRUE(chosen()[0]->json.same_as(record));
  EXPECT_EQ(offered().size(), 3u);
  EXPECT_EQ(text(recruitment(), "Cost"), std::to_string(price));

  press(*chosen()[0]);
  EXPECT_TRUE(chosen().empty());
  EXPECT_EQ(text(recruitment(), "Cost"), "0");
  ASSERT_EQ(offered().size(), 4u);
  // It was first before and is now last of four, so coming back does not restore its old place.
  EXPECT_TRUE(offered().back()->json.same_as(record)) << "a given-back recruit goes to the end";
}

TEST_F(CastlePagesTest, HiringPaysAndLeavesTheRestOnOfferForTheVisit) {
  // Plenty for all four recruits, so that no hire here is refused for money.
  player().player_data["money"] = 100000;
  enter_world();
  arrive("Village0002");
  open_option("Town");
  // The later checks count from here, so recruits already idle at the start do not matter.
  const int64_t idle_before = player().idle_team_data.size();
  hire();
  EXPECT_FALSE(recruitment().is_visible()) << "hiring nobody closes the page";
  EXPECT_EQ(player().idle_team_data.size(), idle_before);

  press(*page().get_option_list(), "LocationOptionSpecialInterface/LocationOptionSpecialButton");
  // A deep copy, so the comparison after hiring is with the look as it was on the card, even if
  // the record is changed on the way.
  const engine::Dictionary hair = offered()[0]->json.get("hair").as_dictionary().duplicate(true);
  ASSERT_FALSE(hair.is_empty()) << "the card gave the recruit a look";
  press(*offered()[0]);
  // The list has moved up after the first press, so index 0 is now the second soldier_0001. Both
  // recruits of that kind are chosen and the two soldier_0003 stay.
  press(*offered()[0]);
  // Cost and money are read before hiring, which pays the sum and closes the page.
  const int64_t cost = recruitment().get_cost();
  const int64_t money = player().get_money();
  hire();
  EXPECT_FALSE(recruitment().is_visible());
  ASSERT_EQ(player().idle_team_data.size(), idle_before + 2);
  EXPECT_EQ(player().get_money(), money - cost);
  EXPECT_EQ(notices().front(), "消耗 " + std::to_string(cost) + " 斐隆, 剩余 " + std::to_string(money - cost));
  // New recruits are appended, so the old size is the index of the first one hired.
  const engine::Dictionary hired = player().idle_team_data[idle_before].as_dictionary();
  EXPECT_EQ(hired.get("soldier_uid").as_string(), "soldier_0001");
  EXPECT_EQ(hired.get("hair").as_dictionary(), hair) << "a hired recruit keeps its card's look";

  press(*page().get_option_list(), "LocationOptionSpecialInterface/LocationOptionSpecialButton");
  // Reopening within the visit shows what was left over and no replacements; once these two are
  // hired as well, the offer stays empty.
  EXPECT_EQ(offered_kinds(), (std::vector<std::string>{"soldier_0003", "soldier_0003"}));
  press(*offered()[0]);
  press(*offered()[0]);
  hire();
  press(*page().get_option_list(), "LocationOptionSpecialInterface/LocationOptionSpecialButton");
  EXPECT_TRUE(offered().empty());
  EXPECT_EQ(player().idle_team_data.size(), idle_before + 4);
}

TEST_F(CastlePagesTest, HiringAboveTheMoneyIsRefusedAndTakesNothing) {
  enter_world();
  arrive("Village0002");
  open_option("Town");
  press(*offered()[0]);
  const int64_t cost = recruitment().get_cost();
  // One below the cost, the nearest amount that must be refused. It is set after the choice
  // because the cost is known only then.
  player().player_data["money"] = cost - 1;
  const int64_t idle_before = player().idle_team_data.size();
  hire();
  // The refusal keeps the page open and the recruit chosen, so the player can change the choice.
  EXPECT_TRUE(recruitment().is_visible());
  EXPECT_EQ(chosen().size(), 1u);
  EXPECT_EQ(player().idle_team_data.size(), idle_before);
  EXPECT_EQ(player().get_money(), cost - 1);
  EXPECT_EQ(notices().front(), "斐隆不足, 需要 " + std::to_string(cost) + ", 剩余 " + std::to_string(cost - 1));
}

TEST_F(CastlePagesTest, RecruitsChosenButNotHiredGoBackToTheOffer) {
  struct Case {
    const char* name;
    // Receives the running test as an argument, which lets the lambdas in the table press buttons
    // without capturing anything.
    std::function<void(CastlePagesTest&)> close;
  };
  const Case cases[] = {
      {"switching to the manage page", [](CastlePagesTest& t) { t.press(t.castle(), "Manage"); }},
      {"leaving the location", [](CastlePagesTest& t) { t.press(t.castle(), "Leave"); }},
  };
  for (const Case& c : cases) {
    // A new world for each case brings back the full offer of four.
    enter_world();
    arrive("Village0002");
    open_option("Town");
    // The second card, not the last, is chosen. Finding it at the end later therefore shows that
    // it left the offer and was put back.
    const engine::Dictionary record = offered()[1]->json;
    press(*offered()[1]);
    c.close(*this);
    // Arriving again is needed in both cases, though the first never left: it shows that the
    // recruit returned to the location's offer and not merely to the old page.
    arrive("Village0002");
    open_option("Town");
    ASSERT_EQ(offered().size(), 4u) << c.name;
    EXPECT_TRUE(offered().back()->json.same_as(record)) << c.name;
    EXPECT_TRUE(chosen().empty()) << c.name;
    press(castle(), "Leave");
  }
}

// World time stands at every arrival, so no healing tick refreshes the bar: each payment does.
TEST_F(CastlePagesTest, TheBarShowsTheMoneyLeftAfterEveryPayment) {
  enum class Pay { SHOP, HIRING };
  for (const Pay pay : {Pay::SHOP, Pay::HIRING}) {
    // The trace shows 0 for the shop and 1 for hiring.
    SCOPED_TRACE(static_cast<int>(pay));
    player().player_data["money"] = 100000;
    enter_world();
    // Reads world_ when called, so it follows the world entered in this round of the loop.
    const auto bar_money = [this] { return text(*world_->get_bottom_mid_button_list(), "Info/Money"); };
    const int64_t money = player().get_money();
    // The bar has to be right before the payment, or a match afterwards would prove little.
    ASSERT_EQ(bar_money(), std::to_string(money));
    arrive("Castle0001");
    if (pay == Pay::SHOP) {
      press(castle(), "WeaponShop");
      auto& shop = test_support::screen<GoodsExchangeInterface>(world_->get_goods_exchange_interface());
      press(*shop.get_other_goods()->get_rows().at(0), "TransferButton");
      press(shop, "ConfirmButton");
      press(shop, "CloseButton");
    } else {
      open_option("Town");
      press(*offered()[0]);
      hire();
    }
    // Makes sure something was really paid; with the money unchanged, a bar that was never
    // refreshed would pass the next check.
    ASSERT_LT(player().get_money(), money);
    EXPECT_EQ(bar_money(), std::to_string(player().get_money()));
    press(castle(), "Leave");
  }
}

TEST_F(CastlePagesTest, LeavingClosesThePageHidesTheMenuAndTheWorldRuns) {
  enter_world();
  arrive("Village0002");
  open_option("Town");
  // Pressed while recruitment is open, so a shop opening or the page closing would show.
  press(castle(), "SundriesShop");
  EXPECT_TRUE(recruitment().is_visible()) << "the general store does nothing";
  press(castle(), "Leave");
  EXPECT_FALSE(recruitment().is_visible());
  EXPECT_FALSE(page().is_visible());
  EXPECT_FALSE(castle().is_visible());
  EXPECT_FALSE(tree_.is_paused());
}

TEST_F(CastlePagesTest, TheShopButtonsStillOpenTheCastlesShops) {
  enter_world();
  arrive("Village0002");
  for (const auto& [button, shop] : {std::pair{"WeaponShop", "weapon_shop"}, std::pair{"ArmourShop", "armour_shop"},
                                     std::pair{"HorseShop", "horse_shop"}}) {
    press(castle(), button);
    EXPECT_TRUE(world_->get_goods_exchange_interface()->is_visible()) << button;
    EXPECT_EQ(test_support::screen<GoodsExchangeInterface>(world_->get_goods_exchange_interface()).shop_name, shop);
    // Each shop is closed and the selection cleared before the next button, so that a shop left
    // open cannot pass for the following one.
    test_support::screen<GoodsExchangeInterface>(world_->get_goods_exchange_interface()).hide_menu();
    world_->clear_selected_castle_interface();
  }
}

TEST_F(CastlePagesTest, AGameStartingOnTheWorldMapFreesEveryHero) {
  add_party_hero(4);
  add_party_hero(5);
  // Moves the hero with engineering 5 out of the party, so that both the party and the idle list
  // hold a hero to be freed.
  player().idle_team_data.append(player().team_data.pop_back());
  const int64_t count = GlobalDataUtils::list_hero_json().size();
  // Marks them busy before the world exists; entering it is the step under test.
  for (const engine::Variant& entry : GlobalDataUtils::list_hero_json()) {
    engine::Dictionary item = entry.as_dictionary();
    item["hero_action_status"] = static_cast<int64_t>(UnitConstant::HERO_ACTION_STATUS_ENUM::BUSY);
  }
  enter_world();
  const engine::Array heroes = GlobalDataUtils::list_hero_json();
  // A hero lost on the way would otherwise go unnoticed, as the loop below checks just those still
  // listed.
  ASSERT_EQ(heroes.size(), count);
  EXPECT_EQ(player().idle_team_data.back().as_dictionary().get("hero_action_status").as_int(),
            UnitConstant::HERO_ACTION_STATUS_ENUM::FREE) << "idle heroes too";
  for (const engine::Variant& entry : heroes) {
    EXPECT_EQ(entry.as_dictionary().get("hero_action_status").as_int(), UnitConstant::HERO_ACTION_STATUS_ENUM::FREE);
  }
}

}  // namespace
}  // namespace sandtable
