/*
 * Works out what an engineer would get from building or upgrading an annex: the stars within
 * reach, the weight of each, and the price. A forecast's weights are meant for total_weight and
 * draw_star, which must be given the same list: the total bounds the roll, and the roll picks the
 * star. Nothing is stored between calls, and building data is read from BuildUtils each time.
 */
#include "game/menu/annex_forecast.h"

#include <algorithm>

#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"
#include "game/world/build_utils.h"

namespace sandtable::AnnexForecast {

namespace {

constexpr int64_t kSkillPerStar = UnitConfig::DEFALUT_SKILL_MAX / BuildConstants::STAR_MAX;

int64_t base_price(BuildConstants::BUILDING_TYPE_ENUM::Value build_type) {
  return BuildUtils::get_build_json(build_type).get("price", 0).as_int();
}

// The trade cut comes first and the surcharge is taken on what remains, with the fraction dropped:
// a cut price of 90 at 15 percent gives 103.
int64_t charged(int64_t price, const Engineer& engineer) {
  const int64_t cut = UnitUtils::get_price_by_unit_attribute(price, engineer.skill_trade, engineer.base_intellect);
  return static_cast<int64_t>(static_cast<double>(cut) * (1.0 + static_cast<double>(engineer.extra_price_percent) / 100.0));
}

}  // namespace

Build forecast_build(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, const Engineer& engineer) {
  Build build;
  // Two and a half steps of skill give a top of 3 and so the range 2 to 3. Less than one step
  // gives 1 for both ends, and full skill runs past STAR_MAX, so the clamps leave that single
  // star.
  const int64_t top = engineer.skill_engineer / kSkillPerStar + 1;
  build.star_max = std::clamp<int64_t>(top, 1, BuildConstants::STAR_MAX);
  build.star_min = std::clamp<int64_t>(top - 1, 1, BuildConstants::STAR_MAX);
  build.price = charged(base_price(build_type), engineer);
  const engine::Dictionary rows = BuildUtils::get_build_json(build_type);
  // Skill between two star steps tilts the odds towards the higher stars.
  const int64_t spare_skill = engineer.skill_engineer % kSkillPerStar;
  // A star without a row in the building data stays in the list with weight 0.
  for (int64_t star = build.star_min; star <= build.star_max; ++star) {
    const int64_t weight =
        rows.get("star_" + std::to_string(star), engine::Dictionary()).as_dictionary().get("weight", 0).as_int();
    // The lowest star's factor is always 1, and as the range spans two stars at most, only the
    // upper one gains from spare skill.
    const double boost = 1.0 + static_cast<double>(spare_skill) * UnitConfig::EXTRA_SKILL_ENGINEER_BUILD_STAR_ADDITION *
                                   static_cast<double>(star - build.star_min);
    build.weights.push_back({star, static_cast<int64_t>(static_cast<double>(weight) * boost)});
  }
  return build;
}

int64_t upgrade_price(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, const Engineer& engineer) {
  return charged(BuildUtils::get_upgrade_price(base_price(build_type)), engineer);
}

int64_t skill_needed_for(int64_t star) { return UnitUtils::get_build_upgrade_skill_engineer_mix(star); }

std::string star_text(int64_t star_min, int64_t star_max) {
  if (star_min == star_max) return std::to_string(star_min);
  return std::to_string(star_min) + "-" + std::to_string(star_max);
}

// Zero for an empty list or one of zero weights, which leaves no valid roll.
int64_t total_weight(const std::vector<StarWeight>& weights) {
  int64_t total = 0;
  for (const StarWeight& entry : weights) total += entry.weight;
  return total;
}

int64_t draw_star(const std::vector<StarWeight>& weights, int64_t roll) {
  int64_t running = 0;
  for (const StarWeight& entry : weights) {
    // Weights of 30 and 10 give the first star rolls 0 to 29 and the second 30 to 39. The strict
    // comparison sends 30 to the second and passes over zero weights. A roll past the total falls
    // to the last star.
    running += entry.weight;
    if (running > roll) return entry.star;
  }
  return weights.empty() ? 1 : weights.back().star;
}

}  // namespace sandtable::AnnexForecast
