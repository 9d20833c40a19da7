/*
 * Supplies the random draws, unique ids and frame pacing used by the game. Integer ranges all go
 * through random_num, on which random_float, random_position and generate_uuid are built. The
 * caller's choice of stream decides which sequence a draw advances.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine_settings.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"

namespace sandtable::CommonUtils {

// One stream shared by all callers; draws from it leave the logic stream's sequence untouched.
engine::Random& cosmetic_random() {
  static engine::Random stream;
  return stream;
}

engine::Variant random(const engine::Array& list, engine::Random& stream) {
  // Must precede the draw, since a remainder by a size of 0 is undefined.
  if (list.is_empty()) {
    engine::print_error("随机列表为空, 无法抽取");
    return {};
  }
  return list[static_cast<int64_t>(stream.randi() % static_cast<uint64_t>(list.size()))];
}

bool probability_true(double per_mille, engine::Random& stream) {
  // A chance of 250 passes for draws 0 to 249; 1000 or more always passes, 0 or less never does.
  return stream.randi() % 1000 < std::trunc(per_mille);
}

bool probability_true02(double fraction, engine::Random& stream) { return stream.randi() % 10000 < fraction * 10000.0; }

int64_t random_num(int64_t first, int64_t second, engine::Random& stream) {
  // Equal bounds return without a draw, so the stream does not advance.
  if (first == second) return first;
  if (first > second) {
    engine::print_error("随机范围上下限颠倒: ", first, " > ", second);
    return second;
  }
  // The range 3 to 7 gives a span of 5 and remainders 0 to 4. Subtracting as unsigned avoids
  // signed overflow when the bounds lie far apart.
  const uint64_t span = static_cast<uint64_t>(second) - static_cast<uint64_t>(first) + 1;
  return first + static_cast<int64_t>(stream.randi() % span);
}

double random_float(double first, double second, engine::Random& stream) {
  // Bounds are cut toward zero on the grid: 1.5 to 2 draws from 15000 to 20000.
  return static_cast<double>(
             random_num(static_cast<int64_t>(first * 10000), static_cast<int64_t>(second * 10000), stream)) /
         10000.0;
}

engine::Vector2 random_position(engine::Vector2 corner, engine::Vector2 other_corner, engine::Random& stream) {
  const double x = random_float(std::min(corner.x, other_corner.x), std::max(corner.x, other_corner.x), stream);
  const double y = random_float(std::min(corner.y, other_corner.y), std::max(corner.y, other_corner.y), stream);
  return {x, y};
}

engine::String generate_uuid(const engine::String& prefix) {
  // Drawn from the logic stream, so making an id advances it. Separate statements fix the order of
  // the two draws.
  const int64_t first = random_num(0, 100000);
  const int64_t second = random_num(0, 100000);
  return prefix + std::to_string(first) + "_" + std::to_string(second) + "_" +
         std::to_string(engine::Time::get_unix_time_msec());
}

// Interval 10 at time scale 0.5 stretches to 20, at scale 2 it shrinks to 5. The lower limit of 1
// also keeps the remainder from dividing by 0.
bool counter_is_true(int64_t counter, int64_t interval) {
  const double time_scale = engine::Engine::get_time_scale();
  // With time standing still no periodic work comes due.
  if (time_scale <= 0.0) return counter == 0;
  // Work cannot run more often than once a step.
  const int64_t stretched = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(interval) / time_scale));
  return counter % stretched == 0;
}

bool get_is_rain() { return GlobalCommonData::instance().bs_is_rain; }

}  // namespace sandtable::CommonUtils
