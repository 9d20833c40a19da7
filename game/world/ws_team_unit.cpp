/*
 * Builds a world team out of nodes, moves it over the map and runs its action status. A walk
 * starts by giving the navigation agent a target and changing to WALK; the physics step then
 * follows the waypoints until the agent reports the end, which puts the team to REST. Status
 * changes go through _change_action_status, which undoes the old status before applying the new
 * one, and that is where the AI, timers, collision shapes and icon are switched. Set-up has to
 * fill the records, the team summary and the group skill before common_tail computes the speed and
 * saves the team.
 */
#include "game/world/ws_team_unit.h"


#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/timer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_common_data.h"
#include "game/unit/skill_utils.h"
#include "game/unit/unit_sheet_layout.h"
#include "game/unit/unit_utils.h"
#include "game/world/battle_utils.h"
#include "game/world/global_common_data_utils.h"
#include "game/world/navigation_agent_custom.h"
#include "game/world/world_collision_layers.h"
#include "game/world/ws_team_ai_execute.h"
#include "game/world/ws_team_unit_checked_box.h"
#include "game/world/ws_team_unit_utils.h"

namespace sandtable {

namespace {

using Status = WSTeamUnitConstant::ACTION_STATUS_ENUM::Value;
namespace StatusEnum = WSTeamUnitConstant::ACTION_STATUS_ENUM;
namespace TargetEnum = WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM;

constexpr double kFadeSeconds = 0.3;
// The detection radii are in map pixels and are not scaled with the figure. Two meet circles of 16
// touch when the teams are 32 apart, and a check circle of radius r finds a team's checked circle
// of 12 from r + 12 away.
constexpr double kBodyRadius = 8.0;
constexpr double kCheckedRadius = 12.0;
constexpr double kMeetRadius = 16.0;
// The team's lines stand centred above the figure's head, which every sheet keeps in its avatar square.
constexpr double kInfoBottomAboveGround = UnitSheetLayout::FOOT_GROUND_Y - UnitSheetLayout::AVATAR_SQUARE.y + 4.0;
constexpr double kInfoLineHeight = 14.0;
constexpr double kInfoWidth = 160.0;
constexpr double kShowDetailRadius = 20.0;
constexpr double kBattleTimerSeconds = 1.0;
constexpr double kCureTimerSeconds = 1.0;
constexpr const char* kRestIcon = "resource/ws/icon/team_rest_icon.png";
constexpr const char* kBattleIcon = "resource/ws/icon/team_battle_icon.png";

// Makes an area with one circle as its shape. `circle_out` receives a plain pointer to that circle
// for a caller that resizes it later; the collision shape holds the shared pointer.
engine::Area2D* add_area(engine::Node& parent, const char* name, uint32_t layer, uint32_t mask, double radius,
                         engine::CircleShape2D** circle_out = nullptr) {
  auto* area = parent.create_child<engine::Area2D>(name);
  area->set_collision_layer(layer);
  area->set_collision_mask(mask);
  auto circle = std::make_shared<engine::CircleShape2D>();
  circle->set_radius(radius);
  if (circle_out) *circle_out = circle.get();
  area->create_child<engine::CollisionShape2D>("CollisionShape2D", circle);
  return area;
}

engine::Sprite* add_sprite(engine::Node& parent, const char* name, const char* texture_path = nullptr) {
  auto* sprite = parent.create_child<engine::Sprite>();
  sprite->set_name(name);
  if (texture_path) CommonUtils::update_texture(*sprite, texture_path);
  return sprite;
}

// One centred line of the team's box above its leader; the pointer passes through it to the team.
engine::Label* add_info_line(engine::Node& parent, const char* name, double y) {
  auto* label = parent.create_child<engine::Label>();
  label->set_name(name);
  // The box runs from x = -80 to 80, so centred text sits over the team's origin.
  label->set_rect({-kInfoWidth / 2, y, kInfoWidth, kInfoLineHeight});
  label->set_align(engine::HAlign::CENTER);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

// Makes one layer of the leader's figure. The offset is the cell's centre minus the foot point, so
// the feet stand on the node's origin and the body, hair and armour layers line up.
engine::Sprite* add_sheet_layer(engine::Node& parent, const char* name) {
  namespace Layout = UnitSheetLayout;
  engine::Sprite* sprite = add_sprite(parent, name);
  sprite->set_hframes(Layout::COLUMNS);
  sprite->set_vframes(Layout::FOOT_ROWS);
  sprite->set_offset({Layout::CELL_SIZE / 2.0 - Layout::FIGURE_CENTER_X, Layout::CELL_SIZE / 2.0 - Layout::FOOT_GROUND_Y});
  return sprite;
}

// Fades the target in (shown first) or out (hidden last), calling `end_method` at the end.
std::shared_ptr<engine::Animation> fade(const std::string& target, bool in, const char* end_method = nullptr) {
  const engine::Color clear(1, 1, 1, 0), full(1, 1, 1, 1);
  engine::AnimationBuilder builder(kFadeSeconds);
  builder.property(target, "modulate", {{0.0, in ? clear : full}, {kFadeSeconds, in ? full : clear}});
  // Fading in sets visible at 0 s, before the colour changes; fading out clears it at 0.3 s, once
  // the target is fully transparent. STEP suits a value that is either true or false.
  builder.property(target, "visible", {{in ? 0.0 : kFadeSeconds, in}}, engine::Animation::Interpolation::STEP);
  // The method is found by its name, so it has to be in the ClassDB before the animation reaches
  // this key.
  if (end_method) builder.call(".", kFadeSeconds, end_method);
  return builder.build();
}

// The player sits under the node it fades, which is why the animations' target path is just ".".
engine::AnimationPlayer* add_show_hide_player(engine::Node& parent) {
  auto* player = parent.create_child<engine::AnimationPlayer>();
  player->add_animation("show", fade(".", true));
  player->add_animation("hide", fade(".", false));
  return player;
}

engine::Timer* add_timer(engine::Node& parent, const char* name, double seconds) {
  auto* timer = parent.create_child<engine::Timer>();
  timer->set_name(name);
  timer->set_wait_time(seconds);
  // Timed by physics frames, the same clock that moves the teams.
  timer->set_timer_process_mode(engine::Timer::ProcessMode::PHYSICS);
  return timer;
}

}  // namespace

// The "disappear" animation calls this method by name when it ends; without the entry a team could
// not be deleted after its fade.
void WSTeamUnit::register_methods() {
  engine::ClassDB::instance().add_method("_handle_need_delete", &WSTeamUnit::_handle_need_delete);
}

WSTeamUnit::WSTeamUnit(std::string name) : KinematicBody2D(std::move(name)) {
  // The body has a layer but an empty mask, so it looks for nothing itself; noticing other teams
  // is the work of the areas below.
  set_collision_layer(WorldCollisionLayers::TEAM_BODY);
  set_collision_mask(0);
  auto body_circle = std::make_shared<engine::CircleShape2D>();
  body_circle->set_radius(kBodyRadius);
  create_child<engine::CollisionShape2D>("CollisionShape2D", body_circle);

  auto* avatar = create_child<engine::Node2D>("Avatar");
  // Only the figure is scaled. Positions that have to match it, such as the info box and the icon,
  // multiply by FIGURE_SCALE themselves.
  avatar->set_scale({FIGURE_SCALE, FIGURE_SCALE});
  body_node = add_sheet_layer(*avatar, "Body");
  hair_node = add_sheet_layer(*avatar, "Hair");
  armour_node = add_sheet_layer(*avatar, "Armour");

  // Starts with radius 0 and so sees nothing yet; `check_circle` is kept to give it its real size
  // later.
  check_box_node = add_area(*this, "CheckBox", 0, WorldCollisionLayers::CHECKED_AREA, 0.0, &check_circle);
  // The passive side of being seen: it lies on the layer that check boxes and AI search areas look
  // for, and does no looking of its own. Its special type is what lets a finder get from the area
  // back to the team.
  checked_box_node = add_child(std::make_unique<WSTeamUnitCheckedBox>());
  checked_box_node->set_collision_layer(WorldCollisionLayers::CHECKED_AREA);
  checked_box_node->set_collision_mask(0);
  checked_box_node->set_monitoring(false);
  auto checked_circle = std::make_shared<engine::CircleShape2D>();
  checked_circle->set_radius(kCheckedRadius);
  checked_box_node->create_child<engine::CollisionShape2D>("CollisionShape2D", checked_circle);
  // Layer and mask are the same here, so when two teams come close each one's area detects the
  // other's.
  meet_check_box_node =
      add_area(*this, "MeetCheckBox", WorldCollisionLayers::MEET_AREA, WorldCollisionLayers::MEET_AREA, kMeetRadius);
  show_detail_check_box_node =
      add_area(*this, "ShowDetailCheckBox", WorldCollisionLayers::MOUSE_TARGET, WorldCollisionLayers::MOUSE_AREA,
               kShowDetailRadius);
  show_detail_position_node = create_child<engine::Node2D>("ShowDetailPosition");
  show_detail_position_node->set_position({0, -40 * FIGURE_SCALE});

  info_node = create_child<engine::Node2D>("Info");
  // Room for three lines of 14 px: the box starts 42 px above the height reserved over the
  // figure's head, with the name at 0, the count at 14 and the investigation level at 28.
  info_node->set_position({0, -kInfoBottomAboveGround * FIGURE_SCALE - 3 * kInfoLineHeight});
  info_node->set_visible(false);
  army_name_node = add_info_line(*info_node, "ArmyName", 0);
  army_name_node->set_visible(false);
  army_name_animation_node = add_show_hide_player(*army_name_node);
  army_count_node = info_node->create_child<engine::Node2D>("ArmyCount");
  army_count_node->set_position({0, kInfoLineHeight});
  army_count_node->set_visible(false);
  army_count_animation_node = add_show_hide_player(*army_count_node);
  army_count_label_node = add_info_line(*army_count_node, "ArmyCountLabel", 0);
  army_count_pic_list_node = army_count_node->create_child<engine::HBoxContainer>();
  army_count_pic_list_node->set_name("ArmyCountPicList");
  // The same rectangle as the count label, so icons and text would cover each other if both were
  // shown.
  army_count_pic_list_node->set_rect({-kInfoWidth / 2, 0, kInfoWidth, kInfoLineHeight});
  army_count_pic_list_node->set_alignment(engine::BoxContainer::Alignment::CENTER);
  army_count_pic_list_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  investigation_level_node = add_info_line(*info_node, "InvestigationLevel", 2 * kInfoLineHeight);

  select_effect_node = add_sprite(*this, "SelectEffect", "resource/ws/team/select_effect.png");
  select_effect_node->set_visible(false);
  select_animation_node = select_effect_node->create_child<engine::AnimationPlayer>();
  select_animation_node->add_animation(
      "select", engine::AnimationBuilder(1.0, true)
                    .property(".", "scale", {{0.0, engine::Vector2(1, 1)}, {0.5, engine::Vector2(1.2, 1.2)}, {1.0, engine::Vector2(1, 1)}})
                    .build());
  check_effect_node = add_sprite(*this, "CheckEffect", "resource/ws/team/check_effect.png");
  check_effect_node->set_visible(false);
  right_tag_icon_node = add_sprite(*this, "RightTagIcon");
  right_tag_icon_node->set_position({20 * FIGURE_SCALE, -20 * FIGURE_SCALE});
  right_tag_icon_node->set_visible(false);

  navigation_agent_custom_node = create_child<NavigationAgentCustom>();
  ws_team_ai_execute_node = create_child<WSTeamAIExecute>();
  auto* timers = create_child<engine::Node>("TimerList");
  battle_timer_node = add_timer(*timers, "BattleTimer", kBattleTimerSeconds);
  cure_timer_node = add_timer(*timers, "CureTimer", kCureTimerSeconds);

  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("appear", fade(".", true));
  // Only the fade-out ends in a method call. It runs after each disappearance, and need_delete
  // then decides whether the team really goes.
  animation_player_node->add_animation("disappear", fade(".", false, "_handle_need_delete"));

  // Signals are connected last, when the nodes their handlers use exist.
  navigation_agent_custom_node->reached_stage_sign.connect(this, &WSTeamUnit::_on_NavigationAgentCustom_reached_stage_sign);
  navigation_agent_custom_node->reached_final_sign.connect(this, &WSTeamUnit::_on_NavigationAgentCustom_reached_final_sign);
  battle_timer_node->timeout.connect(this, &WSTeamUnit::_on_BattleTimer_timeout);
  cure_timer_node->timeout.connect(this, &WSTeamUnit::_on_CureTimer_timeout);
  check_box_node->area_entered.connect(this, &WSTeamUnit::_on_CheckBox_area_entered);
  check_box_node->area_exited.connect(this, &WSTeamUnit::_on_CheckBox_area_exited);
  meet_check_box_node->area_entered.connect(this, &WSTeamUnit::meet_area);
  meet_check_box_node->area_exited.connect(this, &WSTeamUnit::_on_MeetCheckBox_area_exited);
  show_detail_check_box_node->area_entered.connect(this, &WSTeamUnit::_on_ShowDetailCheckBox_area_entered);
  show_detail_check_box_node->area_exited.connect(this, &WSTeamUnit::_on_ShowDetailCheckBox_area_exited);
}

WSTeamUnit::~WSTeamUnit() = default;

// A null variant, not an empty dictionary, tells the caller that the team has no record.
engine::Variant WSTeamUnit::get_data_json() const {
  return has_data_json ? engine::Variant(data_json) : engine::Variant();
}

bool WSTeamUnit::is_hostile_to(const WSTeamNode& other) const {
  const auto* team = dynamic_cast<const WSTeamUnit*>(&other);
  // A node that is not a WSTeamUnit has no identity to compare and so is not hostile.
  return team && WSTeamUnitUtils::get_relation_enum(*this, *team) == WSTeamUnitConstant::ARMY_RELATION_ENUM::HOSTILITY;
}

// ---- Set-up ----

void WSTeamUnit::assign_record_members(const engine::Dictionary& record) {
  // Only the keys present in the record are taken over; the others leave their members as they
  // were, so a partial record is fine.
  if (record.has("team_id")) team_id = record.get("team_id").as_string();
  if (record.has("money")) money = record.get("money").as_int();
  if (record.has("goods_list")) goods_list = record.get("goods_list").as_array();
  if (record.has("team_data")) team_data = record.get("team_data").as_array();
  if (record.has("idle_team_data")) idle_team_data = record.get("idle_team_data").as_array();
  if (record.has("army_power")) army_power = record.get("army_power").as_int();
  if (record.has("army_identity")) army_identity = record.get("army_identity").as_int();
}

void WSTeamUnit::_update_group_skill(const engine::Array& unit_jsons) {
  // Rebuilt from the whole array rather than adjusted, so the caller has to pass every unit that
  // should count. The view distance is copied from the result and changes with it.
  group_skill_bean = GroupSkillBeanUtils::new_group_skill_bean(unit_jsons);
  view_distance = group_skill_bean.view_distance;
}

void WSTeamUnit::update_leader_look(engine::Dictionary look_json) {
  struct Layer {
    const char* slot;
    engine::Sprite* sprite;
    // Worn where the record has none, so that every leader shows a whole figure; empty for none.
    const char* fallback_uid;
  };
  // Body and hair have a look to fall back on, while armour may be missing altogether.
  const Layer layers[] = {{"body", body_node, "body_0001"}, {"hair", hair_node, "hair_0001"}, {"armour", armour_node, ""}};
  for (const auto& [slot, sprite, fallback_uid] : layers) {
    const engine::Dictionary record =
        look_json.has(slot) ? look_json.get(slot).as_dictionary() : engine::Dictionary{{"uid", fallback_uid}};
    const engine::Dictionary resolved = WeaponUtils::get_weapon_json(record);
    // A record that resolves to nothing gives an empty path, which is still passed on so that the
    // layer does not keep its former picture by being skipped.
    const engine::String path = resolved.is_empty() ? engine::String() : WeaponUtils::get_texture_path(resolved);
    // Left unset when the resolved record names no colour.
    std::optional<engine::Color> color;
    if (resolved.has("color")) color = WeaponUtils::get_defalut_color(resolved.get("color"));
    CommonUtils::update_texture(*sprite, path, color);
  }
}

void WSTeamUnit::refresh_summary_display() {
  // The summary is rebuilt first, because the name shown is read from it.
  update_team_info();
  army_name_node->set_text(team_info_bean.team_name);
}

void WSTeamUnit::update_team_info() {
  // The summary is derived from team_data and other_info_dic, so a change to either shows only
  // after this has run.
  team_info_bean = TeamInfoBeanUtils::get_team_info_bean(team_data, other_info_dic);
  refresh_count_display();
}

void WSTeamUnit::update_group_skill_by_node_list(const std::vector<const BSTeamUnitNode*>& nodes) {
  engine::Array records;
  for (const BSTeamUnitNode* node : nodes) {
    // Null nodes and nodes without values are left out, so the skill is computed from the
    // remaining units alone.
    if (node && node->get_values()) records.append(node->get_values()->json);
  }
  _update_group_skill(records);
}

void WSTeamUnit::set_navigation(engine::Navigation2D* nav_node) {
  // Gives the agent the map and the tolerance from this team's own prevent_shaking, the same
  // member the trade AI uses to judge its arrival.
  navigation_agent_custom_node->init_data(nav_node, prevent_shaking);
}

void WSTeamUnit::common_tail() {
  // The last step of set-up. The speed depends on the soldier counts in team_info_bean and on the
  // motility in group_skill_bean, so update_team_info and _update_group_skill have to run before
  // it.
  int64_t cavalry = 0, others = 0;
  for (const auto& [type, entry] : team_info_bean.soldier_type_count_dic) {
    const int64_t count = entry.as_dictionary().get("count").as_int();
    const int64_t fight_type = type.as_int();
    // Both cavalry types go into one sum: 10 melee riders, 5 remote riders and 30 foot soldiers
    // give cavalry 15 and others 30.
    const bool mounted = fight_type == UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_MELEE ||
                         fight_type == UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_REMOTE;
    (mounted ? cavalry : others) += count;
  }
  speed = SkillUtils::get_world_team_speed({cavalry, others, group_skill_bean.group_skill_motility,
                                            WSTeamUnitConstant::DEFALUT_CAVALRY_SPEED,
                                            WSTeamUnitConstant::DEFALUT_INFANTRY_SPEED});
  speed_init = speed;
  GlobalArmyDataUtils::save_team(*this);
  GlobalCommonDataUtils::connect_biology_stop_update_sign(*this);
  // The signal connected above tells of later changes only, so a team created while the world
  // stands still has to be stopped here.
  if (GlobalCommonData::instance().is_biology_stop()) biology_stop(true);
  cure_timer_node->start();
}

// ---- Movement ----

void WSTeamUnit::set_walk_target(engine::Vector2 target) {
  // Sends the team to a plain point and forgets any team or location it was heading for. The
  // forgotten target is not told, so a selection mark on it has to be cleared with
  // special_walk_target_unselect beforehand. If the team already walks, the status change does
  // nothing and just the target is new.
  navigation_agent_custom_node->set_target(target);
  special_walk_target = nullptr;
  move_target_type = TargetEnum::COMMON;
  _change_action_status(StatusEnum::WALK);
}

void WSTeamUnit::set_special_walk_target(engine::Node2D* target, MoveTargetType type) {
  // Stored before anything is met, so that check_move_target_is_army already answers for the new
  // target while meet_area runs.
  special_walk_target = target;
  move_target_type = type;
  if (type == TargetEnum::ARMY) {
    // Areas that already overlap will not report another entry, so waiting for the signal would
    // mean no meeting. The meeting is therefore made here, for both sides as the signals would do
    // it, and no walk is started.
    const std::vector<engine::Area2D*> overlapping = meet_check_box_node->get_overlapping_areas();
    if (!overlapping.empty()) {
      for (engine::Area2D* area : overlapping) {
        meet_area(area);
        if (auto* other = dynamic_cast<WSTeamUnit*>(area->get_parent())) other->meet_area(meet_check_box_node);
      }
      return;
    }
    // A team keeps moving, so the agent is given the node to follow and not a fixed point.
    navigation_agent_custom_node->set_mobile_target(target);
  } else {
    // A location is reached at its gate, which need not be where its node stands; a target that is
    // not Reachable is approached at its own position.
    const auto* reachable = dynamic_cast<const Reachable*>(target);
    navigation_agent_custom_node->set_target(reachable ? reachable->get_reached_position()
                                                       : target->get_global_position());
  }
  _change_action_status(StatusEnum::WALK);
}

void WSTeamUnit::special_walk_target_unselect() {
  // The target may have been deleted since it was chosen, so this is checked before the cast
  // touches it.
  if (!CommonUtils::node_is_alive(special_walk_target)) return;
  if (auto* clickable = dynamic_cast<Clickable*>(special_walk_target.get())) {
    clickable->mouse_unclick();
    special_walk_target = nullptr;
  }
}

void WSTeamUnit::walk_stop() {
  // Clearing walk_vector as well keeps the next walk from starting with leftover speed.
  walk_vector = engine::Vector2();
  input_vector = engine::Vector2();
}

void WSTeamUnit::enter_location(bool need_delete_after) {
  _change_action_status(StatusEnum::ENTER_LOCATION);
  // Setting this after the status change is early enough, since it is read only when the fade of
  // 0.3 s ends. The assignment also clears a true left by an earlier call.
  need_delete = need_delete_after;
}

// REST is only the way out: leaving ENTER_LOCATION is what fades the team in and makes it
// detectable again.
void WSTeamUnit::exit_location() { _change_action_status(StatusEnum::REST); }

void WSTeamUnit::mouse_click() {
  select_effect_node->set_visible(true);
  select_animation_node->play("select");
}

void WSTeamUnit::mouse_unclick() { select_effect_node->set_visible(false); }

void WSTeamUnit::show_team() {
  set_visible(true);
  // A finished fade-out leaves the team both hidden and transparent, so making it visible alone
  // would still show nothing.
  set_modulate(engine::Color(1, 1, 1, 1));
}

void WSTeamUnit::_physics_process(double /*delta*/) {
  if (action_status == StatusEnum::WALK) walk_step();
}

void WSTeamUnit::walk_step() {
  const engine::Vector2 to_waypoint = navigation_agent_custom_node->get_next_position() - get_global_position();
  // A team standing exactly on its waypoint has no direction to normalise; the zero vector makes
  // it slow down instead.
  input_vector = to_waypoint.length_squared() > 0.0 ? to_waypoint.normalized() : engine::Vector2();
  update_facing();
  // The velocity changes by at most walk_acceleration per physics frame: with a speed of 60 and an
  // acceleration of 20, a team at rest moves at 20, 40 and then 60.
  walk_vector = walk_vector.move_toward(input_vector * static_cast<double>(speed), walk_acceleration);
  // The velocity that the slide returns is kept, so the next frame goes on from the motion that
  // was really possible.
  walk_vector = move_and_slide(walk_vector);
}

void WSTeamUnit::update_facing() {
  // Without a direction the team keeps facing the way it last walked.
  if (input_vector.length_squared() == 0.0) return;
  // Only the sign of x counts, and 0 belongs to the left: (0.6, 0.8) faces right, (0, 1) faces
  // left.
  const auto facing = input_vector.x > 0 ? WSTeamUnitConstant::DIRECTION_ENUM::RIGHT : WSTeamUnitConstant::DIRECTION_ENUM::LEFT;
  if (facing == direction) return;
  direction = facing;
  const bool mirrored = facing == WSTeamUnitConstant::DIRECTION_ENUM::LEFT;
  for (engine::Sprite* sprite : {body_node, hair_node, armour_node}) sprite->set_flip_h(mirrored);
}

void WSTeamUnit::_on_NavigationAgentCustom_reached_final_sign() {
  // REST is set before the arrival is handled, so that a new walk or an entry started by
  // _handle_reached is not overwritten.
  _change_action_status(StatusEnum::REST);
  _handle_reached();
}

bool WSTeamUnit::check_move_target_is_army(const WSTeamUnit& other) const {
  // Compares the node itself, and only after the alive check, so a deleted target never matches.
  return CommonUtils::node_is_alive(special_walk_target) && move_target_type == TargetEnum::ARMY &&
         special_walk_target.get() == &other;
}

void WSTeamUnit::contince_ai_task() {
  // Resuming a task can set a walk target, which would change the status to WALK and so pull the
  // team out of its battle.
  if (action_status != StatusEnum::BATTLE) ws_team_ai_execute_node->contince_ai_task();
}

// ---- Status ----

void WSTeamUnit::_change_action_status(ActionStatus status) {
  // Asking for the current status has no effect, so its animation, icon and timer are not started
  // again.
  if (status == action_status) return;
  // Hidden on each change; enter_status shows it again for REST and BATTLE, the statuses that have
  // an icon.
  right_tag_icon_node->set_visible(false);
  // DIE is final: a dead team takes no other status.
  if (action_status == StatusEnum::DIE) return;
  // The old status is undone before the new one is applied. Leaving BATTLE runs the AI and
  // entering it stops the AI, so the order decides which of the two holds.
  leave_status(action_status);
  if (status == StatusEnum::DIE) {
    // The status is set and announced before the data is deleted, so listeners still get a team
    // with its records.
    action_status = StatusEnum::DIE;
    action_status_changed.emit(this, status);
    delete_data_and_node();
    return;
  }
  enter_status(status);
  // Changes only now, so enter_status still sees the old status, while listeners of the signal see
  // the new one.
  action_status = status;
  action_status_changed.emit(this, status);
}

void WSTeamUnit::leave_status(ActionStatus status) {
  switch (status) {
    case StatusEnum::ENTER_LOCATION:
      // Index 0 is the single circle each of these areas was built with. Enabling both lets other
      // teams see and meet this one again.
      meet_check_box_node->get_shape_owner(0)->set_disabled(false);
      checked_box_node->get_shape_owner(0)->set_disabled(false);
      animation_player_node->play("appear");
      break;
    case StatusEnum::BATTLE:
      // The AI was stopped on entering the battle, and a delay it had running goes on from where
      // it was paused.
      ws_team_ai_execute_node->run();
      battle_timer_node->stop();
      GlobalArmyDataUtils::remove_all_battle_info(team_id);
      break;
    default:
      break;
  }
}

void WSTeamUnit::enter_status(ActionStatus status) {
  switch (status) {
    case StatusEnum::REST:
      walk_stop();
      CommonUtils::update_texture(*right_tag_icon_node, kRestIcon);
      right_tag_icon_node->set_visible(true);
      break;
    case StatusEnum::ENTER_LOCATION:
      // While inside, the team can be neither seen nor met by others. The shapes go off at once,
      // although the figure takes 0.3 s to fade.
      meet_check_box_node->get_shape_owner(0)->set_disabled(true);
      checked_box_node->get_shape_owner(0)->set_disabled(true);
      animation_player_node->play("disappear");
      break;
    case StatusEnum::BATTLE: {
      walk_stop();
      // Without this, the periodic check could set a flight or chase target and end the battle by
      // changing the status to WALK.
      ws_team_ai_execute_node->stop();
      CommonUtils::update_texture(*right_tag_icon_node, kBattleIcon);
      right_tag_icon_node->set_visible(true);
      // battle_target_node has to be set before the status changes to BATTLE, as it decides here
      // whether the timer runs: only when neither side is the player.
      const WSTeamUnit* opponent = battle_target_node.get();
      if (!is_player && !(opponent && opponent->is_player)) battle_timer_node->start();
      break;
    }
    default:
      break;
  }
}

// Freezes or releases the team together with the rest of the world. The timers are paused, not
// stopped, so each goes on with the time it had left.
void WSTeamUnit::biology_stop(bool stop) {
  set_physics_process(!stop);
  battle_timer_node->set_paused(stop);
  cure_timer_node->set_paused(stop);
  if (stop) {
    // A fighting team's AI is already stopped and must remain so after the world resumes;
    // leave_status runs it again when the battle ends.
    ws_team_ai_execute_node->stop();
  } else if (action_status != StatusEnum::BATTLE) {
    ws_team_ai_execute_node->run();
  }
}

void WSTeamUnit::delete_data_and_node() {
  // The data is removed first and team_removed comes last, so listeners act after both removals.
  BattleUtils::delete_team_data(*this);
  GlobalArmyDataUtils::remove_lose_team_data(team_id);
  team_removed.emit(this);
}

void WSTeamUnit::_handle_need_delete() {
  // A trade team's delivery stop fades out with need_delete false and comes back; its final entry
  // sets it to true and ends here.
  if (need_delete) delete_data_and_node();
}

// A multiplier that counts a resting team three times as much as one in any other status: a base
// of 2 becomes 6 at rest and stays 2 on a walk.
double WSTeamUnit::status_factor() const { return action_status == StatusEnum::REST ? 3.0 : 1.0; }

}  // namespace sandtable
