#pragma once

#include <string>

#include "game/world/location.h"

namespace sandtable {

// A location that sends teams of villagers to trade its surplus in a city.
class Village : public Location {
 public:
  explicit Village(const MapLocation& place);
  std::string get_class() const override { return "Village"; }

  engine::String trade_location_name;

  void handle_economic_statistics_after() override;
  void _on_VillagerTradeTimer_timeout();
  engine::Timer* get_trade_timer() const { return villager_trade_timer_node; }
  // The army record of a trade team of that many villagers carrying those resources.
  engine::Dictionary build_trade_army_json(int64_t villager_count, int64_t available, int64_t extra) const;

 protected:
  void _base_biology_stop(bool stop) override;

 private:
  engine::Timer* villager_trade_timer_node = nullptr;
};

}  // namespace sandtable
