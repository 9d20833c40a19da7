/*
 * Opens the developer scenes by name and checks what they show and how they move. open() puts a
 * scene into the shared layer and runs a frame and a layout, so a test can read it at once;
 * press() sends a mouse button through the input queue, and frames() lets time pass. The loop and
 * block calculations are static functions and are tested without a scene. Tests that go through
 * several scenes free each one before opening the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input_event.h"
#include "engine/input/input_queue.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/line2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/battle/object/boat_part.h"
#include "game/battle/scene/battle_scene.h"
#include "game/campaign/battle_tool_data.h"
#include "game/dev/dev_scenes.h"
#include "game/equipment/equipment_list_armour.h"
#include "game/equipment/equipment_list_helmet.h"
#include "game/equipment/equipment_list_horse.h"
#include "game/equipment/equipment_list_main_weapon.h"
#include "game/equipment/equipment_list_shoes.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_panels.h"
#include "game/start/dev/battle_tool_dev_scene.h"
#include "game/start/dev/boat_dev_scenes.h"
#include "game/start/dev/dev_movers.h"
#include "game/start/dev/goods_list.h"
#include "game/start/dev/movement_dev_scenes.h"
#include "game/start/dev/test_loop.h"
#include "game/start_up_preparation.h"
#include "game/unit/init_hero_constants.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

class StartDevSceneTest : public test_support::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Registration comes before any call of DevScenes::make, since the developer scenes use the
    // game's own scenes.
    StartUpPreparation::register_scenes();
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  void press(engine::MouseButton button, engine::Vector2 at) {
    // Sends the press without a release. The flush delivers it to the tree, and the frame lets the
    // scene act on it.
    queue_.push(std::make_unique<engine::InputEventMouseButton>(button, true, at));
    queue_.flush(tree_);
    frame();
  }

  // T has to match the type of the scene's root node, or the cast gives null. The reference stays
  // usable until the scene is freed.
  template <typename T>
  T& open(const char* name) {
    auto* scene = dynamic_cast<T*>(layer_->add_child(DevScenes::make(name, {})));
    EXPECT_NE(scene, nullptr) << name;
    frame();
    layout();
    return *scene;
  }

  engine::InputQueue queue_;

  // A set drops order and repeats, so comparing two of them tells which items are shown, not how
  // many rows there are.
  static std::set<std::string> uids_of(const GoodsPanelBase& panel) {
    std::set<std::string> uids;
    for (const GoodRowBase* row : panel.get_rows()) uids.insert(row->get_equipment_json().get("uid").as_string());
    return uids;
  }
};

TEST_F(StartDevSceneTest, TheCatalogueViewerHoldsEveryWearableButMachineItems) {
  auto& viewer = open<GoodsList>("goods-list");
  ASSERT_TRUE(viewer.is_visible());
  EXPECT_EQ(viewer.menu_type, MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS);
  std::set<std::string> left;
  // The left panel must match these four catalogues exactly: an item missing and an item too many
  // both fail.
  for (const auto* catalogue : {&EquipmentListArmour::ARMOUR_LIST(), &EquipmentListHelmet::HELMET_LIST(),
                                &EquipmentListShoes::SHOES_LIST(), &EquipmentListHorse::HORSE_LIST()}) {
    for (const engine::Variant& uid : catalogue->keys()) left.insert(uid.as_string());
  }
  EXPECT_EQ(uids_of(*viewer.get_my_goods()), left);

  const std::set<std::string> right = uids_of(*viewer.get_other_goods());
  // Proves that the catalogue does hold a special weapon. Otherwise the loop below would pass even
  // if the viewer filtered nothing.
  EXPECT_TRUE(EquipmentListMainWeapon::TH_CROSSBOW_LIST().has("th_crossbow_special0001"));
  for (const std::string& uid : right) EXPECT_EQ(uid.find("_special"), std::string::npos) << uid;
  EXPECT_TRUE(right.contains("oh_sword_0001"));
  EXPECT_TRUE(right.contains("shield_0001"));
  EXPECT_EQ(viewer.save_hero_list.size(), 1);
}

TEST_F(StartDevSceneTest, ShowingAnItemsPopupWritesItsUid) {
  auto& viewer = open<GoodsList>("goods-list");
  const auto& label = *viewer.get_node_as<engine::Label>("EquipmentUid");
  for (const GoodsPanelBase* panel : {static_cast<const GoodsPanelBase*>(viewer.get_my_goods()),
                                      static_cast<const GoodsPanelBase*>(viewer.get_other_goods())}) {
    // Takes the second row; at() throws if a panel has fewer than two. Both panels write to the
    // same label, so the second round also shows that the old uid is replaced.
    GoodRowBase& row = *panel->get_rows().at(1);
    reveal_detail(*row.get_node_as<engine::Control>("ButtonSelect"));
    const std::string uid = row.get_equipment_json().get("uid").as_string();
    EXPECT_EQ(label.get_text(), uid);
    EXPECT_TRUE(viewer.get_detail()->is_visible());
  }
}

TEST_F(StartDevSceneTest, EveryDeveloperSceneRunsWithAllItsPictures) {
  // A deep copy, so that a write into a nested entry of the roster shows up as a difference too.
  const engine::Array roster = InitHeroConstants::HERO_LIST().duplicate(true);
  for (const std::string& name : DevScenes::names()) {
    SCOPED_TRACE(name);
    engine::Node* scene = layer_->add_child(DevScenes::make(name, {}));
    ASSERT_NE(scene, nullptr);
    frames(300);
    expect_no_placeholder();
    // The hero roster is what every new game starts from: no scene may write into it.
    EXPECT_EQ(InitHeroConstants::HERO_LIST(), roster);
    scene->queue_free();
    // A battle leaves the tree paused to its caller.
    tree_.set_pause(false);
    // queue_free only marks the scene; this frame removes it, so the scenes do not pile up in the
    // layer.
    frame();
  }
}

TEST_F(StartDevSceneTest, ARandomLoopAlwaysCloses) {
  using LoopPath::Move;
  // Fixed seeds make the same sixty loops on each run, and a failure names the seed to repeat.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    engine::Random random(seed);
    const std::vector<Move> moves = LoopPath::random_loop(random);
    // The rectangle's 30 moves, then 4 and 2 pairs.
    ASSERT_EQ(moves.size(), 42u) << seed;
    EXPECT_EQ(std::count(moves.begin(), moves.end(), Move::UP), 9) << seed;
    EXPECT_EQ(std::count(moves.begin(), moves.end(), Move::LEFT), 12) << seed;
    const std::vector<engine::Vector2> points = LoopPath::points(moves, {300, 300}, 30.0);
    // Exact comparison works because the start and the step are whole numbers, which doubles add
    // without rounding.
    EXPECT_EQ(points.back(), points.front()) << seed;
  }
}

TEST_F(StartDevSceneTest, AThousandMoversStandInColumnsOfTenAndMoveAsOneBlock) {
  struct Case {
    int count;
    engine::Vector2 point;
  };
  // 1000 gives 10 rows and 100 columns. 7 is less than a full column and gives 7 rows and (7 + 6)
  // / 7 = 1 column. 25 gives (25 + 9) / 10 = 3 columns, the last one with 5 places.
  for (const Case& c : {Case{1000, {50, 300}}, Case{7, {100, 100}}, Case{25, {0, 0}}}) {
    const std::vector<engine::Vector2> places = TestMultPlayerMove::block_places(c.count, c.point);
    ASSERT_EQ(places.size(), static_cast<size_t>(c.count));
    const int rows = std::min(c.count, 10);
    const int columns = (c.count + rows - 1) / rows;
    // Places in one row or column must have exactly equal coordinates, or the sets would count
    // them twice.
    std::set<double> xs, ys;
    for (const engine::Vector2 place : places) {
      xs.insert(place.x);
      ys.insert(place.y);
    }
    EXPECT_EQ(xs.size(), static_cast<size_t>(columns));
    EXPECT_EQ(ys.size(), static_cast<size_t>(rows));
    EXPECT_DOUBLE_EQ(*xs.rbegin() - *xs.begin(), 25.0 * (columns - 1));
    EXPECT_DOUBLE_EQ(*ys.rbegin() - *ys.begin(), 25.0 * (rows - 1));
    // Together with the width above, this puts the block's middle on the point. For 25 places
    // around x = 0 the columns stand at -25, 0 and 25.
    EXPECT_DOUBLE_EQ(*xs.rbegin(), c.point.x + 25.0 * (columns - 1) / 2.0);
    EXPECT_DOUBLE_EQ((*ys.rbegin() + *ys.begin()) / 2.0, c.point.y);
  }

  auto& scene = open<TestMultPlayerMove>("mult-player-move");
  ASSERT_EQ(scene.get_movers().size(), 1000u);
  EXPECT_EQ(scene.get_movers().front()->get_position(), TestMultPlayerMove::block_places(1000, {50, 300}).front());
  press(engine::MouseButton::LEFT, {400, 100});
  const std::vector<engine::Vector2> goal = TestMultPlayerMove::block_places(1000, {400, 100});
  // Each mover goes to the place with its own index in the new block, so the block keeps its shape
  // and shifts by (350, -200).
  for (size_t i = 0; i < goal.size(); ++i) ASSERT_EQ(scene.get_movers()[i]->get_walk_point(), goal[i]) << i;
  const engine::Vector2 before = scene.get_movers()[0]->get_global_position();
  frames(30);
  // Getting more than 30 pixels nearer in 30 frames means an average of over one pixel a frame.
  EXPECT_LT(scene.get_movers()[0]->get_global_position().distance_to(goal[0]), before.distance_to(goal[0]) - 30.0);
}

TEST_F(StartDevSceneTest, PathMoversWalkRoundTheObstaclesToTheirTarget) {
  // Both names open a TestNav, so the same checks hold for either kind of mover.
  for (const char* name : {"test-nav", "test-char"}) {
    SCOPED_TRACE(name);
    auto& scene = open<TestNav>(name);
    // The first path bends round the obstacles between start and target.
    EXPECT_GT(scene.get_path_line().get_points().size(), 2u);
    // 720 frames are enough for the walk. On arrival the walk point is cleared, so an empty one
    // means that the mover has stopped.
    frames(60 * 12);
    EXPECT_LT(scene.get_mover().get_global_position().distance_to(TestNav::FIRST_TARGET), 3.0);
    EXPECT_FALSE(scene.get_mover().get_walk_point().has_value());
    // A click sends it on.
    press(engine::MouseButton::LEFT, {60, 60});
    ASSERT_TRUE(scene.get_mover().get_walk_point().has_value());
    // The last point of the drawn path is the clicked point itself, so the new path leads all the
    // way there.
    EXPECT_EQ(scene.get_path_line().get_points().back(), engine::Vector2(60, 60));
    scene.queue_free();
    frame();
  }
}

TEST_F(StartDevSceneTest, RaySteeredMoversBendRoundObstaclesTowardsTheirTarget) {
  auto& scene = open<RayDetectTest>("ray-detect");
  const std::vector<TestUnit*> movers = scene.get_movers();
  ASSERT_EQ(movers.size(), static_cast<size_t>(RayDetectTest::MOVER_COUNT));
  // The distances are summed because one mover may lose time on a detour. As a group they must
  // cover more than a fifth of the way.
  double before = 0.0;
  for (const TestUnit* mover : movers) before += mover->get_global_position().distance_to(RayDetectTest::FIRST_TARGET);
  frames(300);
  double after = 0.0;
  for (const TestUnit* mover : movers) {
    after += mover->get_global_position().distance_to(RayDetectTest::FIRST_TARGET);
    for (const engine::Rect2& rect : dev_obstacle_rects()) EXPECT_FALSE(rect.has_point(mover->get_global_position()));
  }
  EXPECT_LT(after, before * 0.8);
  press(engine::MouseButton::LEFT, {30, 30});
  // One click sets the same target for all movers.
  for (const TestUnit* mover : movers) EXPECT_EQ(mover->get_target(), engine::Vector2(30, 30));
}

TEST_F(StartDevSceneTest, TheTestBodyIsPutDownAndSwitchedOffByTheMouse) {
  auto& scene = open<Test0002>("test-0002");
  // The shape starts switched off, so the body touches nothing until the first click.
  EXPECT_TRUE(scene.get_body_shape().is_disabled());
  const engine::Vector2 centre = scene.get_area().get_global_position();
  press(engine::MouseButton::LEFT, centre);
  // The area learns of the changed shape in a physics step, so overlaps_body is asked only after
  // some frames.
  frames(2);
  EXPECT_EQ(scene.get_body().get_global_position(), centre);
  EXPECT_FALSE(scene.get_body_shape().is_disabled());
  EXPECT_TRUE(scene.get_area().overlaps_body(&scene.get_body()));
  press(engine::MouseButton::RIGHT, centre);
  frames(2);
  EXPECT_TRUE(scene.get_body_shape().is_disabled());
  EXPECT_FALSE(scene.get_area().overlaps_body(&scene.get_body()));
}

TEST_F(StartDevSceneTest, TheFollowerCarriesTheMastWithTheCreepingBodyAndTurnsItWithTheHull) {
  auto& scene = open<BoatFollowerTest>("boat-follower");
  const double x_before = scene.get_body()->get_global_position().x;
  const double turn_before = scene.get_hull()->get_boat_body()->get_rotation();
  frames(40);
  // The body creeps one pixel a tick, so the distance covered is the number of ticks. 40 ticks
  // would turn the hull by 20 degrees, about 0.349 radians.
  const double ticks = scene.get_body()->get_global_position().x - x_before;
  ASSERT_GT(ticks, 0.0);
  // Half a degree of hull turn for every pixel the body creeps: both go once a tick.
  EXPECT_NEAR(scene.get_hull()->get_boat_body()->get_rotation() - turn_before,
              ticks * BoatHullTest::TURN_DEGREES_PER_TICK * M_PI / 180.0, 1e-9);
  EXPECT_EQ(scene.get_body()->get_global_position().y, BoatFollowerTest::BODY_START.y);
  // Mast, body and hull are compared in global terms, so their places in the tree do not matter.
  EXPECT_NEAR(scene.get_mast()->get_global_position().x, scene.get_body()->get_global_position().x, 1e-9);
  EXPECT_NEAR(scene.get_mast()->get_global_position().y, scene.get_body()->get_global_position().y, 1e-9);
  EXPECT_NEAR(scene.get_mast()->get_global_rotation(), scene.get_hull()->get_boat_body()->get_global_rotation(), 1e-9);
}

TEST_F(StartDevSceneTest, TheBattleToolSceneFightsThirtyAgainstThirty) {
  // Set before the scene is opened, because the battle starts while it opens: both teams are
  // complete right after open().
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  auto& scene = open<BattleToolTest>("battle-tool");
  BattleScene& battle = *scene.get_battle_scene();
  ASSERT_TRUE(battle.is_visible_in_tree());
  for (const char* team : {BattleToolData::MY_TEAM_ID, BattleToolData::ENEMY_TEAM_ID}) {
    EXPECT_EQ(battle.team_id_team_node_list_dic.at(team)->size(), 30u) << team;
  }
  tree_.set_pause(false);
}

}  // namespace
}  // namespace sandtable
