// The annex forecast and the annex and engineer cards.
#include <map>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/menu/annex_forecast.h"
#include "game/menu/build_annex_item_interface.h"
#include "game/menu/build_hero_item_interface.h"
#include "game/unit/unit_config.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

namespace Type = BuildConstants::BUILDING_TYPE_ENUM;
namespace Status = BuildConstants::ANNEX_STATUS_ENUM;
using AnnexForecast::Engineer;
using test_support::MenuTest;

// Drops the star numbers and keeps the order, so a comparison with a plain list checks both the
// count and the sequence of weights.
std::vector<int64_t> weights_of(const AnnexForecast::Build& build) {
  std::vector<int64_t> weights;
  for (const AnnexForecast::StarWeight& entry : build.weights) weights.push_back(entry.weight);
  return weights;
}

// A hired engineer's charge is added to the base price: 10 percent on a farm of 3000 gives 3300,
// and 60 percent on a windmill of 5000 gives 8000. Trade lowers it instead, 15 halving 3000 to
// 1500, and the last row shows that the price stops at 0.
TEST(AnnexForecastTest, StarsPricesAndOddsFollowTheEngineer) {
  struct Case {
    const char* name;
    Engineer engineer;
    Type::Value type;
    int64_t star_min, star_max, price;
    std::vector<int64_t> weights;
  };
  // The rows also pin the star limits. Skill 0 still gives one star, and skill 20 gives no more
  // than skill 15, five stars. Weights are relative: with 100 and 85 the second star comes up in
  // 85 of 185 draws, while a lone 25 is certain.
  const Case cases[] = {
      {"hired 3, farm", {3, 0, 0, 10}, Type::CATTLE_FARM_0001, 1, 2, 3300, {100, 85}},
      {"hired 6, farm", {6, 0, 0, 30}, Type::CATTLE_FARM_0001, 2, 3, 3900, {85, 70}},
      {"hired 9, farm", {9, 0, 0, 60}, Type::CATTLE_FARM_0001, 3, 4, 4800, {70, 55}},
      {"hired 3, windmill", {3, 0, 0, 10}, Type::WINDMILL_0001, 1, 2, 5500, {100, 85}},
      {"hired 6, windmill", {6, 0, 0, 30}, Type::WINDMILL_0001, 2, 3, 6500, {85, 70}},
      {"hired 9, windmill", {9, 0, 0, 60}, Type::WINDMILL_0001, 3, 4, 8000, {70, 55}},
      {"hero 4", {4, 0, 0, 0}, Type::CATTLE_FARM_0001, 1, 2, 3000, {100, 89}},
      {"hero 5", {5, 0, 0, 0}, Type::CATTLE_FARM_0001, 1, 2, 3000, {100, 93}},
      {"hero 15", {15, 0, 0, 0}, Type::CATTLE_FARM_0001, 5, 5, 3000, {25}},
      {"hero 20", {20, 0, 0, 0}, Type::CATTLE_FARM_0001, 5, 5, 3000, {25}},
      {"hero 0", {0, 0, 0, 0}, Type::CATTLE_FARM_0001, 1, 1, 3000, {100}},
      {"trade 15", {0, 15, 0, 0}, Type::CATTLE_FARM_0001, 1, 1, 1500, {100}},
      {"trade far above the top", {0, 60, 200, 0}, Type::CATTLE_FARM_0001, 1, 1, 0, {100}},
  };
  for (const Case& c : cases) {
    const AnnexForecast::Build build = AnnexForecast::forecast_build(c.type, c.engineer);
    EXPECT_EQ(build.star_min, c.star_min) << c.name;
    EXPECT_EQ(build.star_max, c.star_max) << c.name;
    EXPECT_EQ(build.price, c.price) << c.name;
    EXPECT_EQ(weights_of(build), c.weights) << c.name;
  }
}

TEST(AnnexForecastTest, EachStarIsDrawnAsOftenAsItsWeight) {
  const AnnexForecast::Build build = AnnexForecast::forecast_build(Type::CATTLE_FARM_0001, {3, 0, 0, 10});
  // The loop below relies on this total, so the test stops if it differs.
  ASSERT_EQ(AnnexForecast::total_weight(build.weights), 185);
  std::map<int64_t, int> drawn;
  // Feeds in each roll from 0 to 184 exactly once instead of random numbers, so the counts must
  // equal the weights exactly. A star first seen starts at 0 in the map.
  for (int64_t roll = 0; roll < 185; ++roll) ++drawn[AnnexForecast::draw_star(build.weights, roll)];
  EXPECT_EQ(drawn, (std::map<int64_t, int>{{1, 100}, {2, 85}}));
}

TEST(AnnexForecastTest, AnUpgradeCostsAFifthOfTheBasePriceChargedAsABuild) {
  struct Case {
    Engineer engineer;
    Type::Value type;
    int64_t price;
  };
  // A fifth of the windmill's 5000 is 1000, which a 30 percent charge raises to 1300 and trade 15
  // halves to 500. The farm's 3000 gives 600 with neither.
  const Case cases[] = {
      {{6, 0, 0, 30}, Type::WINDMILL_0001, 1300},
      {{0, 0, 0, 0}, Type::CATTLE_FARM_0001, 600},
      {{0, 15, 0, 0}, Type::WINDMILL_0001, 500},
  };
  for (const Case& c : cases) EXPECT_EQ(AnnexForecast::upgrade_price(c.type, c.engineer), c.price) << c.price;
  // Matches the table above: skill 5 reaches two stars at best, skill 6 reaches three.
  EXPECT_EQ(AnnexForecast::skill_needed_for(3), 6);
  // A range with equal ends is shown as a single number.
  EXPECT_EQ(AnnexForecast::star_text(1, 2), "1-2");
  EXPECT_EQ(AnnexForecast::star_text(5, 5), "5");
}

class AnnexCardTest : public MenuTest {
 protected:
  template <typename T>
  static T& child(engine::Node& card, const char* path) {
    auto* node = dynamic_cast<T*>(card.get_node(path));
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  static std::string text(engine::Node& card, const char* path) { return child<engine::Label>(card, path).get_text(); }
  static bool shown(engine::Node& card, const char* path) { return child<engine::CanvasItem>(card, path).is_visible(); }
};

TEST_F(AnnexCardTest, AnAvailableTypeShowsItsRangesPriceAndCountAndNoDeleteButton) {
  auto* card = add<BuildAnnexItemInterface>();
  // No star or position is given, as the type is only on offer and not yet built; the card then
  // reports -1 for both.
  card->init_data({{"build_type", static_cast<int64_t>(Type::CATTLE_FARM_0001)},
                   {"active_count", 2},
                   {"build_status", static_cast<int64_t>(Status::ACTIVE)}});
  EXPECT_EQ(text(*card, "Name"), "牧场(牛)");
  // The lines are popular support, prosperity, cattle yield and base cattle yield, each as a range
  // because the stars are not known yet.
  EXPECT_EQ(text(*card, "Attribute"), "民心:3~8%\n繁荣度:3~8%\n产量(牛):4~15%\n产量基础值(牛):90~200");
  EXPECT_EQ(text(*card, "BackgroundActive/Price"), "3000");
  EXPECT_EQ(text(*card, "BackgroundActive/ActiveNum"), "#2");
  EXPECT_TRUE(shown(*card, "BackgroundActive"));
  EXPECT_FALSE(shown(*card, "BackgroundBuilding"));
  EXPECT_FALSE(shown(*card, "BackgroundFinish"));
  EXPECT_EQ(card->position_index, -1);
  EXPECT_EQ(card->star, -1);
  card->select();
  EXPECT_TRUE(shown(*card, "SelectedEffect"));
  // Selecting alone does not bring up the button: a type on offer has nothing to delete.
  EXPECT_FALSE(shown(*card, "DeleteButton"));
  // The card asks for as much room as its background takes, so a container can lay it out at full
  // size.
  EXPECT_EQ(card->get_custom_minimum_size(), child<engine::Control>(*card, "BackgroundActive").get_size());
}

TEST_F(AnnexCardTest, AFinishedAnnexShowsItsStarsValuesAndADeleteButtonOnceSelected) {
  auto* card = add<BuildAnnexItemInterface>();
  card->init_data({{"build_type", static_cast<int64_t>(Type::WINDMILL_0001)},
                   {"build_status", static_cast<int64_t>(Status::FINISH)},
                   {"star", 3},
                   {"position_index", 1},
                   {"progress_percent", 100}});
  // With the stars known, each line holds one value in place of a range.
  EXPECT_EQ(text(*card, "Attribute"), "民心:10%\n繁荣度:3.5%\n产量(粮食):8%");
  const auto& sprite = child<engine::Sprite>(*card, "BuildSprite");
  // Dividing the frame by the number of columns gives the row, counted from 0, so three stars mean
  // row 2. The column is left open.
  EXPECT_EQ(sprite.get_frame() / sprite.get_hframes(), 2) << "the third row";
  EXPECT_EQ(child<engine::HBoxContainer>(*card, "BackgroundFinish/StarList").get_child_count(), 3);
  EXPECT_TRUE(shown(*card, "BackgroundFinish"));
  EXPECT_FALSE(shown(*card, "BackgroundActive"));
  EXPECT_FALSE(shown(*card, "DeleteButton"));
  card->select();
  EXPECT_TRUE(shown(*card, "DeleteButton"));
  // Starts at -1, which is no position, so a signal that never arrives cannot pass for position 1.
  int64_t deleted = -1;
  card->delete_build_sign.connect(*card, [&deleted](int64_t index) { deleted = index; });
  // Taps go by position on the screen, so the controls must be laid out after the button appears
  // and before it is tapped.
  layout();
  ASSERT_TRUE(try_tap_on(child<engine::Control>(*card, "DeleteButton")));
  // The signal carries the annex's position_index from the data above, not its type.
  EXPECT_EQ(deleted, 1);
  card->select_cancel();
  EXPECT_FALSE(shown(*card, "DeleteButton"));
}

TEST_F(AnnexCardTest, ABuildingAnnexShowsItsProgress) {
  auto* card = add<BuildAnnexItemInterface>();
  card->init_data({{"build_type", static_cast<int64_t>(Type::CATTLE_FARM_0001)},
                   {"build_status", static_cast<int64_t>(Status::BUILDING)},
                   {"star", 2},
                   {"position_index", 0},
                   {"progress_percent", 40}});
  EXPECT_EQ(text(*card, "BackgroundBuilding/Building"), "40%");
  EXPECT_TRUE(shown(*card, "BackgroundBuilding"));
  // The values for two stars lie within the ranges shown for the same type on offer: 4 in 3 to 8,
  // 6 in 4 to 15 and 110 in 90 to 200.
  EXPECT_EQ(text(*card, "Attribute"), "民心:4%\n繁荣度:4%\n产量(牛):6%\n产量基础值(牛):110");
}

TEST_F(AnnexCardTest, HiredEngineersShowTheirChargeAndHeroesTheirTradeAndIntellect) {
  auto* hired = add<BuildHeroItemInterface>();
  hired->init_data_extra_hero(UnitConfig::BUILD_EXTRA_SKILLED_HERO_JSON());
  EXPECT_EQ(text(*hired, "HeroName"), "熟练的工程师");
  // Each attribute line ends with a line break, the last one too, so the expected text must keep
  // it.
  EXPECT_EQ(text(*hired, "Attribute"), "工程:6\n额外收费:30%\n");
  EXPECT_TRUE(hired->is_extra_hero);
  EXPECT_TRUE(shown(*hired, "ExtraHeroAvatar"));
  EXPECT_FALSE(shown(*hired, "Avatar02"));

  engine::Dictionary hero = player_hero();
  // The card below is handed only the uid and has to look the skills up, so these edits must reach
  // the stored hero before init_data runs.
  hero["skill_engineer"] = 7;
  hero["skill_trade"] = 4;
  auto* own = add<BuildHeroItemInterface>();
  own->init_data({{"hero_uid", hero.get("hero_uid")}});
  // Intellect is read back from the card, so the test checks how it is shown without fixing its
  // value.
  EXPECT_EQ(text(*own, "Attribute"), "工程:7\n交易:4\n智力:" + std::to_string(own->base_intellect) + "\n");
  EXPECT_EQ(own->hero_uid, hero.get("hero_uid").as_string());
  EXPECT_FALSE(own->is_extra_hero);
  EXPECT_TRUE(shown(*own, "Avatar02"));
  EXPECT_FALSE(shown(*own, "ExtraHeroAvatar"));
}

TEST_F(AnnexCardTest, PressingACardNamesIt) {
  auto* card = add<BuildAnnexItemInterface>();
  // Placed 120 lower, so that a tap on one card does not land on the other.
  auto* engineer = add<BuildHeroItemInterface>({0, 120});
  card->init_data({{"build_type", static_cast<int64_t>(Type::CATTLE_FARM_0001)}, {"active_count", 1}});
  engineer->init_data_extra_hero(UnitConfig::BUILD_EXTRA_HERO_JSON());
  BuildAnnexItemInterface* chosen_card = nullptr;
  BuildHeroItemInterface* chosen_engineer = nullptr;
  // The signal hands over the card itself, so a listener can tell which of several was pressed;
  // the pointers start as null to show a signal that never came.
  card->selected_build_item_sign.connect(*card, [&](BuildAnnexItemInterface* node) { chosen_card = node; });
  engineer->selected_hero_item_sign.connect(*engineer, [&](BuildHeroItemInterface* node) { chosen_engineer = node; });
  layout();
  ASSERT_TRUE(try_tap_on(*card));
  ASSERT_TRUE(try_tap_on(*engineer));
  EXPECT_EQ(chosen_card, card);
  EXPECT_EQ(chosen_engineer, engineer);
}

}  // namespace
}  // namespace sandtable
