#include <gtest/gtest.h>

#include <algorithm>

#include "../engine/render_test_support.h"
#include "battle_unit_fixture.h"
#include "engine/animation/animation_player.h"
#include "game/battle/unit/debuff_tag.h"
#include "game/battle/unit/terrain_constants.h"

namespace sandtable::test_support {
namespace {

using engine::Rect2;
using engine::Vector2;
namespace Status = UnitConstant::ACTION_STATUS_ENUM;

constexpr const char* kShieldedCrossbowman = "soldier_000202";
constexpr Vector2 kAt{200, 200};

// Units drawn with the build's pictures, each frame as the screen would show it. A unit's
// own body animation is held still, so what changes between two frames is the marker.
class UnitMarkerTest : public BattleUnitTest {
 protected:
  void TearDown() override {
    BattleUnitTest::TearDown();
    GlobalUserSetting::instance().bs_corpse_hide = false;
  }

  BSTeamUnit* still_unit(const char* soldier_uid) {
    BSTeamUnit* unit = spawn(soldier(soldier_uid), kAt);
    // The weapon icon of the set-up has floated away.
    step(70);
    unit->set_physics_process(false);
    unit->get_node_as<engine::AnimationPlayer>("AnimationPlayer")->stop();
    unit->get_node_as<engine::AnimationPlayer>("HorseAnimationPlayer")->stop();
    return unit;
  }

  render_test::Surface frame() { return render_test::draw_frame(*tree_, renderer_); }

  // Pixels that differ between two frames inside a box around the point.
  static int changed(const SDL_Surface& a, const SDL_Surface& b, Vector2 centre, Vector2 half) {
    int count = 0;
    for (int y = static_cast<int>(centre.y - half.y); y < static_cast<int>(centre.y + half.y); ++y) {
      for (int x = static_cast<int>(centre.x - half.x); x < static_cast<int>(centre.x + half.x); ++x) {
        count += render_test::pixel(a, x, y) == render_test::pixel(b, x, y) ? 0 : 1;
      }
    }
    return count;
  }

  render_test::BuiltPictures pictures_{SANDTABLE_BUILD_ROOT};
  engine::CanvasRenderer renderer_;
};

TEST_F(UnitMarkerTest, TheForestMarkerDrawsItsLeafAndRunsThroughItsFrames) {
  BSTeamUnit* unit = still_unit(kFootSoldier);
  DebuffTag& marker = *unit->get_debuff_tag();
  const Vector2 over_head = marker.get_global_position();
  const Vector2 half{10, 10};
  const render_test::Surface plain = frame();
  unit->enter_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);
  const render_test::Surface marked = frame();
  EXPECT_GT(changed(*plain, *marked, over_head, half), 20);
  // Eight frames a second: the leaf has moved on a quarter of a second later.
  step(16);
  EXPECT_NE(marker.get_frame(), 0);
  EXPECT_GT(changed(*marked, *frame(), over_head, half), 5);
  unit->out_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);
  EXPECT_EQ(changed(*plain, *frame(), over_head, half), 0);
}

TEST_F(UnitMarkerTest, FocusFireArrowsShowOnTheEnemyAndGoAfterTheirRun) {
  for (const char* kind : {kFootSoldier, kRider}) {
    SCOPED_TRACE(kind);
    BSTeamUnit* enemy = still_unit(kind);
    // The arrows close in on the figure's middle, raised with the rider.
    const Vector2 body = kAt + Vector2(0, enemy->is_mounted() ? -36 : -14);
    const Vector2 half{12, 12};
    const render_test::Surface plain = frame();
    enemy->attack_target_effect_show();
    step();
    EXPECT_GT(changed(*plain, *frame(), body, half), 20);
    step(40);
    EXPECT_EQ(changed(*plain, *frame(), body, half), 0);
    enemy->queue_free();
    step();
  }
}

TEST_F(UnitMarkerTest, ThePlacingRingShowsOverTheShooterUntilTheShieldIsDown) {
  BSTeamUnit* shooter = still_unit(kShieldedCrossbowman);
  const auto* effect = shooter->get_node_as<engine::Node2D>("PlaceHShieldEffect");
  const Vector2 ring = effect->get_global_position();
  const Vector2 half{20, 10};
  const render_test::Surface plain = frame();
  shooter->_change_action_status(Status::PLACE_H_SHIELD);
  step(10);
  const int early = changed(*plain, *frame(), ring, half);
  step(40);
  const int late = changed(*plain, *frame(), ring, half);
  EXPECT_GT(early, 10);
  EXPECT_GT(late, early) << "the ring grows as the placing time runs out";
  // A second at the shield's placing time of 1 s, and the ring is gone.
  step(15);
  EXPECT_FALSE(effect->is_visible_in_tree());
}

TEST_F(UnitMarkerTest, AHiddenCorpseFadesOutWhileTheUnitStaysForTheReadBack) {
  struct Case {
    const char* name;
    bool hide;
  };
  for (const Case& c : {Case{"corpse hiding on", true}, Case{"corpse hiding off", false}}) {
    SCOPED_TRACE(c.name);
    GlobalUserSetting::instance().bs_corpse_hide = c.hide;
    const render_test::Surface empty = frame();
    BSTeamUnit* unit = spawn(soldier(kFootSoldier), kAt);
    step();
    // The fallen body lies across the unit's place.
    const Vector2 body = kAt + Vector2(0, -8);
    const Vector2 half{24, 16};
    unit->_change_action_status(Status::DIE);
    step(30);
    EXPECT_GT(changed(*empty, *frame(), body, half), 30) << "half way the corpse still shows";
    step(60);
    EXPECT_EQ(changed(*empty, *frame(), body, half) == 0, c.hide);
    EXPECT_TRUE(unit->is_inside_tree());
    EXPECT_EQ(unit->living_status, UnitConstant::LIVING_STATUS_ENUM::DEATH);
    unit->queue_free();
    step();
  }
}

}  // namespace
}  // namespace sandtable::test_support
