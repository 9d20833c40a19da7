#pragma once

#include <memory>

#include "engine/core/math.h"
#include "game/state/common_constants.h"

namespace engine {
class InputEvent;
}

namespace sandtable {

class BattleCamera;
class BattleInputTarget;
class FormationSetEffect;
class PrepareFormationProgress;
class ZoomBar;

// What a scheme reads and drives besides the scene.
struct BattleInputParts {
  BattleInputTarget& target;
  BattleCamera& camera;
  FormationSetEffect& arrow;
  PrepareFormationProgress& ring;
  ZoomBar& zoom_bar;
};

// One way of playing the battle by hand: the events that reach the battlefield, the wheel,
// and what a held press does each fixed step.
class BattleInputScheme {
 public:
  explicit BattleInputScheme(const BattleInputParts& parts) : parts_(parts) {}
  virtual ~BattleInputScheme() = default;
  BattleInputScheme(const BattleInputScheme&) = delete;
  BattleInputScheme& operator=(const BattleInputScheme&) = delete;

  static std::unique_ptr<BattleInputScheme> create(CommonConstants::PLATFORM_ENUM::Value platform,
                                                   const BattleInputParts& parts);

  // An event no interface control took, in battlefield coordinates.
  virtual void input_func(const engine::InputEvent& event) = 0;
  // Every event, before the interface sees it.
  virtual void input_wheel(const engine::InputEvent& /*event*/) {}
  // One fixed step once the battle is set up.
  void physics_step(double delta);
  // A new battle: no touch, hold or double tap under way.
  virtual void reset() {}

  // The anchor: where the latest press began.
  engine::Vector2 start_mouse_position;

 protected:
  // The scheme's own counters and holds; returns the point the open box follows.
  virtual engine::Vector2 step_press(engine::Vector2 pointer) = 0;
  virtual void step_camera_keys() {}
  // The formation order with the facing dragged from the anchor to `point`.
  virtual void give_formation_order(engine::Vector2 point);

  BattleInputTarget& target() const { return parts_.target; }
  BattleCamera& camera() const { return parts_.camera; }
  FormationSetEffect& arrow() const { return parts_.arrow; }
  PrepareFormationProgress& ring() const { return parts_.ring; }
  ZoomBar& zoom_bar() const { return parts_.zoom_bar; }

 private:
  BattleInputParts parts_;
};

}  // namespace sandtable
