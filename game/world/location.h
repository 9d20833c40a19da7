#pragma once

#include <string>

#include "engine/render/node2d.h"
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
  double get_light_energy() const;

 protected:
  // The script's own set-up, after the base one.
  virtual void _init_location() {}
  virtual void _base_biology_stop(bool /*stop*/) {}

 private:
  void _on_MouseCheckBox_area_entered(engine::Area2D* area);
  void _on_MouseCheckBox_area_exited(engine::Area2D* area);

  engine::Sprite* selected_effect_node = nullptr;
  engine::Area2D* gate_node = nullptr;
  engine::Node2D* gate_shape_node = nullptr;
  engine::Label* castle_name_node = nullptr;
  engine::Light2D* light_node = nullptr;
  engine::Timer* economic_timer_node = nullptr;
  engine::Area2D* mouse_check_box_node = nullptr;
};

}  // namespace sandtable
