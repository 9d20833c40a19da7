/*
 * Advances a location's economy by one game day whenever a physics-driven timer fires. The
 * arithmetic sits in a free function that takes the old values and returns new ones without
 * touching a node; the node fetches the values from its location, stores the result and then tells
 * listeners. init_data has to bind the location first, since a pass without one does nothing.
 */
#include "game/world/economic_system.h"

#include "engine/scene/timer.h"
#include "game/state/debug_config.h"
#include "game/state/ws_constant.h"
#include "game/world/location.h"

namespace sandtable {

EconomyValues next_economy_pass(const EconomyValues& values) {
  const int64_t population = values.population;
  const int64_t happiness = values.happiness_index;
  // With population 1000, development 200 and a tax ratio of 0.1, this is 1200 and the extra
  // output 120. Taxes of 120 and 12 leave gains of 1080 and 108.
  const int64_t produced_available = population + values.development_level;
  const auto produced_extra = static_cast<int64_t>(static_cast<double>(population + values.development_level) * 0.1);
  const auto tax_available = static_cast<int64_t>(static_cast<double>(produced_available) * values.tax_ratio);
  const auto tax_extra = static_cast<int64_t>(static_cast<double>(produced_extra) * values.tax_ratio);
  EconomyValues next = values;
  next.available_resources += produced_available - tax_available;
  next.extra_resources += produced_extra - tax_extra;
  // Half the stock, including today's output, is eaten. From a stock of 0 the example eats 540, so
  // happiness changes by (0.54 - 1) * 10 = -4.6, cut to -4. It holds steady when consumption
  // equals population.
  const int64_t consumed = next.available_resources / 2;
  // No economy location can reach a population of 0; there, happiness stays.
  const int64_t happiness_change =
      population == 0
          ? 0
          : static_cast<int64_t>((static_cast<double>(consumed) / static_cast<double>(population) - 1.0) * 10.0);
  next.available_resources -= consumed;
  // Both growth figures use the happiness from before this pass, not the value just derived.
  const auto development_gain = static_cast<int64_t>(static_cast<double>(population * happiness) * 0.001 * 0.01);
  // Integer division keeps the factor at 1 until happiness reaches 10000. Below a population of
  // 200 the first part is cut to 0, and the next line raises the gain to 1, so small places still
  // grow.
  int64_t population_gain = static_cast<int64_t>(static_cast<double>(population) * 0.005) * (1 + happiness / 10000);
  if (population_gain == 0) population_gain = 1;
  next.happiness_index = std::max<int64_t>(0, happiness + happiness_change);
  next.population += population_gain;
  next.development_level += development_gain;
  return next;
}

EconomicSystem::EconomicSystem() : Node("EconomicSystem") {
  economic_timer_node = create_child<engine::Timer>();
  economic_timer_node->set_timer_process_mode(engine::Timer::ProcessMode::PHYSICS);
  economic_timer_node->timeout.connect(this, &EconomicSystem::economic_statistics);
}

void EconomicSystem::init_data(Location* location) { location_node = location; }

void EconomicSystem::start() { economic_timer_node->start(WSConfig::ONE_DAY_DURATION_SECONDS); }

void EconomicSystem::economic_statistics() {
  if (!location_node) return;
  // The new values are stored before the signal and the follow-up call, so both see the finished
  // day.
  location_node->set_economy_values(next_economy_pass(location_node->get_economy_values()));
  if (DebugConfig::LOCATION_DEBUG) location_node->update_debug_base_data();
  location_node->economy_passed.emit(location_node);
  location_node->handle_economic_statistics_after();
}

}  // namespace sandtable
