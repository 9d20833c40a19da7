/*
 * Checks the tables that describe the unit sprite sheets against each other, without loading a
 * picture. Each animation must fit the grid of its sheet, the names the unit plays must be found,
 * and timed method calls must lie within an existing animation. A wrong table entry is reported by
 * the animation's name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/unit/unit_sheet_layout.h"

namespace {

namespace Layout = sandtable::UnitSheetLayout;

TEST(UnitSheetLayout, EveryAnimationFitsItsGrid) {
  for (const Layout::Sheet sheet : {Layout::Sheet::FOOT, Layout::Sheet::MOUNTED}) {
    for (const Layout::SheetAnimation& animation : Layout::animations_of(sheet)) {
      EXPECT_GT(animation.frames, 0) << animation.name;
      EXPECT_GT(animation.length, 0.0) << animation.name;
      // Rows count from 0, so a row equal to the number of rows is already outside. Columns are
      // checked by their end, which may equal COLUMNS: the last frame then fills the last column.
      EXPECT_LT(animation.row, Layout::rows_of(sheet)) << animation.name;
      EXPECT_LE(animation.first_column + animation.frames, Layout::COLUMNS) << animation.name;
    }
  }
  for (const Layout::SheetAnimation& animation : Layout::HORSE_ANIMATIONS) {
    EXPECT_LE(animation.first_column + animation.frames, Layout::COLUMNS) << animation.name;
  }
}

TEST(UnitSheetLayout, HoldsEveryAnimationTheUnitPlays) {
  // Lookup goes by exact name and gives a null pointer when nothing matches, so renaming an entry
  // in the table shows up here.
  for (const char* name : {"idle", "walk", "attack_one_hand", "attack_bow", "attack_crossbow", "attack_pole", "attack_th",
                           "attack_oh_throw", "lance_sprint", "lance_sprint_finish_0002", "lance_sprint_break",
                           "lance_sprint_stop", "die_0", "die_1", "disappear"}) {
    EXPECT_NE(Layout::find_animation(Layout::Sheet::FOOT, name), nullptr) << name;
  }
  // Mounted names carry a suffix, except lance_sprint_stop, which has the same name on both
  // sheets.
  for (const char* name : {"idle_horse", "walk_move_horse", "attack_one_hand_horse", "attack_bow_horse",
                           "attack_crossbow_horse", "attack_pole_horse", "attack_th_horse", "attack_oh_throw_horse",
                           "lance_sprint_move_horse", "lance_sprint_finish_0002_move_horse",
                           "lance_sprint_break_move_horse", "lance_sprint_stop", "die_0_horse", "die_1_horse",
                           "die_0_move_horse", "die_1_move_horse", "horse_idle", "horse_move"}) {
    EXPECT_NE(Layout::find_animation(Layout::Sheet::MOUNTED, name), nullptr) << name;
  }
  // The horse's own animations are no rider animation on foot.
  EXPECT_EQ(Layout::find_animation(Layout::Sheet::FOOT, "horse_idle"), nullptr);
}

TEST(UnitSheetLayout, CallsFallInsideAnimationsThatExist) {
  std::set<std::string> striking;
  for (const Layout::AnimationCall& call : Layout::ANIMATION_CALLS) {
    const Layout::SheetAnimation* animation = Layout::find_animation(Layout::Sheet::FOOT, call.animation);
    // The foot sheet is searched first, so a name found on both sheets is measured against its
    // length on foot.
    if (!animation) animation = Layout::find_animation(Layout::Sheet::MOUNTED, call.animation);
    // This has to be an ASSERT, because the checks below read through the pointer.
    ASSERT_NE(animation, nullptr) << call.animation;
    EXPECT_GE(call.time, 0.0) << call.animation;
    // A call may fall exactly on the end of the animation.
    EXPECT_LE(call.time, animation->length) << call.animation << " " << call.method;
    // Collects the attacks that have a strike check, for the comparison with all attack animations
    // below.
    if (call.method == "_check_attack_condition_and_adjust") striking.insert(std::string(call.animation));
  }
  // Every attack cycle checks its condition once.
  for (const Layout::Sheet sheet : {Layout::Sheet::FOOT, Layout::Sheet::MOUNTED}) {
    for (const Layout::SheetAnimation& animation : Layout::animations_of(sheet)) {
      if (animation.name.starts_with("attack_")) {
        EXPECT_TRUE(striking.contains(std::string(animation.name))) << animation.name;
      }
    }
  }
}

}  // namespace
