#include "game/battle/unit/side_hurt_area_list.h"

#include <algorithm>
#include <memory>

#include "engine/physics/physics_space.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/sibling_positions.h"

namespace sandtable {

namespace {

// Far beyond any battlefield, small enough that its square stays exact in a double.
constexpr double kEverywhereRadius = 1.0e9;
// Room for rounding: an area counts as met only when it lies this far inside the circle.
constexpr double kCoverMargin = 1.0;
// Spaces of a run that keep a list; tests make a space per test.
constexpr size_t kListsKept = 4;
// The units of a side stand on the battlefield's layer, or on a few boats.
constexpr size_t kParentsKept = 8;

}  // namespace

const SideHurtAreaList& SideHurtAreaList::of(engine::PhysicsSpace& space, const engine::Node& searcher,
                                             uint32_t layer) {
  static std::vector<std::unique_ptr<SideHurtAreaList>> lists;
  const engine::SceneTree* tree = searcher.get_tree();
  Key key{&space,
          layer,
          tree ? tree->get_root()->get_instance_id() : 0,
          space.get_area_roster_version(layer)};
  auto found = std::find_if(lists.begin(), lists.end(), [&key](const auto& list) {
    return list->key_.space == key.space && list->key_.layer == key.layer && list->key_.root_id == key.root_id;
  });
  if (found == lists.end()) {
    if (lists.size() >= kListsKept) lists.clear();
    lists.push_back(std::make_unique<SideHurtAreaList>());
    found = lists.end() - 1;
  }
  SideHurtAreaList& list = **found;
  if (!(list.key_ == key)) {
    list.gather(space, layer);
    list.key_ = key;
  }
  return list;
}

void SideHurtAreaList::gather(engine::PhysicsSpace& space, uint32_t layer) {
  engine::ShapeQueryParameters2D query;
  query.shape = std::make_shared<engine::CircleShape2D>(kEverywhereRadius);
  query.collision_mask = layer;
  query.collide_with_bodies = false;
  query.collide_with_areas = true;
  const std::vector<engine::ShapeResult2D> hits = space.intersect_shape(query, LIMIT);
  // A list cut at the limit may leave areas out: one more says.
  complete_ = hits.size() < static_cast<size_t>(LIMIT) ||
              space.intersect_shape(query, LIMIT + 1).size() <= static_cast<size_t>(LIMIT);
  const auto same_area = [](const engine::ShapeResult2D& hit, uint64_t id) { return hit.collider_id == id; };
  if (!std::equal(hits.begin(), hits.end(), ids_.begin(), ids_.end(), same_area)) list_units(hits);
  // The same units may have moved to other nodes meanwhile, leaving and joining again.
  gather_parents();
}

void SideHurtAreaList::list_units(const std::vector<engine::ShapeResult2D>& hits) {
  ids_.clear();
  units_.clear();
  units_only_ = true;
  reach_ = 0.0;
  origin_gap_ = 0.0;
  for (const engine::ShapeResult2D& hit : hits) ids_.push_back(hit.collider_id);
  for (const engine::ShapeResult2D& hit : hits) {
    const auto* hurt_box = dynamic_cast<const HurtBox*>(hit.collider);
    auto* unit = hurt_box ? dynamic_cast<BSTeamUnit*>(hurt_box->get_real_node()) : nullptr;
    // The reach is measured in the unit's frame: a scaled unit would stretch it.
    if (!unit || !SiblingPositions::is_upright(unit->get_transform())) {
      units_only_ = false;
      units_.clear();
      return;
    }
    units_.push_back(unit);
    reach_ = std::max(reach_, hurt_box->get_reach());
    origin_gap_ = std::max(origin_gap_, hurt_box->get_origin_gap());
  }
}

void SideHurtAreaList::gather_parents() {
  parents_.clear();
  if (!units_only_) return;
  for (const BSTeamUnit* unit : units_) {
    const engine::Node* parent = unit->get_parent();
    if (std::find(parents_.begin(), parents_.end(), parent) != parents_.end()) continue;
    if (parents_.size() == kParentsKept) {
      parents_.clear();
      return;
    }
    parents_.push_back(parent);
  }
}

std::optional<double> SideHurtAreaList::get_origin_slack() const {
  if (!units_only_ || !complete_ || (parents_.empty() && !units_.empty())) return std::nullopt;
  for (const engine::Node* parent : parents_) {
    if (!SiblingPositions::is_upright_parent(parent)) return std::nullopt;
  }
  // The origin lies that far from the area's nearest point, which lies outside the circle.
  return origin_gap_ + kCoverMargin;
}

bool SideHurtAreaList::get_living_if_covered(engine::Vector2 centre, double radius, std::vector<BSTeamUnit*>& living,
                                             std::vector<double>& distance_squares) const {
  living.clear();
  distance_squares.clear();
  const double inner = radius - reach_ - kCoverMargin;
  if (!units_only_ || inner <= 0.0) return false;
  const double inner_square = inner * inner;
  living.reserve(units_.size());
  distance_squares.reserve(units_.size());
  SiblingPositions positions;
  for (BSTeamUnit* unit : units_) {
    const double square = positions.of(*unit).distance_squared_to(centre);
    if (square >= inner_square || !positions.is_parent_upright()) {
      living.clear();
      distance_squares.clear();
      return false;
    }
    if (unit->_is_living()) {
      living.push_back(unit);
      distance_squares.push_back(square);
    }
  }
  return true;
}

}  // namespace sandtable
