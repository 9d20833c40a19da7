#pragma once

#include <optional>
#include <string>

#include "engine/render/node2d.h"
#include "game/world/build_constants.h"

namespace engine {
class AnimationPlayer;
class Sprite;
}  // namespace engine

namespace sandtable {

// An annex building on the map: runs its build clock while world time runs, writes the
// progress and the completion into its slot record and frees its engineer at the end.
class BuildAnnex : public engine::Node2D {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/mapObject/BuildAnnex";
  static constexpr double BUILD_SECONDS = 10.0;
  static void register_scene();

  BuildAnnex();
  std::string get_class() const override { return "BuildAnnex"; }

  using Orientation = BuildConstants::ANNEX_ORIENTATION_ENUM::Value;
  // Without an orientation it faces either way with an even chance.
  void init_data(const engine::String& location_name, int64_t position_index,
                 BuildConstants::BUILDING_TYPE_ENUM::Value build_type, const engine::String& hero_uid,
                 int64_t star = BuildConstants::STAR_MAX, std::optional<Orientation> orientation = std::nullopt);
  void delete_build();
  void biology_stop(bool stop);

  // Called by the build animation.
  void _update_build_progress(int64_t percent);
  void _build_finish();

  int64_t position_index = -1;
  Orientation orientation = BuildConstants::ANNEX_ORIENTATION_ENUM::RIGHT;
  int64_t star = 1;
  engine::String location_name;
  engine::String task_hero_uid;

 private:
  void free_task_hero();

  engine::Sprite* annex_node = nullptr;
  engine::Sprite* build_clock_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
