// The manage page's annex screen over the world: tips, forecasts and the build, upgrade and
// delete flows through its dialog.
#include "game/menu/build_annex_item_interface.h"
#include "game/state/global_player_data.h"
#include "game/world/build_annex.h"
#include "game/world/build_num_icon.h"
#include "game/world/location.h"
#include "game/world/location_utils.h"
#include "menu_castle_fixture.h"

namespace sandtable {
namespace {

namespace Type = BuildConstants::BUILDING_TYPE_ENUM;
namespace Status = BuildConstants::ANNEX_STATUS_ENUM;
using test_support::CastleTest;
// The key of the village's saved data. Map nodes go by another name for the same place,
// "Village0002", so open_at() and village() take that one while the LocationUtils calls take this
// one.
constexpr const char* kVillage = "village_0002";

// The list helpers read the node tree anew on each call and keep nothing. After a confirm, a
// deletion or a new arrival, call them again rather than hold on to an earlier card pointer.
class AnnexScreenTest : public CastleTest {
 protected:
  // Enters the world only when there is none yet. A test may therefore call enter_world(), place
  // finished annexes and then open the screen on that same map, or leave and come back without
  // losing its buildings.
  void open_at(const char* location = "Village0002") {
    if (!world_) enter_world();
    arrive(location);
    open_option("Manage");
  }
  std::vector<BuildAnnexItemInterface*> cards() { return children_of<BuildAnnexItemInterface>(annex(), "BuildAnnexList"); }
  std::vector<BuildHeroItemInterface*> engineers() { return children_of<BuildHeroItemInterface>(annex(), "HeroList"); }
  std::vector<BuildNumIcon*> slot_icons() { return children_of<BuildNumIcon>(annex(), "BuildNumInterface"); }
  // One name can stand on two cards at once, a finished windmill and the windmill type still open
  // to build, so the status is needed to tell them apart. ACTIVE picks the type to build; nullptr
  // means no such card is listed.
  BuildAnnexItemInterface* card_named(const std::string& name, Status::Value status = Status::ACTIVE) {
    for (BuildAnnexItemInterface* card : cards()) {
      if (card->build_name == name && card->build_status == status) return card;
    }
    return nullptr;
  }
  BuildHeroItemInterface* engineer_named(const std::string& name) {
    for (BuildHeroItemInterface* card : engineers()) {
      if (text(*card, "HeroName") == name) return card;
    }
    return nullptr;
  }
  // Picks the annex first and looks the engineer up after that press. The ASSERT macros leave this
  // helper alone, not the calling test, so the checks after a failed choose() still run.
  void choose(const std::string& annex_name, const std::string& engineer, Status::Value status = Status::ACTIVE) {
    BuildAnnexItemInterface* card = card_named(annex_name, status);
    ASSERT_NE(card, nullptr) << annex_name;
    press(*card);
    BuildHeroItemInterface* hero = engineer_named(engineer);
    ASSERT_NE(hero, nullptr) << engineer;
    press(*hero);
  }
  std::string tip() { return text(annex(), "WarnTip"); }
  bool confirm_enabled() {
    auto* button = dynamic_cast<engine::BaseButton*>(annex().get_node("ConfirmButton"));
    return button && !button->is_disabled();
  }
  // Two nodes share the name ConfirmButton: the screen's own opens the dialog, and the one inside
  // DialogBox carries the choice out.
  void confirm() {
    press(annex(), "ConfirmButton");
    press(annex(), "DialogBox/ConfirmButton");
  }
  Location& village() const { return *world_->get_location_node("Village0002"); }
  static engine::Dictionary slot(int64_t index) {
    return LocationUtils::get_annex_position_json(kVillage, index).as_dictionary();
  }
  BuildAnnex* building_on(int64_t index) const {
    for (engine::Node* node : village().get_annex_list_node()->get_children()) {
      auto* building = dynamic_cast<BuildAnnex*>(node);
      // A node queued for deletion can still hang in the list with its old position_index.
      // Skipping it keeps a building that was just replaced or deleted from being returned for its
      // slot.
      if (building && !building->is_queued_for_deletion() && building->position_index == index) return building;
    }
    return nullptr;
  }
  // A finished annex of that star on the next free slot, as the map's clock would leave it.
  void finished_annex(Type::Value type, int64_t star) {
    // Read before building: build_annex() takes the next free slot, and asking afterwards would
    // give the one after it. The village must still have a free slot here.
    const int64_t index = LocationUtils::get_active_annex_position_json(kVillage).get("position_index").as_int();
    village().build_annex(type, star, "");
    building_on(index)->_build_finish();
  }
  // How many more of the type may be built, not how many stand: a farm's count goes from 2 to 1
  // when one is begun and back to 2 when it is deleted.
  static int64_t active_count(Type::Value type) {
    return LocationUtils::get_active_build_json(kVillage).get(type).as_dictionary().get("active_count").as_int();
  }
};

TEST_F(AnnexScreenTest, AFreshVillageOffersBothTypesAndThreeFreeSlots) {
  open_at();
  ASSERT_EQ(cards().size(), 2u);
  EXPECT_EQ(cards()[0]->build_name, "牧场(牛)");
  EXPECT_EQ(cards()[1]->build_name, "风车");
  for (BuildAnnexItemInterface* card : cards()) EXPECT_EQ(text(*card, "BackgroundActive/ActiveNum"), "#2");
  ASSERT_EQ(slot_icons().size(), 3u);
  for (BuildNumIcon* icon : slot_icons()) EXPECT_EQ(icon->get_texture(), engine::load_texture("resource/ws/icon/build_num_active.png"));
  EXPECT_EQ(tip(), "请选择需要建造的附属建筑");
  EXPECT_FALSE(confirm_enabled());
  EXPECT_EQ(text(annex(), "ConfirmButton/Text"), "建造");
  std::vector<std::string> names;
  for (BuildHeroItemInterface* card : engineers()) names.push_back(text(*card, "HeroName"));
  // The iterator arithmetic below needs at least three names. Only the last three are compared,
  // because heroes of the party may be listed ahead of the engineers for hire.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
            (std::vector<std::string>{"普通的工程师", "熟练的工程师", "精英的工程师"}));
  for (BuildHeroItemInterface* card : engineers()) {
    EXPECT_NE(card->hero_uid, InitHeroConstants::PLAYER_HERO_ID) << "the player's own hero never builds";
  }
}

// The screen still opens at such a location; the tip alone explains why both lists are empty.
TEST_F(AnnexScreenTest, ALocationWithoutSlotsSaysSoAndOffersNothing) {
  open_at("Castle0001");
  EXPECT_TRUE(annex().is_visible());
  EXPECT_TRUE(cards().empty());
  EXPECT_TRUE(slot_icons().empty());
  EXPECT_EQ(tip(), "这里无法建造附属建筑");
  EXPECT_FALSE(confirm_enabled());
}

TEST_F(AnnexScreenTest, ABuildIsForecastPaidAndBlocksTheNextUntilItsClockEnds) {
  // Enough for one farm at 3300, with 6700 left for the notice to report.
  player().player_data["money"] = 10000;
  open_at();
  press(*card_named("牧场(牛)"));
  EXPECT_EQ(tip(), "请选择执行英雄");
  press(*engineer_named("普通的工程师"));
  EXPECT_TRUE(confirm_enabled());
  // The tip's node has to survive the forecast, since tip() reads the same node again once the
  // build has begun.
  EXPECT_FALSE(annex().get_node("WarnTip")->is_queued_for_deletion());
  EXPECT_EQ(text(annex(), "SuccessTip/StarTip"), "1-2");
  EXPECT_EQ(text(annex(), "SuccessTip/MoneyTip"), "3300");
  // One weight for each star the tip "1-2" promises.
  EXPECT_EQ(annex().build_forecast.weights.size(), 2u);

  press(annex(), "ConfirmButton");
  EXPECT_EQ(text(annex(), "DialogBox/BuildDialog/DialogTip"), "确定要建造 牧场(牛) 吗?");
  EXPECT_EQ(text(annex(), "DialogBox/BuildDialog/Forecast/StarTip"), "1-2");
  press(annex(), "DialogBox/ConfirmButton");
  EXPECT_EQ(player().get_money(), 10000 - 3300);
  EXPECT_EQ(notices().front(), "消耗 3300 斐隆, 剩余 6700");
  EXPECT_EQ(slot(0).get("build_status").as_int(), Status::BUILDING);
  const int64_t star = slot(0).get("star").as_int();
  // Both stars of the forecast are accepted, so the test does not depend on which one the build
  // gets.
  EXPECT_TRUE(star == 1 || star == 2) << star;
  EXPECT_EQ(active_count(Type::CATTLE_FARM_0001), 1);

  EXPECT_EQ(tip(), "有建造任务在进行, 人力不足");
  // The farm under construction comes first, followed by the two types, of which the farm now has
  // one left.
  ASSERT_EQ(cards().size(), 3u);
  EXPECT_EQ(cards()[0]->build_status, Status::BUILDING);
  EXPECT_EQ(text(*cards()[1], "BackgroundActive/ActiveNum"), "#1");
  EXPECT_EQ(slot_icons()[0]->get_texture(), engine::load_texture("resource/ws/icon/build_num_used.png"));
  // Another type, the best engineer and two free slots do not help: it is the running build that
  // blocks the next one.
  choose("风车", "精英的工程师");
  EXPECT_EQ(tip(), "有建造任务在进行, 人力不足");
  EXPECT_FALSE(confirm_enabled());

  // World time stands while the menu is open, so the visit must end before the build's clock can
  // run.
  press(castle(), "Leave");
  run_world_time(BuildAnnex::BUILD_SECONDS + 0.5);
  EXPECT_EQ(slot(0).get("build_status").as_int(), Status::FINISH);
  open_at();
  EXPECT_EQ(tip(), "请选择需要建造的附属建筑");
  ASSERT_EQ(cards().size(), 3u);
  EXPECT_EQ(cards()[0]->build_status, Status::FINISH) << "annexes come before the types left to build";
  EXPECT_EQ(cards()[1]->build_status, Status::ACTIVE);
}

TEST_F(AnnexScreenTest, ABuildAboveTheMoneyIsRefusedAndBuildsNothing) {
  // The choice below costs 3300, so the player is 300 short.
  player().player_data["money"] = 3000;
  open_at();
  choose("牧场(牛)", "普通的工程师");
  confirm();
  EXPECT_EQ(notices().front(), "斐隆不足, 需要 3300, 剩余 3000");
  EXPECT_EQ(player().get_money(), 3000);
  EXPECT_EQ(LocationUtils::get_builded_annex_count(kVillage), 0);
  // The refused dialog must remain in the tree for a later attempt.
  EXPECT_FALSE(annex().get_node("DialogBox")->is_queued_for_deletion());
}

// A star 2 windmill goes to star 3, which asks for engineering 6: the first engineer falls short
// and the second meets it. Unlike a new build, the forecast names a single star.
TEST_F(AnnexScreenTest, UpgradingAFinishedAnnexNeedsTheNextStarsEngineeringAndKeepsItsFacing) {
  enter_world();
  finished_annex(Type::WINDMILL_0001, 2);
  // Kept by value and compared with a fresh building_on(0) after the upgrade, so the check holds
  // whether or not the node is replaced.
  const auto facing = building_on(0)->orientation;
  open_at();
  choose("风车", "普通的工程师", Status::FINISH);
  EXPECT_EQ(tip(), "请选择执行英雄, 至少需要 工程:6");
  EXPECT_FALSE(confirm_enabled());
  EXPECT_EQ(text(annex(), "ConfirmButton/Text"), "升级");
  press(*engineer_named("熟练的工程师"));
  EXPECT_TRUE(confirm_enabled());
  EXPECT_EQ(text(annex(), "SuccessUpgradeTip/StarTip"), "3");
  EXPECT_EQ(text(annex(), "SuccessUpgradeTip/MoneyTip"), "1300");
  const int64_t money = player().get_money();
  confirm();
  EXPECT_EQ(player().get_money(), money - 1300);
  EXPECT_EQ(slot(0).get("build_status").as_int(), Status::BUILDING);
  EXPECT_EQ(slot(0).get("star").as_int(), 3);
  EXPECT_EQ(slot(0).get("progress_percent").as_int(), 0);
  ASSERT_NE(building_on(0), nullptr);
  EXPECT_EQ(building_on(0)->orientation, facing);
  // Finishing the first windmill already took the count from 2 to 1, and the upgrade leaves it
  // there.
  EXPECT_EQ(active_count(Type::WINDMILL_0001), 1) << "an upgrade takes no count";
}

TEST_F(AnnexScreenTest, AFiveStarAnnexCannotBeUpgradedWhoeverBuilds) {
  enter_world();
  finished_annex(Type::CATTLE_FARM_0001, 5);
  open_at();
  press(*card_named("牧场(牛)", Status::FINISH));
  EXPECT_EQ(tip(), "建筑已达到最高等级, 无法升级");
  // Tried with the first and the last of the engineers for hire, so that neither the tip about
  // missing engineering nor a strong engineer gets past the star limit.
  for (const char* engineer : {"普通的工程师", "精英的工程师"}) {
    press(*engineer_named(engineer));
    EXPECT_EQ(tip(), "建筑已达到最高等级, 无法升级") << engineer;
    EXPECT_FALSE(confirm_enabled());
  }
}

// Two farms and a windmill fill the three slots. The farm card is gone because its type is used
// up, while the windmill has one left and is still listed, then refused for want of a slot.
// Upgrading the standing windmill needs no new slot.
TEST_F(AnnexScreenTest, AFullVillageRefusesNewTypesButUpgradesAndNoThirdFarmIsOffered) {
  enter_world();
  finished_annex(Type::CATTLE_FARM_0001, 1);
  finished_annex(Type::CATTLE_FARM_0001, 1);
  finished_annex(Type::WINDMILL_0001, 1);
  open_at();
  EXPECT_EQ(card_named("牧场(牛)"), nullptr) << "two farms used up the type";
  choose("风车", "熟练的工程师");
  EXPECT_EQ(tip(), "已达到附属建筑数量上线");
  choose("风车", "熟练的工程师", Status::FINISH);
  EXPECT_TRUE(confirm_enabled()) << "a finished annex still upgrades";
}

TEST_F(AnnexScreenTest, AHerosBuildMakesHimBusyAndDeletingItFreesHimAndTheCount) {
  player().player_data["money"] = 10000;
  const engine::String uid = add_party_hero(4);
  open_at();
  choose("牧场(牛)", "工匠4");
  EXPECT_EQ(text(annex(), "SuccessTip/StarTip"), "1-2");
  EXPECT_EQ(annex().build_forecast.weights.back().weight, 89);
  confirm();
  EXPECT_EQ(engineer_named("工匠4"), nullptr) << "a busy hero is not offered";
  // Fetches the hero list again at each call, so it sees the status as it is now; -1 means the uid
  // is not in the list.
  const auto status_of = [&uid] {
    for (const engine::Variant& entry : GlobalDataUtils::list_hero_json()) {
      if (entry.as_dictionary().get("hero_uid").as_string() == uid) return entry.as_dictionary().get("hero_action_status").as_int();
    }
    return int64_t{-1};
  };
  EXPECT_EQ(status_of(), UnitConstant::HERO_ACTION_STATUS_ENUM::BUSY);

  // Card 0 is the farm still under construction, since no world time has passed. It is selected
  // first, and then its own delete button is pressed.
  press(*cards()[0]);
  press(*cards()[0], "DeleteButton");
  EXPECT_EQ(text(annex(), "DialogBox/DeleteDialog/DialogTip").find("牧场(牛)") != std::string::npos, true);
  press(annex(), "DialogBox/ConfirmButton");
  EXPECT_EQ(status_of(), UnitConstant::HERO_ACTION_STATUS_ENUM::FREE);
  EXPECT_EQ(active_count(Type::CATTLE_FARM_0001), 2);
  // The default covers a freed slot that no longer has a build_status entry, which counts as
  // ACTIVE.
  EXPECT_EQ(slot(0).get("build_status", Status::ACTIVE).as_int(), Status::ACTIVE);
  EXPECT_EQ(slot_icons()[0]->get_texture(), engine::load_texture("resource/ws/icon/build_num_active.png"));
  EXPECT_NE(engineer_named("工匠4"), nullptr);
  // The hero's build took 3000. The balance stays at 7000, so deleting neither charges nor pays
  // the price back.
  EXPECT_EQ(player().get_money(), 10000 - 3000) << "a deletion costs nothing";
}

}  // namespace
}  // namespace sandtable
