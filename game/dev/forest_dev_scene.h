#pragma once

#include <string>
#include <vector>

#include "engine/render/node2d.h"

namespace engine {
class Camera2D;
class YSort;
}  // namespace engine

namespace sandtable {

class BSBaseMap;
class BSTeamUnit;

// A developer's look at the battlefield objects: the forest map, a line of the player's
// archers (some behind planted great shields) loosing volleys at enemy infantry and cavalry
// that walk at them through the woods. The space key toggles slow motion.
class ForestDevScene : public engine::Node2D {
 public:
  static constexpr const char* SLOW_MOTION_ACTION = "dev_slow_motion";
  static constexpr int VOLLEY_TICKS = 90;
  static constexpr double SHOT_RANGE = 900.0;

  explicit ForestDevScene(bool rain);
  std::string get_class() const override { return "ForestDevScene"; }

  void _ready() override;
  void _process(double delta) override;
  void _physics_process(double delta) override;

  BSBaseMap* get_map() const { return map_node; }
  const std::vector<engine::Ref<BSTeamUnit>>& get_archers() const { return archers_; }

 private:
  BSTeamUnit* spawn(const char* scene_path, const char* soldier_uid, engine::Vector2 position);
  void plant_shield(BSTeamUnit& archer);
  void loose_volley();
  BSTeamUnit* nearest_enemy(const BSTeamUnit& archer) const;

  bool rain_;
  BSBaseMap* map_node = nullptr;
  engine::YSort* unit_y_sort_node = nullptr;
  engine::Camera2D* camera_node = nullptr;
  std::vector<engine::Ref<BSTeamUnit>> archers_;
  std::vector<engine::Ref<BSTeamUnit>> enemies_;
  int64_t counter_ = 0;
  int unit_count_ = 0;
};

}  // namespace sandtable
