/*
 * Checks what a battle unit shows and plays: its animations and their speeds, the frames and
 * facing of its sprites, the pictures it asks for and its sounds. A test spawns units through the
 * battle fixture, calls one of their handlers directly, then reads the animation players, sprites
 * or audio player. Pictures are judged by the texture cache's request log, which all units share,
 * so it is cleared just before the action being observed. Where playheads are stepped, the unit's
 * own physics is off, so that its own steps cannot change the animation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_unit_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/state/sound_constants.h"
#include "game/unit/unit_sheet_layout.h"

namespace sandtable::test_support {
namespace {

namespace Facing = UnitConstant::DIRECTION_ENUM;
namespace Mode = UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM;

class BattleUnitLookTest : public BattleUnitTest {
 protected:
  // Gives the fixture's spawn template one fixed signature, so that a table row can pick the class
  // of a side through a member pointer. It returns the base pointer whatever T is, because the
  // rows of a table must share one type.
  template <typename T>
  BSTeamUnit* spawn_as(engine::Dictionary record, engine::Vector2 position) {
    return spawn<T>(record, position);
  }

  // A unit whose own steps stay out of the way: only its animation players run.
  BSTeamUnit* still(const char* soldier_uid) {
    BSTeamUnit* unit = spawn(soldier(soldier_uid));
    unit->set_physics_process(false);
    return unit;
  }

  // The speed an animation plays at, read from one step of its playhead.
  double speed_of(engine::AnimationPlayer& player) {
    // One step is a sixtieth of a second, so the playhead's advance times 60 is the speed: at 1.4
    // it moves 1.4 / 60 = 0.0233 s, which gives 1.4 again. The playhead must not wrap or reach its
    // end within that step. The step moves the other players in the scene too.
    const double before = player.get_current_animation_position();
    step();
    return (player.get_current_animation_position() - before) * 60.0;
  }

  // Pictures are missing in test runs, so a sprite's path is told by what the cache was asked.
  static bool was_requested(const std::string& path) {
    // The log reaches back to the last clear, so an expected false means something only when the
    // test has cleared the cache first.
    const std::vector<std::string> paths = engine::TextureCache::instance().requested_paths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  }
};

TEST_F(BattleUnitLookTest, RiderNamesSpeedsAndHorse) {
  struct Case {
    const char* request;
    bool move_attack;
    const char* played;
    double speed;
    const char* horse;  // "" when the horse stands still
    double horse_speed;
  };
  // The request speed is 1.0 in each row, so 1.4 and 0.9 are the unit's own choice. The two
  // attack_bow rows differ in the moving flag alone: the body plays attack_bow_horse both times,
  // while the horse changes from horse_move at 1.4 to horse_idle at 1.0. The name
  // lance_sprint_stop gets no suffix and leaves the horse without an animation.
  const Case cases[] = {
      {"walk", false, "walk_move_horse", 1.4, "horse_move", 1.4},
      {"idle", false, "idle_horse", 1.0, "horse_idle", 1.0},
      {"lance_sprint", false, "lance_sprint_move_horse", 1.4, "horse_move", 1.4},
      {"lance_sprint_finish_0002", false, "lance_sprint_finish_0002_move_horse", 0.9, "horse_move", 1.4},
      {"lance_sprint_break", false, "lance_sprint_break_move_horse", 0.9, "horse_move", 1.4},
      {"lance_sprint_stop", false, "lance_sprint_stop", 1.0, "", 0.0},
      {"attack_bow", true, "attack_bow_horse", 1.0, "horse_move", 1.4},
      {"attack_bow", false, "attack_bow_horse", 1.0, "horse_idle", 1.0},
  };
  for (const Case& c : cases) {
    BSTeamUnit* rider = still(kRider);
    rider->_handle_animation(c.request, false, 1.0, c.move_attack);
    EXPECT_EQ(rider->_get_current_animation_name(), c.played) << c.request;
    engine::AnimationPlayer& horse = *rider->get_horse_animation_player();
    EXPECT_EQ(horse.get_current_animation(), c.horse) << c.request;
    // Read before speed_of is called, because the single step taken in there moves the horse's
    // playhead as well as the body's.
    const double horse_before = horse.get_current_animation_position();
    EXPECT_NEAR(speed_of(*rider->get_body_animation_player()), c.speed, 1e-9) << c.request;
    // Tests the first character, which is the terminator for an empty name. A horse without an
    // animation has no playhead to measure.
    if (*c.horse) {
      EXPECT_NEAR((horse.get_current_animation_position() - horse_before) * 60.0, c.horse_speed, 1e-9) << c.request;
    }
    rider->queue_free();
  }
}

// The counterpart of the rider's table: on foot the name gets no suffix, the caller's speed
// reaches the player as it is, and the horse's player stays idle although the node exists.
TEST_F(BattleUnitLookTest, FootNamesPassUnchangedAtTheRequestedSpeed) {
  BSTeamUnit* unit = still(kFootSoldier);
  unit->_handle_animation("attack_one_hand", false, 1.25);
  EXPECT_EQ(unit->_get_current_animation_name(), "attack_one_hand");
  EXPECT_NEAR(speed_of(*unit->get_body_animation_player()), 1.25, 1e-9);
  EXPECT_FALSE(unit->get_horse_animation_player()->is_playing());
}

TEST_F(BattleUnitLookTest, RestartOnlyWhenForcedOrTheMovingFlagChanges) {
  struct Case {
    const char* name;
    bool force;
    bool move_attack;
    bool restarted;
  };
  // Each row repeats attack_bow on a rider already playing it. The third row is not forced, yet it
  // restarts, because the flag goes from false to true while the name stays the same.
  const Case cases[] = {{"same request", false, false, false},
                        {"forced", true, false, true},
                        {"moving shot of the same animation", false, true, true}};
  for (const Case& c : cases) {
    BSTeamUnit* rider = still(kRider);
    rider->_handle_animation("attack_bow");
    // Brings the playhead away from zero; otherwise a restart could not be told from an animation
    // that simply ran on.
    step(10);
    engine::AnimationPlayer& body = *rider->get_body_animation_player();
    const double position = body.get_current_animation_position();
    ASSERT_GT(position, 0.0) << c.name;
    rider->_handle_animation("attack_bow", c.force, 1.0, c.move_attack);
    // No step lies between the second call and this reading, so a position of exactly 0.0 can only
    // come from a restart.
    EXPECT_EQ(body.get_current_animation_position() == 0.0, c.restarted) << c.name;
    EXPECT_EQ(rider->is_move_attack, c.move_attack) << c.name;
    EXPECT_EQ(rider->get_horse_animation_player()->get_current_animation(), c.move_attack ? "horse_move" : "horse_idle")
        << c.name;
    rider->queue_free();
  }
}

// The soldiers of a kind play one copy of each timeline, yet each draws its own frames; a
// soldier made without the cosmetic layers gets timelines without frames.
TEST_F(BattleUnitLookTest, SoldiersOfAKindShareTimelinesAndDrawTheirOwnFrames) {
  namespace Layout = UnitSheetLayout;
  BSTeamUnit* walker = still(kFootSoldier);
  BSTeamUnit* stander = still(kFootSoldier);
  const auto walk = [](BSTeamUnit* unit) { return unit->get_body_animation_player()->get_animation("walk"); };
  ASSERT_TRUE(walk(walker));
  EXPECT_EQ(walk(walker), walk(stander));
  walker->_handle_animation("walk");
  stander->_handle_animation("idle");
  // The frames are written by the players as they advance, so some steps must pass before the
  // sprites show them. Two steps are still within the first frame.
  step(2);
  const auto body_frame = [](BSTeamUnit* unit) { return unit->get_node_as<engine::Sprite>("Body")->get_frame(); };
  const Layout::SheetAnimation& walk_entry = *Layout::find_animation(Layout::Sheet::FOOT, "walk");
  const Layout::SheetAnimation& idle_entry = *Layout::find_animation(Layout::Sheet::FOOT, "idle");
  EXPECT_EQ(body_frame(walker), Layout::cell_index(walk_entry, 0));
  EXPECT_EQ(body_frame(stander), Layout::cell_index(idle_entry, 0));
  // Into the walk's second frame.
  step(static_cast<int>(walk_entry.length / walk_entry.frames * 60.0) + 1);
  // A frame lasts length / frames seconds. With a length of 0.8 s and 8 frames, for example, that
  // is 0.1 s or 6 steps, plus 1; with the two steps before, 9 steps or 0.15 s at speed 1, which
  // lies inside the second frame (0.1 to 0.2 s).
  EXPECT_EQ(body_frame(walker), Layout::cell_index(walk_entry, 1));

  // The switch is global and takes effect when a unit is made. It goes back on straight after this
  // spawn, or the last soldier below and units of later tests would be made without their layers
  // too.
  BattleCosmetics::set_enabled(false);
  BSTeamUnit* plain = still(kFootSoldier);
  BattleCosmetics::set_enabled(true);
  EXPECT_NE(walk(plain), walk(walker));
  EXPECT_TRUE(walk(plain)->property_tracks().empty());
  EXPECT_FALSE(walk(walker)->property_tracks().empty());
  // A soldier made after the plain one still gets the walker's timeline: the version without
  // frames is kept beside the shared one and does not replace it.
  EXPECT_EQ(walk(still(kFootSoldier)), walk(walker));
}

TEST_F(BattleUnitLookTest, BodyFacingLeavesTheHorse) {
  BSTeamUnit* rider = still(kRider);
  const auto flipped = [rider](const char* layer) { return rider->get_node_as<engine::Sprite>(layer)->is_flipped_h(); };
  // With Mode::BODY the rider turns while his mount keeps its heading. Without a mode, as in the
  // later calls, horse and body turn together.
  rider->_change_node_direction(Facing::LEFT, Mode::BODY);
  EXPECT_TRUE(flipped("Body"));
  EXPECT_TRUE(flipped("MainWeapon"));
  EXPECT_FALSE(flipped("Horse"));
  // This node is mirrored through its scale instead of a flip flag: x becomes -1 and y stays 1, so
  // whatever hangs below it is mirrored as well.
  EXPECT_EQ(rider->get_node_as<engine::Node2D>("HurtEffectList")->get_scale(), engine::Vector2(-1, 1));
  rider->_change_node_direction(Facing::LEFT);
  EXPECT_TRUE(flipped("Horse"));
  rider->_change_node_direction(Facing::RIGHT);
  EXPECT_FALSE(flipped("Horse"));
  EXPECT_FALSE(flipped("Body"));
}

TEST_F(BattleUnitLookTest, ShadowsBySide) {
  constexpr const char* kTeammate = "resource/bs/unit/unit_shadow_teammate.png";
  constexpr const char* kEnemy = "resource/bs/unit/unit_shadow_enemy.png";
  struct Case {
    const char* name;
    BSTeamUnit* (BattleUnitLookTest::*spawn_side)(engine::Dictionary, engine::Vector2);
    bool teammate_shadow;
    bool enemy_shadow;
  };
  const Case cases[] = {{"player keeps the scene's", &BattleUnitLookTest::spawn_as<BSTeamUnitPlayer>, false, false},
                        {"ally", &BattleUnitLookTest::spawn_as<BSTeamUnitTeammate>, true, false},
                        {"enemy", &BattleUnitLookTest::spawn_as<BSTeamUnitEnemy>, false, true}};
  for (const Case& c : cases) {
    // The shadow is asked for while the unit is being set up, so the log is emptied before the
    // spawn. Without this the enemy row would still find the ally's shadow.
    engine::TextureCache::instance().clear();
    (this->*c.spawn_side)(soldier(kFootSoldier), {100, 100});
    EXPECT_EQ(was_requested(kTeammate), c.teammate_shadow) << c.name;
    EXPECT_EQ(was_requested(kEnemy), c.enemy_shadow) << c.name;
  }
}

// The two crowds of a melee are told apart by the colour each figure wears: blue for the
// player, violet for allies, red for enemies, on the foot or the mounted grid.
TEST_F(BattleUnitLookTest, EverySideWearsItsColourOnTheFigure) {
  constexpr const char* kFootMark = "resource/human/skin/side_mark/side_mark.png";
  constexpr const char* kMountedMark = "resource/human/skin/side_mark/side_mark_cavalry.png";
  enum class Hue { BLUE, VIOLET, RED };
  struct Case {
    const char* name;
    BSTeamUnit* (BattleUnitLookTest::*spawn_side)(engine::Dictionary, engine::Vector2);
    const char* soldier_uid;
    const char* mark;
    Hue hue;
  };
  const Case cases[] = {
      {"player on foot", &BattleUnitLookTest::spawn_as<BSTeamUnitPlayer>, kFootSoldier, kFootMark, Hue::BLUE},
      {"player rider", &BattleUnitLookTest::spawn_as<BSTeamUnitPlayer>, kRider, kMountedMark, Hue::BLUE},
      {"ally on foot", &BattleUnitLookTest::spawn_as<BSTeamUnitTeammate>, kFootSoldier, kFootMark, Hue::VIOLET},
      {"enemy on foot", &BattleUnitLookTest::spawn_as<BSTeamUnitEnemy>, kFootSoldier, kFootMark, Hue::RED},
      {"enemy rider", &BattleUnitLookTest::spawn_as<BSTeamUnitEnemy>, kRider, kMountedMark, Hue::RED}};
  for (const Case& c : cases) {
    engine::TextureCache::instance().clear();
    BSTeamUnit* unit = (this->*c.spawn_side)(soldier(c.soldier_uid), {100, 100});
    const auto* mark = unit->get_node_as<engine::Sprite>("SideMark");
    ASSERT_NE(mark, nullptr) << c.name;
    EXPECT_TRUE(mark->is_visible()) << c.name;
    EXPECT_TRUE(was_requested(c.mark)) << c.name;
    // The checks compare channels by a margin instead of fixing a colour, so a shade can be tuned
    // without touching the test. For violet, (0.7, 0.3, 0.9) passes since the smaller of red and
    // blue, 0.7, exceeds 0.3 + 0.3; a red of 0.5 would fail.
    const engine::Color colour = mark->get_modulate();
    switch (c.hue) {
      case Hue::BLUE:
        EXPECT_GT(colour.b, colour.r + 0.4f) << c.name;
        break;
      case Hue::VIOLET:
        EXPECT_GT(std::min(colour.r, colour.b), colour.g + 0.3f) << c.name;
        break;
      case Hue::RED:
        EXPECT_GT(colour.r, std::max(colour.g, colour.b) + 0.5f) << c.name;
        break;
    }
    unit->queue_free();
  }
}

TEST_F(BattleUnitLookTest, TheSideMarkMovesAndTurnsWithTheBody) {
  for (const char* soldier_uid : {kFootSoldier, kRider}) {
    BSTeamUnit* unit = still(soldier_uid);
    const auto* mark = unit->get_node_as<engine::Sprite>("SideMark");
    const auto* body = unit->get_node_as<engine::Sprite>("Body");
    unit->_handle_animation("walk");
    // Twelve readings, three steps apart, cover 36 steps or 0.6 s of the walk. The mark is a
    // sprite of its own, so a single equal frame at the start would not show that it keeps pace
    // with the body.
    for (int i = 0; i < 12; ++i) {
      step(3);
      EXPECT_EQ(mark->get_frame(), body->get_frame()) << soldier_uid;
    }
    EXPECT_EQ(mark->get_position(), body->get_position()) << soldier_uid;
    // The mark has to follow the body's facing even when the horse keeps its own, or the colour
    // would lie mirrored against the figure.
    unit->_change_node_direction(Facing::LEFT, Mode::BODY);
    EXPECT_TRUE(mark->is_flipped_h()) << soldier_uid;
    unit->_change_node_direction(Facing::RIGHT);
    EXPECT_FALSE(mark->is_flipped_h()) << soldier_uid;
    unit->queue_free();
  }
}

TEST_F(BattleUnitLookTest, CrewIconsFloatOverTheHead) {
  constexpr const char* kIcon = "resource/bs/interface/button/need_worker_icon.png";
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  // Cleared after the spawn, so that what the unit asked for during its set-up does not count.
  engine::TextureCache::instance().clear();
  unit->_head_icon_animation(kIcon);
  EXPECT_TRUE(was_requested(kIcon));
  // The icon has no animation of its own here; it floats up with the one used for a weapon change.
  EXPECT_EQ(unit->get_node_as<engine::AnimationPlayer>("ChangeWeaponEffect/AnimationPlayer")->get_current_animation(),
            "change_weapon");
}

TEST_F(BattleUnitLookTest, SoundByWeaponInHand) {
  struct Case {
    const char* main_weapon;
    const char* sfx_type;
    const char* pool;
  };
  // ATTACK is resolved through the weapon in hand: a bow leads to BOW_ATTACK, a sword to
  // DEFAULT_ATTACK. BOW_DRAW and BODY_FALL name their pool directly, the latter even with an axe
  // in hand.
  const Case cases[] = {{"th_bow_0001", "ATTACK", "BOW_ATTACK"},
                        {"th_crossbow_0001", "ATTACK", "CROSSBOW_ATTACK"},
                        {"oh_sword_0001", "ATTACK", "DEFAULT_ATTACK"},
                        {"th_bow_0001", "BOW_DRAW", "BOW_DRAW"},
                        {"oh_axe_0001", "BODY_FALL", "BODY_FALL"}};
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  engine::AudioStreamPlayer& player = *unit->get_attack_sfx();
  for (const Case& c : cases) {
    // The weapon is written straight into the values with nothing but its uid, and the one unit
    // serves all rows, so play_sfx has to look at the weapon on each call.
    unit->values->main_weapon = engine::Dictionary{{"uid", c.main_weapon}};
    // Counting plays shows that a sound was started in this row, which the stream alone could not
    // tell if it were left from the row before.
    const uint64_t plays = player.get_play_count();
    unit->play_sfx(c.sfx_type);
    EXPECT_EQ(player.get_play_count(), plays + 1) << c.pool;
    ASSERT_TRUE(player.get_stream()) << c.pool;
    const engine::Array pool = SoundConstants::SFX_STREAM_PATH_DIC().get(c.pool).as_array();
    bool in_pool = false;
    // Any path of the pool is accepted, since the row fixes the pool and not which of its sounds
    // is taken.
    for (const engine::Variant& path : pool) in_pool = in_pool || path.as_string() == player.get_stream()->get_path();
    EXPECT_TRUE(in_pool) << c.pool << " " << player.get_stream()->get_path();
  }
}

}  // namespace
}  // namespace sandtable::test_support
