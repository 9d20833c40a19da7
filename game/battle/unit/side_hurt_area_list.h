#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Node;
class PhysicsSpace;
struct ShapeResult2D;
}  // namespace engine

namespace sandtable {

class BSTeamUnit;

// One side's hurt areas as a circle query that meets them all returns them: in creation
// order, capped like the query. A charging unit's circle spans the map, so its search reads
// this list instead of querying. It is kept across steps and gathered again only when the
// space's roster of areas on the side's layer changes (a box joining, leaving, switched off or
// changing side); missiles, on other layers, and deaths, which leave the box, do not stale it.
class SideHurtAreaList {
 public:
  static constexpr int LIMIT = 1000;

  // The list of the areas on `layer` of the searcher's space, gathered afresh once they have
  // changed.
  static const SideHurtAreaList& of(engine::PhysicsSpace& space, const engine::Node& searcher, uint32_t layer);

  // When a circle query of this centre and radius certainly meets every listed area, so that
  // its result is this list, puts the living owners in query order into `living`, and the
  // square of each one's distance from the centre beside it into `distance_squares`, and
  // gives true; false, leaving both cleared, otherwise and for a list holding an area that is
  // no unit's. One pass: a crowd's units are read once.
  bool get_living_if_covered(engine::Vector2 centre, double radius, std::vector<BSTeamUnit*>& living,
                             std::vector<double>& distance_squares) const;

  // How near a unit's origin lies to a circle its hurt area keeps out of: never nearer than the
  // circle's radius less this. Null when that cannot be said: the list holds an area that is
  // no unit's or leaves areas out, or a unit stands in a frame that turns or scales it.
  std::optional<double> get_origin_slack() const;

 private:
  struct Key {
    const engine::PhysicsSpace* space = nullptr;
    uint32_t layer = 0;
    uint64_t root_id = 0;
    uint64_t area_roster_version = UINT64_MAX;
    bool operator==(const Key&) const = default;
  };

  void gather(engine::PhysicsSpace& space, uint32_t layer);
  void list_units(const std::vector<engine::ShapeResult2D>& hits);
  void gather_parents();

  Key key_;
  // The areas' instance ids, never reused: the same ids in a later step are the same units.
  std::vector<uint64_t> ids_;
  bool units_only_ = true;
  // Every area on the layer is listed: the query was not cut at the limit.
  bool complete_ = true;
  std::vector<BSTeamUnit*> units_;
  // The farthest any listed area reaches from its unit's origin.
  double reach_ = 0.0;
  // The farthest any listed unit's origin lies from its area.
  double origin_gap_ = 0.0;
  // The nodes the listed units stand on; empty when there are more than a few.
  std::vector<const engine::Node*> parents_;
};

}  // namespace sandtable
