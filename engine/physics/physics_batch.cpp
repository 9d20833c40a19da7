// The physics space's batch phases: each worker's own marks.
#include <algorithm>

#include "engine/physics/physics_space.h"

namespace engine {

// Only grows; new entries are 0, a value next_mark never returns, so they read as unvisited.
void PhysicsSpace::Scratch::fit(size_t parts, size_t records) {
  if (part_marks_.size() < parts) part_marks_.resize(parts, 0u);
  if (object_marks_.size() < records) object_marks_.resize(records, 0u);
}

uint32_t PhysicsSpace::Scratch::next_mark(uint32_t& mark, std::vector<uint32_t>& marks) {
  // After 4294967295 the counter wraps to 0: old stamps are wiped and counting restarts at 1, lest
  // a stale one match.
  if (++mark == 0) {
    std::fill(marks.begin(), marks.end(), 0u);
    mark = 1;
  }
  return mark;
}

// Call before the workers start: they index the marks unchecked, and growing scratch_ invalidates
// earlier references.
std::vector<PhysicsSpace::Scratch>& PhysicsSpace::fitted_scratch(int workers) {
  if (scratch_.size() < static_cast<size_t>(workers)) scratch_.resize(static_cast<size_t>(workers));
  for (Scratch& s : scratch_) s.fit(parts_.size(), records_.size());
  return scratch_;
}

// Shares its marks with worker 0.
PhysicsSpace::Scratch& PhysicsSpace::serial_scratch() {
  if (scratch_.empty()) scratch_.resize(1);
  scratch_.front().fit(parts_.size(), records_.size());
  return scratch_.front();
}

}  // namespace engine
