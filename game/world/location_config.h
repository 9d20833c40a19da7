#pragma once

#include <cstdint>

namespace sandtable {

// When a village sends villagers out to trade.
struct LocationConfig {
  static constexpr int64_t GO_OUT_TRADE_VILLAGE_MIN_POPULATION = 80;
  // Bounds, both included, of a trade team's size.
  static constexpr int64_t GO_OUT_TRADE_VILLAGE_POPULATION_INTERVAL[2] = {5, 20};
};

struct CastleConstants {};

// A soldier card of the recruitment screen: offered, or chosen for recruitment.
namespace ConscriptionUnitConstant::TYPE_ENUM {
enum Value { WAIT, DONE };
}

}  // namespace sandtable
