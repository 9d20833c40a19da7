#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

namespace engine {
class Timer;
}

namespace sandtable {

class Location;

// A location's six economic values; the tax ratio never changes.
struct EconomyValues {
  int64_t population = 0;
  int64_t development_level = 0;
  int64_t available_resources = 0;
  int64_t extra_resources = 0;
  int64_t happiness_index = 0;
  double tax_ratio = 0.1;

  bool operator==(const EconomyValues&) const = default;
};

// One game day of a location's economy: production less tax, consumption, happiness,
// development and population growth, in this order.
EconomyValues next_economy_pass(const EconomyValues& values);

// Runs the economy of the location it serves, one pass per game day of running world time.
class EconomicSystem : public engine::Node {
 public:
  EconomicSystem();
  std::string get_class() const override { return "EconomicSystem"; }

  void init_data(Location* location);
  void start();
  engine::Timer* get_timer() const { return economic_timer_node; }
  // One pass on the bound location; the timer calls it.
  void economic_statistics();

 private:
  Location* location_node = nullptr;
  engine::Timer* economic_timer_node = nullptr;
};

}  // namespace sandtable
