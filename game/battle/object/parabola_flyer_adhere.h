#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/node2d.h"

namespace engine {
class AnimationPlayer;
class Sprite;
}  // namespace engine

namespace sandtable {

class ParabolaFlyer02;
class StuckArrowClock;

// The still copy of a flyer stuck in what it hit; moves and vanishes with its holder.
class ParabolaFlyerAdhere : public engine::Node2D {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/ParabolaFlyerAdhere";
  static constexpr double FADE_DELAY_SECONDS = 10.0;
  static void register_scene();

  ParabolaFlyerAdhere();
  std::string get_class() const override { return "ParabolaFlyerAdhere"; }

  // Also joins the clock of the flyer's layer, which times the fading.
  void init_data(const ParabolaFlyer02& flyer);
  // For a holder mirrored while its unit faces left: the copy then looks as the flyer did.
  void handle_unit_back_hit_case();
  void disappear_timer_start();
  void disappear();
  void _on_Timer_timeout() { disappear(); }
  void _delete() { queue_free(); }

  engine::Sprite* get_sprite() const { return sprite_node; }

  // Makes a copy of the flyer under `holder` at drawing order 0, frees the flyer and starts
  // the copy's fading: what every object a flyer sticks in does.
  static ParabolaFlyerAdhere* stick(ParabolaFlyer02& flyer, engine::Node& holder);

 private:
  engine::Sprite* sprite_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::Ref<StuckArrowClock> fade_clock_;
};

}  // namespace sandtable
