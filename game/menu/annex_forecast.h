#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/build_constants.h"

// What an engineer would make of an annex: its star range with their odds, and the price.
namespace sandtable::AnnexForecast {

struct Engineer {
  int64_t skill_engineer = 0;
  int64_t skill_trade = 0;
  int64_t base_intellect = 0;
  // A hired engineer's charge on top of the price.
  int64_t extra_price_percent = 0;
};

struct StarWeight {
  int64_t star = 0;
  int64_t weight = 0;
};

struct Build {
  int64_t star_min = 1;
  int64_t star_max = 1;
  int64_t price = 0;
  // Ascending by star.
  std::vector<StarWeight> weights;
};

Build forecast_build(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, const Engineer& engineer);
// One star up: a fifth of the base price, cut and charged as a build is.
int64_t upgrade_price(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, const Engineer& engineer);
// The engineering level the star needs.
int64_t skill_needed_for(int64_t star);
// "2" for a single star, "1-2" for a range.
std::string star_text(int64_t star_min, int64_t star_max);

int64_t total_weight(const std::vector<StarWeight>& weights);
// The star a roll r in [0, total) lands on, each star's weight being its share.
int64_t draw_star(const std::vector<StarWeight>& weights, int64_t roll);

}  // namespace sandtable::AnnexForecast
