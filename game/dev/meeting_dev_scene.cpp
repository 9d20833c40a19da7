/*
 * Starts a new sandbox world, puts a robber army beside the player and later sends it at them. The
 * ready step seeds the game and enters the world, and the frame step then goes through three
 * phases: wait for the world and its player, place the army once, and count time until the walk
 * order. After that order it switches itself off.
 */
#include "game/dev/meeting_dev_scene.h"

#include "game/start/first_menu.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kBeside{110, 0};
constexpr int kInfantry = 16;
constexpr int kCavalry = 8;

engine::Array robber_units() {
  engine::Array units;
  for (int i = 0; i < kInfantry + kCavalry; ++i) {
    // The first 16 units, 0 to 15, are infantry and the last 8, 16 to 23, are cavalry.
    units.append(engine::Dictionary{{"hp", -1},
                                    {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                    {"soldier_uid", i < kInfantry ? "wild_soldier_0001" : "wild_soldier_0004"}});
  }
  return units;
}

}  // namespace

TestTeamMeet::TestTeamMeet() : Node("TestTeamMeet") {}

void TestTeamMeet::_ready() {
  // Seeding has to come first, because the hero is looked up in the game's state and the name is
  // skipped if no record is found.
  seed_new_sandbox_game();
  // The default character has no name until the story page gives it one.
  if (auto hero = HeroUtils::get_hero_json(engine::String(InitHeroConstants::PLAYER_HERO_ID))) (*hero)["hero_name"] = "阿尔文";
  enter_main_world();
  set_process(true);
}

void TestTeamMeet::_process(double delta) {
  auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get());
  // The world may not stand yet in the first frames, so this simply tries again in the next one.
  if (!world || !world->is_inside_tree() || !world->get_player()) return;
  if (!placed_) {
    placed_ = true;
    // With the player at (500, 300) the robbers stand at (610, 300).
    const engine::Vector2 at = world->get_player()->get_position() + kBeside;
    robbers_ = world->create_army(engine::Dictionary{{"team_id", "team_dev_robbers"},
                                                     {"position_x", at.x},
                                                     {"position_y", at.y},
                                                     {"army_power", WSTeamUnitConstant::ARMY_POWER_ENUM::WILD},
                                                     {"army_identity", WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER},
                                                     {"team_data", robber_units()}});
    if (robbers_) robbers_->set_name("DevRobbers");
    // World time runs, as the bar's button would start it, so that the teams move.
    world->button_control_biology_stop(false);
    return;
  }
  // Counting starts in the frame after placing, so loading time is not part of the wait.
  waited_ += delta;
  if (waited_ < WALK_AFTER_SECONDS) return;
  // Switched off before the order, so it is given once even if the robbers are gone.
  set_process(false);
  // Another team may have beaten them meanwhile.
  if (robbers_) robbers_->set_special_walk_target(world->get_player(), WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::ARMY);
}

}  // namespace sandtable
