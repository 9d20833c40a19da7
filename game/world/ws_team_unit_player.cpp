/*
 * Sets up the player's world team from the global player state and connects it to the world scene
 * and its pages. Teams whose checked box enters the view circle are kept in a map, which a
 * repeating timer goes through to rate how well each is scouted; leaving the circle resets the
 * rating. Arriving at a location or meeting a team stops the world and emits a signal for the
 * matching page. The cure tick also advances the skills of the living heroes.
 */
#include "game/world/ws_team_unit_player.h"

#include <algorithm>

#include "engine/physics/shape_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "game/state/common_constants.h"
#include "game/state/common_utils.h"
#include "game/state/debug_config.h"
#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/unit/hero_utils.h"
#include "game/unit/skill_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_checked_box.h"

namespace sandtable {

namespace {

constexpr int kFullMapInvestigation = 999;

// Null without a world scene, so callers check it before use.
WorldScene* world_scene() { return dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get()); }

// The player's hero merged for its looks: no armour shown.
engine::Dictionary player_look_json() {
  // A deep copy, because the next line overwrites the armour; on the shared record that would take
  // it off the player.
  engine::Dictionary look = UnitUtils::get_player_json().value_or(engine::Dictionary()).duplicate(true);
  look["armour"] = engine::Dictionary{{"uid", ""}};
  return look;
}

}  // namespace

void WSTeamUnitPlayer::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<WSTeamUnitPlayer>(); });
}

WSTeamUnitPlayer::WSTeamUnitPlayer() : WSTeamUnit("WSTeamUnitPlayer") {
  update_investigation_data_timer_node = create_child<engine::Timer>();
  update_investigation_data_timer_node->set_name("UpdateInvestigationDataTimer");
  update_investigation_data_timer_node->set_wait_time(INVESTIGATION_SECONDS);
  update_investigation_data_timer_node->set_timer_process_mode(engine::Timer::ProcessMode::PHYSICS);
  // Starts by itself, so rating begins without a call from init_data.
  update_investigation_data_timer_node->set_autostart(true);
  update_investigation_data_timer_node->timeout.connect(this, &WSTeamUnitPlayer::_on_UpdateInvestigationDataTimer_timeout);
}

void WSTeamUnitPlayer::init_data(engine::Navigation2D* nav_node) {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  is_player = true;
  set_position({player.player_data.get("position_x").as_float(), player.player_data.get("position_y").as_float()});
  assign_record_members(player.player_data);
  team_data = player.team_data;
  goods_list = player.my_goods_list;
  // Has to come before the full-map override, which replaces one of the values computed here.
  _update_group_skill(team_data);
  if (DebugConfig::FULL_MAP_VIEW_OPEN) {
    group_skill_bean.group_skill_investigation = kFullMapInvestigation;
    // The view distances derive from the skill, so they are computed again and the day value
    // copied out.
    group_skill_bean.compute_skill_influence_value();
    view_distance = group_skill_bean.view_distance;
  }
  update_leader_look(player_look_json());
  leader_values = UnitAttributeValuesUtils::instance_by_json(UnitUtils::get_leader_json(team_data));
  check_circle->set_radius(view_distance);
  // Duplicated before the erasing below, which would otherwise remove the team and goods from the
  // player's own record.
  other_info_dic = player.player_data.duplicate(true);
  other_info_dic.erase("team_data");
  other_info_dic.erase("goods_list");
  refresh_summary_display();
  refresh_investigation_display();
  army_name_node->set_font_color(CommonConstants::COLOR_GOLDEN);
  army_count_label_node->set_font_color(CommonConstants::COLOR_GOLDEN);
  set_navigation(nav_node);
  // Replaces the radius set above by the one for the current time of day; it needs the group skill
  // to be computed.
  update_view_distance_by_day_and_night();
  common_tail();
}

void WSTeamUnitPlayer::set_special_walk_target_player(engine::Node2D* target, MoveTargetType type) {
  set_special_walk_target(target, type);
  // The walk target is set before the click, so whatever the click triggers finds it in place.
  // Targets that are not clickable are only walked to.
  if (auto* clickable = dynamic_cast<Clickable*>(target)) clickable->mouse_click();
}

bool WSTeamUnitPlayer::is_sheltered_from(const WSTeamUnit& other) const {
  // During the grace time the player's team is sheltered from every team, whatever the base rule
  // says.
  return meet_grace_left > 0.0 || WSTeamUnit::is_sheltered_from(other);
}

void WSTeamUnitPlayer::_physics_process(double delta) {
  // Counted down before the base step, so that step already sees the new value. The clamp turns
  // 0.01 left minus a step of 0.02 into 0.
  meet_grace_left = std::max(0.0, meet_grace_left - delta);
  WSTeamUnit::_physics_process(delta);
}

void WSTeamUnitPlayer::update_camera_zoom_ref(double zoom) {
  update_info_scale(zoom);
  for (auto& [id, team] : discoverable_army_node_dic) {
    // Teams outside the circle are not in the map and keep their scale.
    if (CommonUtils::node_is_alive(team)) team->update_info_scale(zoom);
  }
}

void WSTeamUnitPlayer::_on_CheckBox_area_entered(engine::Area2D* area) {
  // Areas of another kind also reach this handler; only a checked box leads to a team.
  auto* box = dynamic_cast<WSTeamUnitCheckedBox*>(area);
  WSTeamUnit* team = box ? box->get_real_node() : nullptr;
  if (!team) return;
  team->be_checked_by_player();
  // Keyed by id, so a repeated entry replaces the old one instead of adding a second.
  discoverable_army_node_dic[team->get_instance_id()] = engine::Ref<WSTeamUnit>(team);
  if (is_hostile_to(*team)) team->mark_as_enemy();
}

void WSTeamUnitPlayer::_on_CheckBox_area_exited(engine::Area2D* area) {
  auto* box = dynamic_cast<WSTeamUnitCheckedBox*>(area);
  WSTeamUnit* team = box ? box->get_real_node() : nullptr;
  if (!team) return;
  team->checked_cancel_by_player();
  // The timer no longer rates the team once it is erased, so without this reset it would keep its
  // last level.
  team->update_be_investigation_level(SkillConstants::INVESTIGATION_LEVEL_ENUM::NONE);
  discoverable_army_node_dic.erase(team->get_instance_id());
}

void WSTeamUnitPlayer::_on_UpdateInvestigationDataTimer_timeout() {
  for (auto& [id, team] : discoverable_army_node_dic) {
    // Skipped rather than erased, since erasing here would invalidate the loop's iterator.
    if (!CommonUtils::node_is_alive(team)) continue;
    // Passed on as a square: a team 30 across and 40 down is rated with 2500, not 50.
    const double distance_square = get_global_position().distance_squared_to(team->get_global_position());
    const InvestigationLevel level =
        SkillUtils::get_investigation_level(distance_square, group_skill_bean.investigation_level_distance_list,
                                            group_skill_bean.investigation_level_distance_night_list);
    team->update_be_investigation_level(level);
  }
}

void WSTeamUnitPlayer::_handle_reached() {
  WorldScene* world = world_scene();
  if (world) world->button_control_biology_stop(true);
  // Only a location opens a menu; arriving at another kind of target ends here with the world
  // still running.
  if (move_target_type != WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::LOCATION) return;
  if (world) world->stop();
  // Set before the signal, so a menu opened by it can read which location was entered.
  GlobalPlayerData::instance().current_into_location_node = special_walk_target.get();
  open_castle_menu_sign.emit();
}

void WSTeamUnitPlayer::handle_team_meet(WSTeamUnit& other) {
  // The world stops before the page opens. No battle starts here; the choice is left to the
  // listeners of the signal.
  if (WorldScene* world = world_scene()) world->stop();
  open_team_meet_page.emit(this, &other);
}

// The cure timer puts this result into its report as learn_progress. The gain is per tick and does
// not depend on the seconds.
double WSTeamUnitPlayer::_cure_timer_do_some_dif(double /*seconds*/) { return _learn_skill(); }

double WSTeamUnitPlayer::_learn_skill() {
  double progress = 0.0;
  const engine::Array heroes = UnitUtils::list_hero_json(team_data, UnitConstant::LIVING_STATUS_ENUM::LIVING);
  for (const engine::Variant& item : heroes) {
    // The hero's own record is fetched because learn_skill has to change that one.
    std::optional<engine::Dictionary> hero = HeroUtils::get_hero_json(item.as_dictionary().get("hero_uid").as_string());
    if (!hero) continue;
    const engine::String field = SkillUtils::get_current_learn_skill_field(*hero);
    // Two heroes with a gain of 4 each at a status factor of 0.5 learn 2 each, and the tick
    // returns 4.
    const double amount = SkillUtils::get_plus_learn_progress_value(*hero, field) * status_factor();
    SkillUtils::learn_skill(*hero, field, amount);
    progress += amount;
  }
  return progress;
}

}  // namespace sandtable
