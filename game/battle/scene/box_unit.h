#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/physics_space.h"
#include "engine/render/node2d.h"
#include "game/battle/unit/battle_unit_list.h"
#include "game/battle/unit/selectable_machine_node.h"

namespace engine {
class CircleShape2D;
class RectangleShape2D;
}  // namespace engine

namespace sandtable {

// The selection box on the battlefield: draws its outline while dragged and answers what
// lies under it, and under the focus-fire circle of a move-and-attack order.
class BoxUnit : public engine::Node2D {
 public:
  static constexpr int SELECT_RESULT_MAX = 1000;
  static constexpr int CONVERGED_FIRE_RESULT_MAX = 32;
  static constexpr double LINE_WIDTH = 2.0;

  // What the box covers, by kind, each in query order.
  struct Selection {
    BattleUnitList soldiers;
    CatapultList catapults;
    BatteringRamList battering_rams;
    BallistaList ballistae;
  };

  BoxUnit();
  std::string get_class() const override { return "BoxUnit"; }

  void update_status(bool dragging);
  void update_box(engine::Vector2 start_position, engine::Vector2 end_position);
  // The living bodies of the player's group inside the box, whichever way it was dragged.
  Selection select();
  // The living enemy units whose bodies touch the circle.
  BattleUnitList converged_fire_target_check(engine::Vector2 position, double radius);

  void _draw() override;

  engine::Vector2 start_position;
  engine::Vector2 end_position;
  bool dragging = false;

 private:
  // The selectable living bodies under the box centred there: the riders' or everybody else's.
  void take_bodies_under_box(engine::Vector2 centre, bool riders, Selection& found);
  std::vector<engine::ShapeResult2D> bodies_under(const std::shared_ptr<engine::Shape2D>& shape,
                                                  engine::Vector2 centre, int max_results);

  std::shared_ptr<engine::RectangleShape2D> select_rectangle;
  std::shared_ptr<engine::CircleShape2D> converged_fire_circle;
};

}  // namespace sandtable
