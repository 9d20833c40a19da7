#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/variant.h"

namespace engine {
class SceneTree;
}

namespace sandtable {

class BattleScene;

// A developer's script of siege orders, beside a battle record's unit orders: at a fixed step
// every ballista and ram of the player asks for its crew ("crew"), every ram goes for the
// registered gate ("ram_gate"), every catapult shells a point ("shell", with `point`), or the
// gate opens or shuts ("gate").
class DevMachineOrders {
 public:
  enum class Kind { CREW, RAM_GATE, SHELL, GATE };
  struct Order {
    int64_t step = 0;
    Kind kind = Kind::CREW;
    engine::Vector2 point;
  };

  // Nothing, with the reason in `error`, for an unknown order or a shelling without a point.
  static std::optional<DevMachineOrders> parse(const engine::Array& script, std::string& error);

  void give_orders(engine::SceneTree& tree, BattleScene& battle, int64_t step) const;

 private:
  std::vector<Order> orders_;
};

}  // namespace sandtable
