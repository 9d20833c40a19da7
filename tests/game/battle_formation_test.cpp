/*
 * Checks where the units of a group are sent when they are ordered to a point. A table of cases
 * gives the numbers of mounted and foot units, the facing and a few expected offsets; the test
 * spawns the units, asks FormationPlacement for the places and compares them by index. A second
 * test covers the direction of a move and an empty group.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle_unit_fixture.h"
#include "game/battle/scene/formation_placement.h"

namespace sandtable {
namespace {

using engine::Vector2;
using test_support::BattleUnitTest;
using test_support::kFootSoldier;
using test_support::kRider;

struct Expected {
  size_t index;  // in placing order: mounted units first, then foot units
  Vector2 offset;  // from the target
};

struct FormationCase {
  const char* name;
  // A mounted unit takes two rows of depth, so twelve of them fill rows zero and two of a block
  // four rows deep, at 37.5 and -12.5.
  int mounted;
  int foot;
  // The last two cases pass a zero vector and still expect the block to face right, one with the
  // units centred on the target, one with them 500 to its right.
  Vector2 facing;
  // Where the units stand before the order; the target is (1000, 1000).
  Vector2 start;
  // Lists only the telling places, such as the ends of a line; the others go unchecked.
  std::vector<Expected> expected;
};

class FormationPlacementTest : public BattleUnitTest {};

TEST_F(FormationPlacementTest, PlacesEachCaseOfTheBlock) {
  const Vector2 target{1000, 1000};
  // Places lie 25 apart and the block is centred on the target. Ten foot units span nine gaps,
  // -112.5 to 112.5; an eleventh makes two rows, at 12.5 and -12.5. The fifty-first finds five
  // rows of ten full and widens the block to eleven columns, -125 to 125.
  const std::vector<FormationCase> cases = {
      {"one foot unit stands on the target", 0, 1, {1, 0}, {0, 0}, {{0, {0, 0}}}},
      {"one mounted unit stands half a row ahead", 1, 0, {1, 0}, {0, 0}, {{0, {12.5, 0}}}},
      {"ten foot units form one line across the facing", 0, 10, {1, 0}, {0, 0}, {{0, {0, -112.5}}, {9, {0, 112.5}}}},
      {"an eleventh stands behind the left end", 0, 11, {1, 0}, {0, 0},
       {{0, {12.5, -112.5}}, {9, {12.5, 112.5}}, {10, {-12.5, -112.5}}}},
      {"a fifty-first opens column ten and shifts the block", 0, 51, {1, 0}, {0, 0},
       {{0, {50, -125}}, {49, {-50, 100}}, {50, {50, 125}}}},
      {"three mounted and five foot units make one line of eight", 3, 5, {1, 0}, {0, 0},
       {{0, {12.5, -87.5}}, {2, {12.5, -37.5}}, {3, {12.5, -12.5}}, {7, {12.5, 87.5}}}},
      {"twelve mounted units fill rows zero and two", 12, 0, {1, 0}, {0, 0},
       {{0, {37.5, -112.5}}, {9, {37.5, 112.5}}, {10, {-12.5, -112.5}}, {11, {-12.5, -87.5}}}},
      {"a mounted unit in the last row starts the next column", 33, 1, {1, 0}, {0, 0},
       {{30, {50, -137.5 + 250}}, {32, {-50, 112.5}}, {33, {50, 137.5}}}},
      {"a target on the centroid faces right", 0, 2, {0, 0}, {1000, 1000}, {{0, {0, -12.5}}, {1, {0, 12.5}}}},
      {"an order toward smaller x faces right all the same", 0, 11, {0, 0}, {1500, 1000},
       {{0, {12.5, -112.5}}, {10, {-12.5, -112.5}}}},
  };
  for (const FormationCase& c : cases) {
    SCOPED_TRACE(c.name);
    BattleUnitList units;
    const int count = c.mounted + c.foot;
    // Mounted units are spawned first, so creation order equals placing order. The steps are
    // symmetric about zero, for example -5 and 5 for two units, which keeps the centroid on start.
    for (int i = 0; i < count; ++i) {
      // A column whose centroid is the start point.
      const Vector2 at = c.start + Vector2(0, (i - (count - 1) / 2.0) * 10.0);
      units.emplace_back(spawn(soldier(i < c.mounted ? kRider : kFootSoldier), at));
    }
    // Handed over newest first: the placement puts them back in creation order.
    std::reverse(units.begin(), units.end());
    const std::vector<Vector2> places = FormationPlacement::_get_mouse_target_list(target, units, c.facing);
    ASSERT_EQ(places.size(), units.size());
    // The call sorts the caller's list in place; places[i] belongs to units[i] only after that.
    for (size_t i = 1; i < units.size(); ++i) {
      EXPECT_LT(units[i - 1]->get_instance_id(), units[i]->get_instance_id());
    }
    for (const Expected& e : c.expected) {
      EXPECT_NEAR(places[e.index].x, target.x + e.offset.x, 1e-9) << "unit " << e.index;
      EXPECT_NEAR(places[e.index].y, target.y + e.offset.y, 1e-9) << "unit " << e.index;
    }
    for (const engine::Ref<BSTeamUnit>& unit : units) unit->queue_free();
    step();
  }
}

TEST_F(FormationPlacementTest, MoveDirectionIsTheTargetMinusTheCentroid) {
  // The centroid is (50, 25), so the direction is (250 - 50, 125 - 25) = (200, 100), with its
  // length kept.
  BattleUnitList units{spawn(soldier(kFootSoldier), {0, 0}), spawn(soldier(kFootSoldier), {100, 50})};
  const Vector2 direction = FormationPlacement::_get_move_direction(units, {250, 125});
  EXPECT_EQ(direction, Vector2(200, 100));
  BattleUnitList none;
  EXPECT_TRUE(FormationPlacement::_get_mouse_target_list({0, 0}, none).empty());
}

}  // namespace
}  // namespace sandtable
