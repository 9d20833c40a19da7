#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Node;
class PhysicsSpace;
}  // namespace engine

namespace sandtable {

class BSTeamUnit;

// One side's hurt areas as a circle query that meets them all returns them: in creation
// order, capped like the query. A charging unit's circle spans the map, so its search reads
// this list, gathered once per physics step or processing pass, instead of querying.
class SideHurtAreaList {
 public:
  static constexpr int LIMIT = 1000;

  // The list of the areas on `layer` of the searcher's space, gathered afresh once the step,
  // the pass or the number of collision objects has changed.
  static const SideHurtAreaList& of(engine::PhysicsSpace& space, const engine::Node& searcher, uint32_t layer);

  // Whether a circle query of this centre and radius certainly meets every listed area, so
  // that its result is this list. Never for a list holding an area that is no unit's.
  bool is_covered_by(engine::Vector2 centre, double radius) const;
  // The owners of the areas in query order, fallen ones included.
  const std::vector<BSTeamUnit*>& get_units() const { return units_; }

 private:
  struct Key {
    const engine::PhysicsSpace* space = nullptr;
    uint32_t layer = 0;
    uint64_t root_id = 0;
    uint64_t physics_frame = 0;
    uint64_t process_frame = 0;
    int object_count = -1;
    bool operator==(const Key&) const = default;
  };

  void gather(engine::PhysicsSpace& space, uint32_t layer);

  Key key_;
  bool units_only_ = true;
  std::vector<BSTeamUnit*> units_;
  // The farthest any listed area reaches from its unit's origin.
  double reach_ = 0.0;
};

}  // namespace sandtable
