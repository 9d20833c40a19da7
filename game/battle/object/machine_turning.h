#pragma once

namespace sandtable::MachineTurning {

// Brings the two angles (degrees) within 180 of each other so that the turn takes the short
// way; only the first case that holds applies, which may change the current angle.
void unwrap_angles(double& current_degree, double& target_degree);
// One physics tick of turning, never scaled by the time scale: it takes the target when
// within a step.
double turn_toward(double current_degree, double target_degree, double step_degree);

}  // namespace sandtable::MachineTurning
