// Enemy search, target choice, line of sight, focus fire, the charge range and the kite switch.
#include <utility>

#include "engine/animation/animation_player.h"
#include "engine/core/profile.h"
#include "engine/physics/shape_2d.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/side_hurt_area_list.h"
#include "game/battle/unit/sibling_positions.h"
#include "game/state/battle_constants.h"
#include "game/state/common_constants.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/unit/unit_config.h"

namespace sandtable {

namespace {

constexpr int kSearchResultLimit = SideHurtAreaList::LIMIT;
// A nearest-target search looks this far first: in a crowd the nearest enemy mostly stands
// within it, and so small a circle meets a few units where the list holds a whole side.
constexpr double kCloseSearchRadius = 128.0;
constexpr const char* kAllowKiteIcon = "resource/bs/interface/button/allow_kite_icon_small.png";
constexpr const char* kForbidKiteIcon = "resource/bs/interface/button/forbid_kite_icon_small.png";

// One step of a Fisher-Yates shuffle on the logic stream: place i gets a uniform draw from
// the places not yet settled.
template <typename T>
void shuffle_place(std::vector<T>& list, size_t i) {
  const auto last = static_cast<int64_t>(list.size()) - 1;
  const auto j = static_cast<size_t>(CommonUtils::random_num(static_cast<int64_t>(i), last));
  std::swap(list[i], list[j]);
}

}  // namespace

void BSTeamUnit::_init_search() {
  select_circle_shape = std::make_shared<engine::CircleShape2D>(0.0);
  select_enemy_shape_query.shape = select_circle_shape;
  select_enemy_shape_query.collide_with_areas = true;
  select_enemy_shape_query.collide_with_bodies = false;
  // One shape for every unit: its radius never changes, so no physics step reads shapes again.
  static const auto close_circle_shape = std::make_shared<engine::CircleShape2D>(kCloseSearchRadius);
  select_close_shape_query.shape = close_circle_shape;
  select_close_shape_query.collide_with_areas = true;
  select_close_shape_query.collide_with_bodies = false;
  direct_space_state = engine::PhysicsSpace::of(*this);
}

void BSTeamUnit::_search_enemy(bool choose_nearest) {
  static engine::ProfileCounter search_time("search");
  engine::ProfileScope scope(search_time);
  double radius = values->want_attack_range;
  if (values->attack_big_type == UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE) radius *= remote_attack_range_ratio;
  const bool nearest = values->attack_range <= static_cast<double>(UnitConfig::MELEE_ATTACK_RANGE) || choose_nearest;
  if (BSTeamUnit* close = nearest ? _close_search_nearest(radius) : nullptr) {
    set_attack_target(close);
  } else {
    std::vector<double> distance_squares;
    std::optional<std::vector<BSTeamUnit*>> listed = _fast_search_enemy(radius, &distance_squares);
    std::vector<BSTeamUnit*> candidates = listed ? std::move(*listed) : _circle_search_enemy(radius);
    if (candidates.empty()) {
      attack_target.reset();
      return;
    }
    if (nearest) {
      set_attack_target(_choose_nearest(candidates, distance_squares));
    } else if (BSTeamUnit* seen = _choose_in_sight(candidates)) {
      set_attack_target(seen);
    }
  }
  // The first target after an order that cleared the return point fixes it.
  if (walk_and_search_target == engine::Vector2()) walk_and_search_target = get_global_position();
}

std::vector<BSTeamUnit*> BSTeamUnit::_circle_search_enemy(double radius) {
  if (!direct_space_state) return {};
  if (select_circle_shape->get_radius() != radius) select_circle_shape->set_radius(radius);
  return _living_enemies_met(select_enemy_shape_query);
}

std::vector<BSTeamUnit*> BSTeamUnit::_living_enemies_met(engine::ShapeQueryParameters2D& query) const {
  query.transform = engine::Transform2D();
  query.transform.origin = get_global_position();
  query.collision_mask = static_cast<uint32_t>(search_enemy_collision_layer);
  std::vector<BSTeamUnit*> candidates;
  for (const engine::ShapeResult2D& hit : direct_space_state->intersect_shape(query, kSearchResultLimit)) {
    const auto* hurt_box = dynamic_cast<const HurtBox*>(hit.collider);
    auto* unit = hurt_box ? dynamic_cast<BSTeamUnit*>(hurt_box->get_real_node()) : nullptr;
    if (unit && unit->_is_living()) candidates.push_back(unit);
  }
  return candidates;
}

BSTeamUnit* BSTeamUnit::_close_search_nearest(double radius) {
  if (!direct_space_state || radius <= kCloseSearchRadius) return nullptr;
  const std::optional<double> slack =
      SideHurtAreaList::of(*direct_space_state, *this, static_cast<uint32_t>(search_enemy_collision_layer))
          .get_origin_slack();
  // A unit the close circle does not meet stands farther than this.
  const double sure = slack ? kCloseSearchRadius - *slack : 0.0;
  if (sure <= 0.0) return nullptr;
  // Worth asking only with the present target that near: then the circle meets one at least.
  if (!_check_attack_target_is_alive() || _get_attack_target_distance_square() >= sure * sure) return nullptr;
  // The nearest of those the circle meets, ties to the first in query order, as over all.
  BSTeamUnit* nearest = _choose_nearest(_living_enemies_met(select_close_shape_query), {});
  if (!nearest || _get_distance_square(*nearest) >= sure * sure) return nullptr;
  return nearest;
}

std::optional<std::vector<BSTeamUnit*>> BSTeamUnit::_fast_search_enemy(double radius,
                                                                     std::vector<double>* distance_squares) {
  if (!direct_space_state) return std::nullopt;
  const SideHurtAreaList& list =
      SideHurtAreaList::of(*direct_space_state, *this, static_cast<uint32_t>(search_enemy_collision_layer));
  std::vector<BSTeamUnit*> candidates;
  std::vector<double> squares;
  if (!list.get_living_if_covered(get_global_position(), radius, candidates, distance_squares ? *distance_squares : squares)) {
    return std::nullopt;
  }
  return candidates;
}

BSTeamUnit* BSTeamUnit::_choose_nearest(const std::vector<BSTeamUnit*>& candidates,
                                        const std::vector<double>& distance_squares) const {
  const bool measured = distance_squares.size() == candidates.size();
  const engine::Vector2 origin = get_global_position();
  SiblingPositions positions;
  BSTeamUnit* nearest = nullptr;
  auto nearest_square = static_cast<double>(CommonConstants::MAX_INT);
  // Only a strictly nearer one replaces: ties go to the first in query order.
  for (size_t i = 0; i < candidates.size(); ++i) {
    const double square = measured ? distance_squares[i] : origin.distance_squared_to(positions.of(*candidates[i]));
    if (square < nearest_square) {
      nearest_square = square;
      nearest = candidates[i];
    }
  }
  return nearest;
}

BSTeamUnit* BSTeamUnit::_choose_in_sight(std::vector<BSTeamUnit*>& candidates) {
  // Drawing one candidate at a time tries them in a uniformly shuffled order.
  for (size_t i = 0; i < candidates.size(); ++i) {
    shuffle_place(candidates, i);
    if (!_check_block_view(candidates[i]->get_global_position())) return candidates[i];
  }
  return nullptr;
}

bool BSTeamUnit::_check_block_view(engine::Vector2 target_point) {
  if (!GlobalCommonData::instance().battle_need_check_block_view || !direct_space_state) return false;
  engine::RayQueryParameters2D ray;
  ray.from = get_global_position();
  ray.to = target_point;
  ray.collision_mask = static_cast<uint32_t>(BattleConstants::COLLISION_LAYER_BLOCK_VIEW);
  ray.exclude.push_back(get_instance_id());
  return direct_space_state->intersect_ray(ray).has_value();
}

double BSTeamUnit::_get_distance_square(const engine::Node2D& node) const {
  return get_global_position().distance_squared_to(node.get_global_position());
}

double BSTeamUnit::_get_attack_target_distance_square() const {
  const engine::Node2D* target = attack_target.get();
  return target ? _get_distance_square(*target) : static_cast<double>(CommonConstants::MAX_INT);
}

bool BSTeamUnit::_is_allow_intervalic_search_enemy() const {
  return CommonUtils::counter_is_true(counter, UnitConfig::SEARCH_ENEMY_OPTIMIZE_COUNTER);
}

void BSTeamUnit::set_enemy_list(std::vector<engine::Ref<BSTeamUnit>>& attack_target_list) {
  for (size_t i = 0; i + 1 < attack_target_list.size(); ++i) shuffle_place(attack_target_list, i);
  for (const engine::Ref<BSTeamUnit>& candidate : attack_target_list) {
    const BSTeamUnit* unit = candidate.get();
    if (unit && _get_distance_square(*unit) < values->want_attack_range_square) {
      set_attack_target(candidate.get());
      return;
    }
  }
}

void BSTeamUnit::update_want_attack_range(int64_t range) {
  values->want_attack_range = static_cast<double>(range);
  values->want_attack_range_square = static_cast<double>(range * range);
}

void BSTeamUnit::update_want_attack_range_plus(int64_t range) {
  update_want_attack_range(static_cast<int64_t>(values->want_attack_range) + range);
}

void BSTeamUnit::_update_want_attack_range_max() {
  const engine::Vector2 map_size = GlobalCommonData::instance().map_size;
  update_want_attack_range(static_cast<int64_t>(map_size.x + map_size.y));
}

void BSTeamUnit::attack_target_effect_show() {
  effect_animation_player_node->stop();
  effect_animation_player_node->play("attack_selected");
}

void BSTeamUnit::allow_kite_ai() {
  if (!is_allow_mobile_shoot || open_kite_ai) return;
  open_kite_ai = true;
  _head_icon_animation(kAllowKiteIcon);
}

void BSTeamUnit::forbidden_kite_ai() {
  if (!open_kite_ai) return;
  open_kite_ai = false;
  _head_icon_animation(kForbidKiteIcon);
}

}  // namespace sandtable
