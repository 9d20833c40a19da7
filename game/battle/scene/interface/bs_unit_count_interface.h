#pragma once

#include <cstdint>

#include "engine/ui/control.h"

namespace engine {
class HBoxContainer;
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

class WeatherIcon;

// The strength bar: the player's side (own team, then allies) and the enemies share a fixed
// width by their counts at set-up, and each side's part shrinks towards the middle as its
// units fall.
class BSUnitCountInterface : public engine::Control {
 public:
  static constexpr engine::Vector2 POSITION{23.0, 4.0};

  BSUnitCountInterface();
  std::string get_class() const override { return "BSUnitCountInterface"; }

  // Note the order: own, enemy, allied.
  void init_data(int64_t my_unit_count, int64_t enemy_count, int64_t teammate_unit_count);
  void update_my_unit_count(int64_t total);
  void update_teammate_count(int64_t total);
  void update_enemy_unit_count(int64_t total);

  WeatherIcon& get_weather_icon() const { return *weather_icon_node; }
  engine::Control& get_time_slow_tag() const { return *time_slow_tag_node; }

  int64_t total_hp_pixel_count = 594;
  int64_t mid_pixel_count = 64;
  int64_t mid_pixel_count_2 = 4;
  int64_t my_unit_count_total = 0;
  int64_t teammate_unit_total = 0;
  int64_t enemy_count_total = 0;
  int64_t my_team_count = 0;
  int64_t teammate_count = 0;
  int64_t enemy_count = 0;
  int64_t my_and_teammate_count_pixel_count = 0;
  int64_t enemy_count_pixel_count = 0;

 private:
  // The share of the allied width that n of the player's side's units are worth.
  int64_t allied_segment_width(int64_t n) const;
  void update_allied_label();

  engine::Control* mid_node = nullptr;
  engine::Label* my_and_teammate_unit_count_node = nullptr;
  engine::Label* enemy_count_label_node = nullptr;
  engine::HBoxContainer* my_team_full_box_node = nullptr;
  engine::TextureRect* my_team_full_node = nullptr;
  engine::TextureRect* teammate_full_node = nullptr;
  engine::TextureRect* enemy_full_node = nullptr;
  engine::Control* time_slow_tag_node = nullptr;
  WeatherIcon* weather_icon_node = nullptr;
};

}  // namespace sandtable
