#pragma once

#include <string>

#include "engine/render/node2d.h"

namespace engine {
class AnimationPlayer;
}

namespace sandtable {

// One ripple of a boat's wake: it spreads and fades once, then goes.
class BsWareAnimation0002 : public engine::Node2D {
 public:
  static constexpr double RUN_SECONDS = 0.8;

  BsWareAnimation0002();
  std::string get_class() const override { return "BsWareAnimation0002"; }
  void _ready() override;

 private:
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
