#pragma once

#include <map>

#include "game/world/ws_team_unit.h"

namespace sandtable {

// The player's team, built from the player state; it scouts every team in its view circle.
class WSTeamUnitPlayer : public WSTeamUnit {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/WSTeamUnitPlayer";
  static constexpr double INVESTIGATION_SECONDS = 0.5;
  // World time after a meeting without a fight or a battle during which no other team meets
  // the player's: long enough to walk clear of the bands around it.
  static constexpr double MEET_GRACE_SECONDS = 8.0;
  static void register_scene();

  WSTeamUnitPlayer();
  std::string get_class() const override { return "WSTeamUnitPlayer"; }

  void init_data(engine::Navigation2D* nav_node);
  void set_special_walk_target_player(engine::Node2D* target, MoveTargetType type);
  void update_camera_zoom_ref(double zoom);
  void start_meet_grace() { meet_grace_left = MEET_GRACE_SECONDS; }
  bool is_sheltered_from(const WSTeamUnit& other) const override;
  void _physics_process(double delta) override;

  // Teams in the view circle, by object id (so rated in creation order).
  std::map<uint64_t, engine::Ref<WSTeamUnit>> discoverable_army_node_dic;

  engine::Signal<WSTeamUnitPlayer*, WSTeamUnit*> open_team_meet_page;
  engine::Signal<> open_castle_menu_sign;

  void _on_UpdateInvestigationDataTimer_timeout();

 protected:
  void _handle_reached() override;
  void handle_team_meet(WSTeamUnit& other) override;
  double _cure_timer_do_some_dif(double seconds) override;
  void _on_CheckBox_area_entered(engine::Area2D* area) override;
  void _on_CheckBox_area_exited(engine::Area2D* area) override;

 private:
  double _learn_skill();
  engine::Timer* update_investigation_data_timer_node = nullptr;
  // Counted down by physics frames, which stop with world time and with the tree.
  double meet_grace_left = 0.0;
};

}  // namespace sandtable
