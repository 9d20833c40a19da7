/*
 * Sends villagers out to trade, at most once for each round of economic statistics. The statistics
 * hook starts a one-shot timer at a random moment; when it fires, the village checks its
 * population and surplus, has the world scene create an army from a freshly built record, and
 * takes the people and resources it sent out of its own stock. Stopping world biology pauses the
 * timer.
 */
#include "game/world/village.h"

#include "engine/scene/timer.h"
#include "game/state/common_utils.h"
#include "game/state/debug_config.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/state/ws_team_unit_constant.h"
#include "game/world/location_config.h"
#include "game/world/world_scene.h"

namespace sandtable {

namespace {

constexpr int64_t kMinExtraResources = 1000;
// With 10 villagers a team carries 200 plus a draw between 1 and 300 as extra resources, and 60 as
// available ones.
constexpr int64_t kBaseCarriedExtra = 200;
constexpr int64_t kCarriedExtraPerVillager = 30;
constexpr int64_t kAvailablePerVillager = 6;
constexpr const char* kTradeTimerPath = "TimerList/VillagerTradeTimer";

const engine::Array& villager_kinds() {
  static const engine::Array kinds{"regular_soldier_0001", "regular_soldier_0002", "regular_soldier_0004",
                                   "regular_soldier_0005"};
  return kinds;
}

}  // namespace

Village::Village(const MapLocation& place) : Location(place) {
  auto* timers = create_child<engine::Node>("TimerList");
  villager_trade_timer_node = timers->create_child<engine::Timer>();
  // This name and its parent's make up kTradeTimerPath. Change them together, or the pause will
  // find no timer.
  villager_trade_timer_node->set_name("VillagerTradeTimer");
  villager_trade_timer_node->set_one_shot(true);
  villager_trade_timer_node->set_timer_process_mode(engine::Timer::ProcessMode::PHYSICS);
  villager_trade_timer_node->timeout.connect(this, &Village::_on_VillagerTradeTimer_timeout);
}

void Village::handle_economic_statistics_after() {
  // Cut to whole seconds and used as the upper bound of the draw, so the wait must be at least 1.
  // A wait of 60 gives a start between 1 and 60 seconds, within the same round.
  const auto day = static_cast<int64_t>(get_economic_system()->get_timer()->get_wait_time());
  villager_trade_timer_node->start(static_cast<double>(CommonUtils::random_num(1, day)));
}

void Village::_base_biology_stop(bool stop) {
  // The pause can come during set-up; the path finds the timer whatever was bound.
  if (auto* timer = get_node_as<engine::Timer>(kTradeTimerPath)) timer->set_paused(stop);
}

// Only builds the record: the village's stock is left alone, and the caller subtracts what the
// team takes. The first unit becomes the leader, so a count of zero gives a team with neither
// units nor leader.
engine::Dictionary Village::build_trade_army_json(int64_t villager_count, int64_t available, int64_t extra) const {
  engine::Array team_data;
  for (int64_t i = 0; i < villager_count; ++i) {
    // These keys are all on the plain list of UnitSummaryValues, so summaries can use the shared
    // values of the kind. A key outside that list would cost a full build for each villager.
    engine::Dictionary unit{{"hp", -1},
                            {"shortcut_num", 1},
                            {"team_num", 1},
                            {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                            {"soldier_uid", CommonUtils::random(villager_kinds())}};
    if (i == 0) unit["is_leader"] = true;
    team_data.append(unit);
  }
  const engine::Vector2 gate = get_reached_position();
  return engine::Dictionary{{"position_x", gate.x},
                            {"position_y", gate.y},
                            {"team_id", CommonUtils::generate_uuid(WSTeamUnitConstant::UUID_PREFIX)},
                            {"army_power", WSTeamUnitConstant::ARMY_POWER_ENUM::COUNTRY},
                            {"army_identity", WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VILLAGER},
                            {"origin_place", location_name},
                            {"target_place", trade_location_name},
                            {"team_data", team_data},
                            {"available_resources", available},
                            {"extra_resources", extra}};
}

void Village::_on_VillagerTradeTimer_timeout() {
  // A village that fails either test changes nothing and waits until the next statistics start the
  // timer again.
  if (bp_population < LocationConfig::GO_OUT_TRADE_VILLAGE_MIN_POPULATION) return;
  if (bp_extra_resources < kMinExtraResources) return;
  const auto& interval = LocationConfig::GO_OUT_TRADE_VILLAGE_POPULATION_INTERVAL;
  const int64_t villagers = CommonUtils::random_num(interval[0], interval[1]);
  // Capped by the stock, so the subtraction below cannot take it under zero. With 50 villagers the
  // draw can reach 1700, and a stock of 1200 then sends 1200.
  const int64_t extra =
      std::min(bp_extra_resources, kBaseCarriedExtra + CommonUtils::random_num(1, villagers * kCarriedExtraPerVillager));
  const int64_t available = villagers * kAvailablePerVillager;
  // Looked up before anything is subtracted, so without a world scene the village loses nothing.
  auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get());
  if (!world) return;
  world->create_army(build_trade_army_json(villagers, available, extra));
  bp_extra_resources -= extra;
  bp_available_resources -= available;
  bp_population -= villagers;
  if (DebugConfig::LOCATION_DEBUG) update_debug_base_data();
}

}  // namespace sandtable
