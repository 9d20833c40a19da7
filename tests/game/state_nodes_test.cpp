/*
 * Checks the CommonUtils node helpers on a small scene tree, and the SpendTimeRecord stopwatch
 * without one. Timing is the recurring point: a removed child is detached at once and a queued
 * node already counts as null, while freeing nodes and switching areas off wait for
 * tree.advance_frame. Several tests therefore look both before and after that call. Where a node
 * may be freed in between, the test holds an engine::Ref, which can report that it is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/area_2d.h"
#include "engine/render/node2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/state/common_utils.h"
#include "game/state/spend_time_record.h"

using namespace sandtable;

namespace {

class CommonUtilsNodes : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so each one starts with its own tree.
  engine::SceneTree tree;
  engine::Node* root() { return tree.get_root(); }
};

}  // namespace

TEST_F(CommonUtilsNodes, ClearChildDetachesAtOnceAndFreesAtFrameEnd) {
  auto* list = root()->create_child<engine::Node>("SaveList");
  list->create_child<engine::Node>("SaveNewButton");
  engine::Ref<engine::Node> entry = list->create_child<engine::Node>("Save1");
  list->create_child<engine::Node>("Save2");

  // The names in the list are kept. Save1 and Save2 leave the child list immediately but still
  // exist, so entry is valid and yet counts as null.
  CommonUtils::clear_child(*list, {"SaveNewButton"});
  ASSERT_EQ(list->get_child_count(), 1);
  EXPECT_EQ(list->get_child(0)->get_name(), "SaveNewButton");
  EXPECT_TRUE(entry.is_valid());
  EXPECT_TRUE(CommonUtils::node_is_null(entry));

  tree.advance_frame(1.0 / 60.0);
  EXPECT_FALSE(entry.is_valid());
  EXPECT_EQ(list->get_child_count(), 1);
}

TEST_F(CommonUtilsNodes, LivenessFollowsQueueingAndFreeing) {
  engine::Ref<engine::Node> none;
  EXPECT_TRUE(CommonUtils::node_is_null(none));
  engine::Ref<engine::Node> node = root()->create_child<engine::Node>("Team");
  EXPECT_TRUE(CommonUtils::node_is_alive(node));
  node->queue_free();
  EXPECT_FALSE(CommonUtils::node_is_alive(node));
  tree.advance_frame(1.0 / 60.0);
  EXPECT_TRUE(CommonUtils::node_is_null(node));
}

TEST_F(CommonUtilsNodes, MoveNodeKeepsTheGlobalPosition) {
  auto* from = root()->create_child<engine::Node2D>();
  from->set_position({100, 50});
  auto* to = root()->create_child<engine::Node2D>();
  to->set_position({-20, 10});
  auto* unit = from->create_child<engine::Node2D>();
  unit->set_position({5, 5});

  // The unit stands at (100 + 5, 50 + 5) = (105, 55). To stay there under a parent at (-20, 10),
  // its local position has to become (125, 45).
  CommonUtils::move_node(*unit, engine::Ref<engine::Node>(to));
  EXPECT_EQ(unit->get_parent(), to);
  EXPECT_TRUE(unit->get_global_position().is_equal_approx({105, 55}));

  // An empty target is ignored, so the unit is not left without a parent.
  CommonUtils::move_node(*unit, engine::Ref<engine::Node>());
  EXPECT_EQ(unit->get_parent(), to);
}

TEST_F(CommonUtilsNodes, HideLiftAndRetexture) {
  auto* parent = root()->create_child<engine::Node2D>();
  auto* a = parent->create_child<engine::Node2D>();
  auto* b = parent->create_child<engine::Node2D>();
  CommonUtils::children_hide(*parent);
  EXPECT_FALSE(a->is_visible());
  EXPECT_FALSE(b->is_visible());
  EXPECT_TRUE(parent->is_visible());

  a->set_position({3, 4});
  CommonUtils::update_position_add_y(*a, -22);
  EXPECT_EQ(a->get_position(), engine::Vector2(3, -18));

  auto* sprite = parent->create_child<engine::Sprite>();
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  CommonUtils::update_texture(*sprite, "", red);
  EXPECT_NE(sprite->get_texture(), nullptr);
  EXPECT_EQ(sprite->get_modulate(), red);
  // With no colour given the tint returns to white, so the red of the earlier call does not
  // linger.
  CommonUtils::update_texture(*sprite, "resource/system/empty.png");
  EXPECT_EQ(sprite->get_modulate(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(CommonUtilsNodes, AreaDisableWaitsForFrameEnd) {
  auto* area = root()->create_child<engine::Area2D>();
  CommonUtils::set_area2d_disable(*area);
  // Both flags are still on here; callers cannot count on the area being off within the same
  // frame.
  EXPECT_TRUE(area->is_monitoring());
  EXPECT_TRUE(area->is_monitorable());

  tree.advance_frame(1.0 / 60.0);
  EXPECT_FALSE(area->is_monitoring());
  EXPECT_FALSE(area->is_monitorable());
}

TEST(SpendTimeRecord, AccumulatesStartStopPairsUntilReset) {
  SpendTimeRecord watch;
  // A stop with no start before it adds nothing.
  watch.stop();
  EXPECT_EQ(watch.get_spend_time(), 0);
  watch.start();
  watch.stop();
  const int64_t first = watch.get_spend_time();
  // A start followed directly by a stop may measure 0, hence >= instead of >.
  EXPECT_GE(first, 0);
  watch.start();
  watch.stop();
  EXPECT_GE(watch.get_spend_time(), first);
  watch.reset();
  EXPECT_EQ(watch.get_spend_time(), 0);
}
