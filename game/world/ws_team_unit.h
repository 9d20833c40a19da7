#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/physics_body_2d.h"
#include "game/state/ws_team_node.h"
#include "game/state/ws_team_unit_constant.h"
#include "game/unit/skill_constants.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/world/group_skill_bean.h"
#include "game/world/team_info_bean.h"
#include "game/world/ws_map_target.h"

namespace engine {
class Area2D;
class AnimationPlayer;
class CircleShape2D;
class HBoxContainer;
class Label;
class Navigation2D;
class Sprite;
class Timer;
}  // namespace engine

namespace sandtable {

class NavigationAgentCustom;
class WSTeamAIExecute;

// One team on the world map: walks its path, changes action status, scouts, heals. It holds
// the very unit records and goods list of the stored state, so what it writes is saved.
class WSTeamUnit : public engine::KinematicBody2D, public WSTeamNode, public Reachable, public Clickable {
 public:
  using ActionStatus = WSTeamUnitConstant::ACTION_STATUS_ENUM::Value;
  using MoveTargetType = WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::Value;
  using InvestigationLevel = SkillConstants::INVESTIGATION_LEVEL_ENUM::Value;

  // The leader's figure stands this much larger than a battle unit's, so that a team reads as a
  // figure at the world map's zoom; its feet stay on the team's position.
  static constexpr double FIGURE_SCALE = 2.0;

  explicit WSTeamUnit(std::string name);
  ~WSTeamUnit() override;
  std::string get_class() const override { return "WSTeamUnit"; }
  // Names that animation tracks call; once per run.
  static void register_methods();

  // ---- WSTeamNode ----
  const engine::String& get_team_id() const override { return team_id; }
  // Whether the pointer rests on the team and its detail box shows.
  bool is_pointed_at() const { return detail_box_shown_; }
  bool get_is_player() const override { return is_player; }
  engine::Variant get_data_json() const override;
  engine::String get_team_name() const override { return team_info_bean.team_name; }
  bool is_hostile_to(const WSTeamNode& other) const override;

  // ---- Targets and movement ----
  void set_walk_target(engine::Vector2 target);
  void set_special_walk_target(engine::Node2D* target, MoveTargetType type);
  void special_walk_target_unselect();
  void walk_stop();
  void enter_location(bool need_delete_after = false);
  void exit_location();
  MoveTargetType get_mouse_check_type() const override { return WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::ARMY; }
  engine::Vector2 get_reached_position() const override { return get_global_position(); }
  void mouse_click() override;
  void mouse_unclick() override;
  void show_team();
  void set_navigation(engine::Navigation2D* nav_node);
  void biology_stop(bool stop);
  void delete_data_and_node();
  void contince_ai_task();
  bool is_die() const { return action_status == WSTeamUnitConstant::ACTION_STATUS_ENUM::DIE; }
  ActionStatus get_action_status() const { return action_status; }

  // ---- Meetings and world-map fights ----
  void meet_area(engine::Area2D* area);
  bool check_move_target_is_army(const WSTeamUnit& other) const;
  void meet_to_rest();
  // After a meeting that ended without a fight the two do not meet again until they have
  // separated, or a chase of a team it already touches would reopen the meeting at once.
  void part_from(WSTeamUnit& other);
  bool has_parted_from(const WSTeamUnit& other) const;
  // Whether a walk of `other` to this team (or of this team to it) that nobody chose on the
  // player's side is refused for now.
  virtual bool is_sheltered_from(const WSTeamUnit& other) const { return has_parted_from(other); }
  void battle(WSTeamUnit& opponent);
  // The units it killed, by index in team_data, and the blows it took.
  struct HurtReport {
    int64_t blows = 0;
    std::vector<int64_t> killed;
  };
  HurtReport get_hurt_by_team_damage(int64_t hp_damage);
  void _on_BattleTimer_timeout();

  // ---- Record views ----
  engine::Variant get_extra_resources() const { return other_info_dic.get("extra_resources"); }
  engine::Variant get_available_resources() const { return other_info_dic.get("available_resources"); }
  void set_extra_resources(int64_t value) { other_info_dic["extra_resources"] = value; }
  void set_available_resources(int64_t value) { other_info_dic["available_resources"] = value; }
  int64_t get_unit_count() const { return team_info_bean.unit_count; }
  engine::Array get_goods_list() const { return goods_list; }
  int64_t get_fighting_capacity() const { return team_info_bean.combat_capability; }
  void update_team_info();
  // After units joined or left the team outside a battle: its group skills and its summary.
  void refresh_after_team_change() {
    _update_group_skill(team_data);
    update_team_info();
  }
  void update_group_skill_by_node_list(const std::vector<const BSTeamUnitNode*>& nodes);

  // ---- Scouting ----
  void update_view_distance_by_day_and_night();
  void be_checked_by_player();
  void checked_cancel_by_player();
  void update_be_investigation_level(InvestigationLevel level);
  void mark_as_enemy();
  void update_info_scale(double /*zoom*/) {}
  // The world's pointer area enters or leaves the detail area.
  void _on_ShowDetailCheckBox_area_entered(engine::Area2D* area);
  void _on_ShowDetailCheckBox_area_exited(engine::Area2D* area);
  // The count text for a level and a living count.
  static engine::String get_count_text(InvestigationLevel level, int64_t living_count);
  static int64_t get_count_icon_number(int64_t living_count);

  void _physics_process(double delta) override;
  // Called by the disappear animation at its end.
  void _handle_need_delete();

  // ---- Signals ----
  engine::Signal<WSTeamUnit*, int64_t, engine::Vector2> show_team_detail_sign;
  engine::Signal<> hide_team_detail_sign;
  // Status changes and cure ticks, for tools that watch the world.
  engine::Signal<WSTeamUnit*, ActionStatus> action_status_changed;
  struct CureReport {
    int64_t hp_healed = 0;
    double injury_healed = 0.0;
    double learn_progress = 0.0;
  };
  engine::Signal<WSTeamUnit*, CureReport> cure_ticked;
  engine::Signal<WSTeamUnit*, InvestigationLevel> investigation_level_changed;
  // A world-map blow: the striker, its target, the damage drawn and what it did.
  engine::Signal<WSTeamUnit*, WSTeamUnit*, int64_t, HurtReport> world_fight_struck;
  // A meeting that counts, reported by the team that runs it, with the other team.
  engine::Signal<WSTeamUnit*, WSTeamUnit*> team_met;
  // The team's records are gone and its node is freed at the end of the frame.
  engine::Signal<WSTeamUnit*> team_removed;

  NavigationAgentCustom* get_navigation_agent() const { return navigation_agent_custom_node; }
  WSTeamAIExecute* get_ai_execute() const { return ws_team_ai_execute_node; }

  // ---- Members ----
  engine::String team_id;
  bool is_player = false;
  engine::Array team_data;
  engine::Array goods_list;
  int64_t money = 0;
  engine::Array idle_team_data;
  engine::Dictionary data_json;
  bool has_data_json = false;
  engine::Dictionary other_info_dic;
  int64_t army_power = WSTeamUnitConstant::ARMY_POWER_ENUM::WILD;
  int64_t army_identity = WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VAGRANT;
  ActionStatus action_status = WSTeamUnitConstant::ACTION_STATUS_ENUM::REST;
  int64_t speed = 50;
  int64_t speed_init = 50;
  engine::Vector2 walk_vector;
  engine::Vector2 input_vector;
  double walk_acceleration = 10.0;
  double prevent_shaking = 4.0;
  WSTeamUnitConstant::DIRECTION_ENUM::Value direction = WSTeamUnitConstant::DIRECTION_ENUM::RIGHT;
  engine::Ref<engine::Node2D> special_walk_target;
  MoveTargetType move_target_type = WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::COMMON;
  double view_distance = 0.0;
  GroupSkillBean group_skill_bean;
  TeamInfoBean team_info_bean;
  UnitAttributeValuesUtils::ValuesPtr leader_values;
  InvestigationLevel be_investigation_level = SkillConstants::INVESTIGATION_LEVEL_ENUM::NONE;
  bool army_name_node_show_or_hide = false;
  bool army_count_node_show_or_hide = false;
  engine::Ref<WSTeamUnit> battle_target_node;
  std::vector<engine::Ref<WSTeamUnit>> parted_teams;
  bool need_delete = false;

 protected:
  // Steps of set-up that both variants share.
  void _update_group_skill(const engine::Array& unit_jsons);
  // The leader's body, hair and armour; a leader without a body or hair wears the default ones.
  void update_leader_look(engine::Dictionary look_json);
  void assign_record_members(const engine::Dictionary& record);
  void refresh_summary_display();
  void refresh_investigation_display();
  void common_tail();
  void _change_action_status(ActionStatus status);

  // Variant hooks.
  virtual void handle_team_meet(WSTeamUnit& /*other*/) {}
  virtual void _handle_reached() {}
  virtual double _cure_timer_do_some_dif(double /*seconds*/) { return 0.0; }
  virtual void _on_CheckBox_area_entered(engine::Area2D* /*area*/) {}
  virtual void _on_CheckBox_area_exited(engine::Area2D* /*area*/) {}
  void _on_MeetCheckBox_area_exited(engine::Area2D* area);

  void _on_CureTimer_timeout();
  // The status factor of healing and learning: 3 resting, 1 walking.
  double status_factor() const;

  // Children.
  engine::Sprite* body_node = nullptr;
  engine::Sprite* hair_node = nullptr;
  engine::Sprite* armour_node = nullptr;
  engine::Area2D* check_box_node = nullptr;
  engine::CircleShape2D* check_circle = nullptr;
  engine::Area2D* checked_box_node = nullptr;
  engine::Area2D* meet_check_box_node = nullptr;
  engine::Area2D* show_detail_check_box_node = nullptr;
  engine::Node2D* show_detail_position_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::Node2D* info_node = nullptr;
  engine::Label* army_name_node = nullptr;
  engine::AnimationPlayer* army_name_animation_node = nullptr;
  engine::Node2D* army_count_node = nullptr;
  engine::AnimationPlayer* army_count_animation_node = nullptr;
  engine::Label* army_count_label_node = nullptr;
  engine::HBoxContainer* army_count_pic_list_node = nullptr;
  engine::Label* investigation_level_node = nullptr;
  engine::Sprite* select_effect_node = nullptr;
  engine::AnimationPlayer* select_animation_node = nullptr;
  engine::Sprite* check_effect_node = nullptr;
  engine::Sprite* right_tag_icon_node = nullptr;
  NavigationAgentCustom* navigation_agent_custom_node = nullptr;
  WSTeamAIExecute* ws_team_ai_execute_node = nullptr;
  engine::Timer* battle_timer_node = nullptr;
  engine::Timer* cure_timer_node = nullptr;

 private:
  void walk_step();
  void update_facing();
  void refresh_count_display();
  void play_name_shown(bool shown);
  void play_count_shown(bool shown);
  void _on_NavigationAgentCustom_reached_stage_sign() {}
  void _on_NavigationAgentCustom_reached_final_sign();
  CureReport cure_hp(double seconds);
  double cure_injury(double seconds);
  void leave_status(ActionStatus status);
  void enter_status(ActionStatus status);

  bool detail_box_shown_ = false;
};

}  // namespace sandtable
