/*
 * Checks the stamps that tell whether a Node2D's global transform may have changed. Each row of
 * the table makes one change to a small tree, and the test compares the stamps of four nodes from
 * before and after it: the change must show on the changed node and below it, and not on its
 * parent or on the other branch. A separate test ties the stamps to the clock that nodes share and
 * covers a node below a Control.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/render/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"

using namespace engine;

namespace {

// root → Left (→ Child → Grandchild) and Right.
struct StampTree {
  // Members are initialised in the order they are declared, and each node is created from one
  // above it, so this order must stay.
  SceneTree tree;
  Node2D* left = tree.get_root()->create_child<Node2D>("Left");
  Node2D* right = tree.get_root()->create_child<Node2D>("Right");
  Node2D* child = left->create_child<Node2D>("Child");
  Node2D* grandchild = child->create_child<Node2D>("Grandchild");
};

struct StampCase {
  const char* name;
  std::function<void(StampTree&)> change;
  // Also expected of the grandchild, which moves with the child in every row.
  bool child_moves;  // the child's global transform may have changed
  bool left_moves;
};

class TransformStampTable : public ::testing::TestWithParam<StampCase> {};

}  // namespace

TEST_P(TransformStampTable, GlobalStampsChangeExactlyBelowTheChange) {
  StampTree t;
  const uint64_t child_before = t.child->get_global_transform_stamp();
  const uint64_t grandchild_before = t.grandchild->get_global_transform_stamp();
  const uint64_t left_before = t.left->get_global_transform_stamp();
  const uint64_t right_before = t.right->get_global_transform_stamp();
  // All four stamps are read before this call; one read after it would hide the change.
  GetParam().change(t);
  EXPECT_EQ(t.child->get_global_transform_stamp() != child_before, GetParam().child_moves);
  EXPECT_EQ(t.grandchild->get_global_transform_stamp() != grandchild_before, GetParam().child_moves);
  EXPECT_EQ(t.left->get_global_transform_stamp() != left_before, GetParam().left_moves);
  // This holds even when Right gains the child: a node's global stamp does not depend on what is
  // below it.
  EXPECT_EQ(t.right->get_global_transform_stamp(), right_before);
}

// Reparenting sets no transform on the child, yet its global one changes with the new parent. The
// last row only reads a position, which must not count as a change. Row names become test names,
// so they must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformStampTable,
    ::testing::Values(
        StampCase{"ParentMoves", [](StampTree& t) { t.left->set_position({5, 0}); }, true, true},
        StampCase{"ParentTurns", [](StampTree& t) { t.left->rotate(0.5); }, true, true},
        StampCase{"ChildMoves", [](StampTree& t) { t.child->translate({0, 3}); }, true, false},
        StampCase{"ChildScales", [](StampTree& t) { t.child->set_scale({2, 2}); }, true, false},
        StampCase{"ChildPlacedGlobally", [](StampTree& t) { t.child->set_global_position({7, 7}); }, true, false},
        StampCase{"ChildGivenATransform", [](StampTree& t) { t.child->set_transform(Transform2D()); }, true, false},
        StampCase{"ChildReparented",
                  [](StampTree& t) { t.right->add_child(t.left->remove_child(t.child)); }, true, false},
        StampCase{"NothingSet", [](StampTree& t) { (void)t.child->get_global_position(); }, false, false}),
    [](const ::testing::TestParamInfo<StampCase>& info) { return std::string(info.param.name); });

TEST(TransformStampTest, StampsGrowAndAControlAncestorIsUnstamped) {
  StampTree t;
  const uint64_t clock = Node2D::get_transform_clock();
  t.grandchild->set_rotation(1.0);
  EXPECT_GT(t.grandchild->get_transform_stamp(), clock);
  // The clock stands at the newest stamp given out, here the grandchild's.
  EXPECT_EQ(Node2D::get_transform_clock(), t.grandchild->get_transform_stamp());
  // A global stamp is the newest among the node and its ancestors. The grandchild was stamped
  // later but is left out, as changes do not travel upwards.
  EXPECT_EQ(t.child->get_global_transform_stamp(),
            std::max(t.child->get_transform_stamp(), t.left->get_transform_stamp()));

  // A control's moves are not stamped: what sits under one says so.
  auto* panel = t.tree.get_root()->create_child<Control>("Panel");
  auto* under = panel->create_child<Node2D>("Under");
  EXPECT_EQ(under->get_global_transform_stamp(), Node2D::kUnstamped);
  // The panel affects only what is under it; the other branch keeps real stamps.
  EXPECT_NE(t.child->get_global_transform_stamp(), Node2D::kUnstamped);
}
