/*
 * Prepares a pair of angles for the short turn and moves one step along it.
 */
#include "game/battle/object/machine_turning.h"

#include <cmath>

#include "game/state/common_utils.h"

namespace sandtable::MachineTurning {

void unwrap_angles(double& current_degree, double& target_degree) {
  // From 170 to -170 the gap is 340, so the target becomes 190 and the turn is 20. Results may
  // thus lie outside -180 to 180.
  if (std::fabs(target_degree - current_degree) <= 180.0) return;
  if (current_degree < 0.0) {
    current_degree += 360.0;
  } else if (target_degree < 0.0) {
    target_degree += 360.0;
  } else if (target_degree > 180.0) {
    target_degree -= 360.0;
  } else if (current_degree > 180.0) {
    current_degree -= 360.0;
  }
}

double turn_toward(double current_degree, double target_degree, double step_degree) {
  return CommonUtils::lerp_custom(current_degree, target_degree, step_degree);
}

}  // namespace sandtable::MachineTurning
