#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/render/node2d.h"
#include "game/world/build_constants.h"
#include "game/world/economic_system.h"
#include "game/world/ws_map_target.h"

namespace engine {
class Area2D;
class Label;
class Light2D;
class Sprite;
class Timer;
}  // namespace engine

namespace sandtable {

struct MapLocation;
class EconomicSystem;
class WSTeamUnit;

// A fixed place of the world map: teams walk to its gate; its light follows the night.
class Location : public engine::Node2D, public Reachable {
 public:
  explicit Location(const MapLocation& place);
  std::string get_class() const override { return "Location"; }

  engine::String location_name;
  int64_t bp_population = 0;
  int64_t bp_development_level = 0;
  int64_t bp_available_resources = 0;
  int64_t bp_extra_resources = 0;
  int64_t bp_happiness_index = 0;
  double bp_tax_ratio = 0.1;
  double light_engry_max = 0.5;
  engine::Vector2 gate_position;

  void _ready() override;
  void biology_stop(bool stop);
  engine::Vector2 get_reached_position() const override { return gate_position; }
  WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::Value get_mouse_check_type() const override {
    return WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::LOCATION;
  }
  void update_light_engry(double scale);
  void update_castle_name_scale(double scale);
  // What the player reads for the location: the map's label and the castle menu's title.
  const std::string& get_title() const;
  double get_light_energy() const;
  // Whether the pointer rests on the location (its highlight shows).
  bool is_pointed_at() const;
  // The light's energy as the scene sets it, before the night takes over.
  void set_light_energy(double energy);

  // ---- Economy ----
  void operation(Location& location);
  EconomyValues get_economy_values() const;
  void set_economy_values(const EconomyValues& values);
  // Run after every economy pass.
  virtual void handle_economic_statistics_after() {}
  // A trade team's delivery, settled by its target city.
  void merchant_trade(WSTeamUnit& team);
  // A trade team's return, settled by its home village: its people and what it carries.
  void merchant_go_home(WSTeamUnit& team);
  void update_debug_base_data();
  EconomicSystem* get_economic_system() const { return economic_system_node; }
  // Every pass, for tools that watch the world.
  engine::Signal<Location*> economy_passed;

  // ---- Annexes ----
  void build_annex(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, int64_t star, const engine::String& hero_uid);
  void upgrade_annex(int64_t position_index, int64_t star, const engine::String& hero_uid);
  void delete_annex(int64_t position_index);
  engine::Node2D* get_annex_list_node() const { return annex_list_node; }

 protected:
  // The script's own set-up, after the base one.
  virtual void _init_location() {}
  virtual void _base_biology_stop(bool /*stop*/) {}
  // Takes the name and the values, then runs the economy; nothing on the start screen's world.
  void start_economy(const engine::String& name, const EconomyValues& values);

 private:
  void _on_MouseCheckBox_area_entered(engine::Area2D* area);
  void _on_MouseCheckBox_area_exited(engine::Area2D* area);
  // The highest point of the picture and its annexes, in the location's space.
  double top_of_buildings() const;
  void place_name();

  engine::Sprite* selected_effect_node = nullptr;
  engine::Area2D* gate_node = nullptr;
  engine::Node2D* gate_shape_node = nullptr;
  engine::Label* castle_name_node = nullptr;
  engine::Light2D* light_node = nullptr;
  engine::Timer* economic_timer_node = nullptr;
  EconomicSystem* economic_system_node = nullptr;
  engine::Node2D* annex_list_node = nullptr;
  engine::Label* debug_label_node = nullptr;
  engine::Area2D* mouse_check_box_node = nullptr;
};

}  // namespace sandtable
