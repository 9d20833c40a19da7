/*
 * Builds, deletes and upgrades annexes in one village and checks that two sides stay in step: the
 * slot records reached through LocationUtils and the BuildAnnex nodes in the scene. A build takes
 * the lowest free slot and one of the count left for its type, then progresses with world time
 * until it finishes. The last case needs no world and checks the attribute ranges and upgrade
 * prices.
 */
#include <gtest/gtest.h>

#include "game/state/global_data_utils.h"
#include "game/world/build_annex.h"
#include "game/world/build_utils.h"
#include "game/world/location.h"
#include "game/world/location_utils.h"
#include "world_fixture.h"

namespace sandtable {
namespace {

namespace Type = BuildConstants::BUILDING_TYPE_ENUM;
namespace Annex = BuildConstants::ANNEX_STATUS_ENUM;
namespace Attr = BuildConstants::BUILD_ATTRIBUTE_NAME_ENUM;
// The village's key in the data records; its node is called Village0002. ThreeAnnexesAtMost
// asserts that the two belong together.
constexpr const char* kName = "village_0002";

class WorldAnnexTest : public test_support::WorldTest {
 protected:
  // Looked up per call rather than stored: AnnexesAfterANewGame resets the tree, which would leave
  // a stored reference dangling.
  Location& village() const { return *world_->get_location_node("Village0002"); }

  engine::String hero_uid() const {
    return player_team().team_data[0].as_dictionary().get("hero_uid").as_string();
  }

  static int64_t active_count(int64_t type) {
    // How many more of this type can still be built: two cattle farms at the start, one fewer
    // after each build.
    return LocationUtils::get_active_build_json(kName).get(type).as_dictionary().get("active_count").as_int();
  }

  static engine::Dictionary slot(int64_t index) {
    return LocationUtils::get_annex_position_json(kName, index).as_dictionary();
  }

  std::vector<const BuildAnnex*> buildings() const {
    std::vector<const BuildAnnex*> found;
    for (engine::Node* node : village().get_annex_list_node()->get_children()) {
      const auto* annex = dynamic_cast<const BuildAnnex*>(node);
      // A node queued for deletion stays a child until the frame ends; without this test an
      // upgrade could show the old and the new building together.
      if (annex && !annex->is_queued_for_deletion()) found.push_back(annex);
    }
    return found;
  }

  const BuildAnnex* building_on(int64_t index) const {
    for (const BuildAnnex* annex : buildings()) {
      if (annex->position_index == index) return annex;
    }
    return nullptr;
  }
};

TEST_F(WorldAnnexTest, ThreeAnnexesAtMost) {
  start_world();
  Location& place = village();
  ASSERT_EQ(place.location_name, kName);
  place.build_annex(Type::CATTLE_FARM_0001, 1, hero_uid());
  place.build_annex(Type::CATTLE_FARM_0001, 2, hero_uid());
  EXPECT_EQ(active_count(Type::CATTLE_FARM_0001), 0) << "only windmills are offered now";
  place.build_annex(Type::WINDMILL_0001, 3, hero_uid());
  EXPECT_EQ(LocationUtils::get_builded_annex_count(kName), 3);
  EXPECT_TRUE(LocationUtils::get_active_annex_position_json(kName).is_empty());
  // The three slots are full while one windmill is still on offer, so the refusal comes from the
  // slot limit and not from the type's count, which stays at 1.
  testing::internal::CaptureStderr();
  place.build_annex(Type::WINDMILL_0001, 1, hero_uid());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("附属建筑数量超过限制, 建造失败"), std::string::npos);
  EXPECT_EQ(buildings().size(), 3u);
  EXPECT_EQ(active_count(Type::WINDMILL_0001), 1);
  for (int64_t index = 0; index < 3; ++index) {
    EXPECT_EQ(slot(index).get("build_status").as_int(), Annex::BUILDING);
    EXPECT_EQ(slot(index).get("progress_percent").as_int(), 0);
    ASSERT_NE(building_on(index), nullptr);
    EXPECT_EQ(building_on(index)->get_position(),
              engine::Vector2(slot(index).get("position_x").as_float(), slot(index).get("position_y").as_float()));
  }
}

TEST_F(WorldAnnexTest, TheLowestFreeSlotIsReused) {
  start_world();
  for (const auto type : {Type::WINDMILL_0001, Type::CATTLE_FARM_0001, Type::CATTLE_FARM_0001}) {
    village().build_annex(type, 1, hero_uid());
  }
  // Record and node are removed by separate calls, so a deletion takes both; with one left out, a
  // building would stand without its record or the reverse.
  LocationUtils::delete_build(kName, 0);
  village().delete_annex(0);
  EXPECT_EQ(LocationUtils::get_build_status(slot(0)), Annex::ACTIVE);
  EXPECT_EQ(slot(0).size(), 3) << "only the place is left";
  EXPECT_EQ(active_count(Type::WINDMILL_0001), 2) << "the deletion gives one back";
  // Slots 1 and 2 are still taken, so a build that went on after the last slot instead of
  // searching from 0 would find no place.
  village().build_annex(Type::WINDMILL_0001, 2, hero_uid());
  EXPECT_EQ(slot(0).get("build_type").as_int(), Type::WINDMILL_0001);
  EXPECT_EQ(slot(0).get("star").as_int(), 2);
}

TEST_F(WorldAnnexTest, UpgradeKeepsFacingAndCount) {
  start_world();
  village().build_annex(Type::CATTLE_FARM_0001, 2, hero_uid());
  const BuildAnnex* old_annex = building_on(0);
  ASSERT_NE(old_annex, nullptr);
  // Copied first because the upgrade replaces the node. Afterwards old_annex is compared by
  // address and not read.
  const auto facing = old_annex->orientation;
  // Set by hand to spare running the build clock; the upgrade then has to turn FINISH back into
  // BUILDING.
  LocationUtils::update_annex_build_status(kName, 0, Annex::FINISH);
  village().upgrade_annex(0, 3, hero_uid());
  const BuildAnnex* annex = building_on(0);
  ASSERT_NE(annex, nullptr);
  EXPECT_NE(annex, old_annex);
  EXPECT_EQ(annex->orientation, facing);
  EXPECT_EQ(annex->star, 3);
  EXPECT_EQ(buildings().size(), 1u);
  EXPECT_EQ(slot(0).get("build_status").as_int(), Annex::BUILDING);
  EXPECT_EQ(active_count(Type::CATTLE_FARM_0001), 1) << "an upgrade takes no count";
  // Without a building on the slot the new one faces left.
  village().upgrade_annex(2, 1, hero_uid());
  ASSERT_NE(building_on(2), nullptr);
  EXPECT_EQ(building_on(2)->orientation, BuildConstants::ANNEX_ORIENTATION_ENUM::LEFT);
}

TEST_F(WorldAnnexTest, BuildClockRunsWithWorldTime) {
  start_world();
  village().build_annex(Type::WINDMILL_0001, 4, hero_uid());
  // Set by hand, so that FREE at the end shows that finishing the build released the hero.
  player().team_data[0].as_dictionary()["hero_action_status"] = UnitConstant::HERO_ACTION_STATUS_ENUM::BUSY;
  step(3.0);
  EXPECT_EQ(slot(0).get("progress_percent").as_int(), 0) << "world time is paused at the start";
  world_->button_control_biology_stop(false);
  // The build takes about 10 s of world time: 5.05 s give 50 percent and 10.05 s give 100. The
  // extra 0.05 s carries the clock past the mark instead of landing right on it.
  step(5.05);
  EXPECT_EQ(slot(0).get("progress_percent").as_int(), 50);
  EXPECT_EQ(slot(0).get("build_status").as_int(), Annex::BUILDING);
  step(5.0);
  EXPECT_EQ(slot(0).get("progress_percent").as_int(), 100);
  EXPECT_EQ(slot(0).get("build_status").as_int(), Annex::FINISH);
  EXPECT_EQ(player().team_data[0].as_dictionary().get("hero_action_status").as_int(),
            UnitConstant::HERO_ACTION_STATUS_ENUM::FREE);
  EXPECT_TRUE(building_on(0)->task_hero_uid.empty());
}

TEST_F(WorldAnnexTest, AnnexesAfterANewGame) {
  start_world();
  village().build_annex(Type::CATTLE_FARM_0001, 2, hero_uid());
  ASSERT_EQ(LocationUtils::get_builded_annex_count(kName), 1);
  // Back to the start screen and a new game: no building stands, so no slot may be used.
  GlobalDataUtils::clear_data();
  tree_.reset();
  // A deep copy, so that what the new game changes in the player does not reach the initial
  // character data.
  player().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
  GlobalDataUtils::init_data_new_game();
  start_world();
  // One farm was built before the restart, so a used slot or a single farm left here would mean
  // that the old game's records survived.
  EXPECT_EQ(LocationUtils::get_builded_annex_count(kName), 0);
  EXPECT_EQ(active_count(Type::CATTLE_FARM_0001), 2);
  EXPECT_TRUE(buildings().empty());
}

TEST(BuildUtilsTest, AttributeRangesAndPrices) {
  struct Case {
    int64_t star;
    double feelings_min, feelings_max, prosperous_min, prosperous_max, cereal_min, cereal_max;
    int64_t weight_min, weight_max;
  };
  // A star of 0 or -1 yields the full span of each attribute, a given star a single value with min
  // equal to max: at star 3 the feelings are 10, inside the span of 6 to 16.
  for (const Case& c : {Case{0, 6, 16, 2.5, 5, 4, 15, 25, 100}, Case{-1, 6, 16, 2.5, 5, 4, 15, 25, 100},
                        Case{3, 10, 10, 3.5, 3.5, 8, 8, 70, 70}}) {
    const engine::Dictionary ranges = BuildUtils::get_build_attribute_json(Type::WINDMILL_0001, c.star);
    const auto range = [&ranges](const engine::Variant& key) { return ranges.get(key).as_dictionary(); };
    EXPECT_DOUBLE_EQ(range(Attr::POPULAR_FEELINGS_PERCENT).get("min").as_float(), c.feelings_min) << c.star;
    EXPECT_DOUBLE_EQ(range(Attr::POPULAR_FEELINGS_PERCENT).get("max").as_float(), c.feelings_max) << c.star;
    EXPECT_DOUBLE_EQ(range(Attr::PROSPEROUS_PERCENT).get("min").as_float(), c.prosperous_min) << c.star;
    EXPECT_DOUBLE_EQ(range(Attr::PROSPEROUS_PERCENT).get("max").as_float(), c.prosperous_max) << c.star;
    EXPECT_DOUBLE_EQ(range(Attr::OUTPUT_CEREAL_PERCENT).get("min").as_float(), c.cereal_min) << c.star;
    EXPECT_DOUBLE_EQ(range(Attr::OUTPUT_CEREAL_PERCENT).get("max").as_float(), c.cereal_max) << c.star;
    EXPECT_EQ(range("weight").get("min").as_int(), c.weight_min) << c.star;
    EXPECT_EQ(range("weight").get("max").as_int(), c.weight_max) << c.star;
    EXPECT_FALSE(ranges.has(Attr::OUTPUT_COW_PERCENT)) << "windmills give no cattle";
  }
  // The base price is read from the building data, so these figures cover that data and the
  // formula together.
  EXPECT_EQ(BuildUtils::get_upgrade_price(BuildUtils::get_build_json(Type::CATTLE_FARM_0001).get("price").as_int()), 600);
  EXPECT_EQ(BuildUtils::get_upgrade_price(BuildUtils::get_build_json(Type::WINDMILL_0001).get("price").as_int()), 1000);
}

}  // namespace
}  // namespace sandtable
