/*
 * Turns a developer's script of siege orders into typed records, then carries out those due at a
 * given step. The parser checks the whole script first, so one bad entry yields no orders at all
 * instead of a partial list. Giving orders changes nothing in the script and keeps no record of
 * what was given, so the caller has to pass each step once: a skipped step loses its orders and a
 * repeated one gives them again.
 */
#include "game/dev/dev_machine_orders.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/scene_tree.h"
#include "game/battle/object/ballista0001.h"
#include "game/battle/object/battering_ram.h"
#include "game/battle/object/bs_city_wall_door.h"
#include "game/battle/object/catapult.h"
#include "game/battle/scene/battle_scene.h"
#include "game/state/global_common_data.h"

namespace sandtable {

namespace {

constexpr const char* kPlayerGroup = "unit_player";

const std::array<std::pair<const char*, DevMachineOrders::Kind>, 4> kKinds = {{
    {"crew", DevMachineOrders::Kind::CREW},
    {"ram_gate", DevMachineOrders::Kind::RAM_GATE},
    {"shell", DevMachineOrders::Kind::SHELL},
    {"gate", DevMachineOrders::Kind::GATE},
}};

// The group holds nodes by side, not by type, so the cast picks out the machines: a node of
// another type is passed over, and with no match the order does nothing.
template <typename Machine, typename Order>
void order_machines(engine::SceneTree& tree, Order order) {
  for (engine::Node* node : tree.get_nodes_in_group(kPlayerGroup)) {
    if (auto* machine = dynamic_cast<Machine*>(node)) order(*machine);
  }
}

}  // namespace

std::optional<DevMachineOrders> DevMachineOrders::parse(const engine::Array& script, std::string& error) {
  DevMachineOrders result;
  for (const engine::Variant& entry : script) {
    const engine::Dictionary order = entry.as_dictionary();
    const engine::String name = order.get("order").as_string();
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&name](const auto& known) { return name == known.first; });
    const engine::Array point = order.get("point").as_array();
    // Only a shelling insists on a point: "shell" with [400] fails here, while "crew" with [400]
    // passes and keeps the default point.
    if (kind == kKinds.end() || (kind->second == Kind::SHELL && point.size() != 2)) {
      error = "a machine order needs step and order (crew, ram_gate, shell with point [x, y], or gate)";
      return std::nullopt;
    }
    Order parsed{order.get("step").as_int(), kind->second, {}};
    if (point.size() == 2) parsed.point = {point[0].as_float(), point[1].as_float()};
    result.orders_.push_back(parsed);
  }
  return result;
}

void DevMachineOrders::give_orders(engine::SceneTree& tree, BattleScene& battle, int64_t step) const {
  // The list is scanned in full at each step, so the script need not be sorted; orders that share
  // a step run in script order.
  for (const Order& order : orders_) {
    if (order.step != step) continue;
    switch (order.kind) {
      case Kind::CREW:
        order_machines<Ballista0001>(tree, [](Ballista0001& ballista) { ballista.need_worker(); });
        order_machines<BatteringRam>(tree, [](BatteringRam& ram) { ram.need_worker(); });
        break;
      case Kind::RAM_GATE: {
        auto* gate = dynamic_cast<BSCityWallDoor*>(GlobalCommonData::instance().bs_city_wall_door_node.get());
        order_machines<BatteringRam>(tree, [gate](BatteringRam& ram) { ram.attack_door(gate); });
        break;
      }
      case Kind::SHELL:
        order_machines<Catapult>(tree, [&order](Catapult& catapult) { catapult.set_attack_position(order.point); });
        break;
      case Kind::GATE:
        battle._on_SoldierButtonList_open_or_close_wall_door();
        break;
    }
  }
}

}  // namespace sandtable
