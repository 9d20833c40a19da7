/*
 * Builds the parts of a crewed machine and passes the calls of workers and orders on to its
 * `MachineCrew`. `build_parts` makes the nodes during construction, and the crew then gets
 * references to four of them. Later calls change the crew first and then, where needed, run the
 * hooks `on_crew_complete` and `on_crew_broken`, through which a derived machine learns of the
 * change.
 */
#include "game/battle/object/crewed_machine.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/remote_transform2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/battle/unit/battle_collision_layers.h"

namespace sandtable {

namespace {

constexpr double kMarkerPulseSeconds = 1.2;
constexpr double kMarkerOffSeconds = 0.3;
constexpr double kMarkerScale = 2.4;
const engine::Color kMarkerColour{1.0f, 0.85f, 0.3f, 1.0f};

// Varies alpha alone, so the marker fades without a shift of colour.
engine::Color faded(float alpha) { return {kMarkerColour.r, kMarkerColour.g, kMarkerColour.b, alpha}; }

// Makes an area that detects others but is not detected itself: it is on no layer and not
// monitorable.
engine::Area2D* add_area(engine::Node& parent, const std::string& name, std::shared_ptr<engine::Shape2D> shape,
                         uint32_t mask) {
  auto* area = parent.create_child<engine::Area2D>(name);
  area->set_collision_layer(0);
  area->set_collision_mask(mask);
  area->set_monitorable(false);
  area->create_child<engine::CollisionShape2D>("CollisionShape2D", std::move(shape));
  return area;
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list.
// `select_effect_node` gets its null before `parts_` runs `build_parts`, which fills it in;
// declared below `parts_` it would be reset to null. `crew_` must stay last, as it takes
// references to the parts.
template <typename OrderNode>
CrewedMachine<OrderNode>::CrewedMachine(std::string name, UnitConstant::BIOLOGY_TYPE_ENUM::Value biology,
                                        const Layout& layout)
    : KinematicBody2D(std::move(name)),
      biology_type(biology),
      near_half_(layout.near_box * 0.5),
      parts_(build_parts(layout)),
      crew_(*this, *parts_.posts, *parts_.check_worker_area, *parts_.require_count, *parts_.marker_player) {}

// Runs before `crew_` is constructed, so nothing in here may use the crew.
template <typename OrderNode>
typename CrewedMachine<OrderNode>::Parts CrewedMachine<OrderNode>::build_parts(const Layout& layout) {
  set_collision_layer(BattleCollisionLayers::UNIT_BODY);
  set_collision_mask(BattleCollisionLayers::UNIT_BODY_MASK);
  auto body = std::make_shared<engine::RectangleShape2D>();
  body->set_extents(layout.body_extents);
  create_child<engine::CollisionShape2D>("CollisionShape2D", body);

  select_effect_node = create_child<engine::Sprite>();
  select_effect_node->set_name("SelectEffect");
  select_effect_node->set_texture_path(MachineLook::SELECT_EFFECT_PATH);
  select_effect_node->set_visible(false);

  auto* marker = create_child<engine::Sprite>();
  marker->set_name("CheckWorkerEffect");
  marker->set_texture_path(MachineLook::SELECT_EFFECT_PATH);
  marker->set_scale({kMarkerScale, kMarkerScale});
  // Starts fully transparent; the two marker animations below change its alpha.
  marker->set_modulate(faded(0.0f));

  Parts parts;
  engine::Node2D* posts = create_child<engine::Node2D>("SoldierPositionList");
  parts.posts = posts;
  // Posts are numbered from 0 in the layout's order: three entries make `SoldierPosition0` to
  // `SoldierPosition2`.
  for (size_t i = 0; i < layout.posts.size(); ++i) {
    auto* post = posts->create_child<engine::RemoteTransform2D>();
    post->set_name("SoldierPosition" + std::to_string(i));
    post->set_position(layout.posts[i]);
  }
  auto check = std::make_shared<engine::RectangleShape2D>();
  check->set_extents(layout.check_worker_extents);
  parts.check_worker_area = add_area(*this, "CheckWorkerArea", check, BattleCollisionLayers::PLAYER_SIDE_HURT);

  no_worker_icon_node = create_child<engine::Sprite>();
  no_worker_icon_node->set_name("NoWorkerIcon");
  no_worker_icon_node->set_texture_path(MachineLook::NO_WORKER_ICON_PATH);
  no_worker_icon_node->set_position(layout.icon_position);
  parts.require_count = no_worker_icon_node->create_child<engine::Label>();
  parts.require_count->set_name("RequireCount");
  parts.require_count->set_position({10.0, -6.0});
  require_count_node = parts.require_count;

  parts.marker_player = create_child<engine::AnimationPlayer>();
  parts.marker_player->set_name("CheckWorkerEffectPlayer");
  engine::AnimationBuilder on(kMarkerPulseSeconds, true);
  // Alpha falls from 0.9 to 0.35 at 0.6 s and is back at 0.9 at 1.2 s, so a repeat shows no jump.
  on.property("CheckWorkerEffect", "modulate",
              {{0.0, faded(0.9f)}, {kMarkerPulseSeconds * 0.5, faded(0.35f)}, {kMarkerPulseSeconds, faded(0.9f)}});
  parts.marker_player->add_animation(MachineCrew::MARKER_ON, on.build());
  engine::AnimationBuilder off(kMarkerOffSeconds);
  // Starts from 0.6 whatever value the pulse had reached, and ends invisible after 0.3 s.
  off.property("CheckWorkerEffect", "modulate", {{0.0, faded(0.6f)}, {kMarkerOffSeconds, faded(0.0f)}});
  parts.marker_player->add_animation(MachineCrew::MARKER_OFF, off.build());
  post_list_node = parts.posts;
  return parts;
}

// Compares with half the layout's box: a box of 80 x 40 accepts offsets under 40 across and under
// 20 up or down, and its border counts as outside.
template <typename OrderNode>
bool CrewedMachine<OrderNode>::is_near(engine::Vector2 position) const {
  const engine::Vector2 d = position - get_global_position();
  return std::fabs(d.x) < near_half_.x && std::fabs(d.y) < near_half_.y;
}

template <typename OrderNode>
void CrewedMachine<OrderNode>::worker_is_reached(int64_t worker_index) {
  // The crew answers true when this arrival completes it; other arrivals do not run the hook.
  if (crew_.worker_is_reached(worker_index)) on_crew_complete();
}

// The hook runs on each call, also when the crew was not yet full, so a derived class must accept
// it while it is not working.
template <typename OrderNode>
void CrewedMachine<OrderNode>::cancel_work(int64_t worker_index) {
  crew_.cancel_work(worker_index);
  on_crew_broken();
}

template <typename OrderNode>
void CrewedMachine<OrderNode>::need_worker() { crew_.need_worker(); }

// The crew changes first, so the hook already sees the call for workers withdrawn.
template <typename OrderNode>
void CrewedMachine<OrderNode>::cancel_need_worker() {
  crew_.cancel_need_worker();
  on_crew_broken();
}

template <typename OrderNode>
void CrewedMachine<OrderNode>::selected() { select_effect_node->set_visible(true); }

template <typename OrderNode>
void CrewedMachine<OrderNode>::cancel_selected() { select_effect_node->set_visible(false); }

// The template's method bodies are in this source file and the header declares these instances
// `extern`. A machine with another order type needs its own line in both places, or linking fails.
template class CrewedMachine<BallistaOrderNode>;
template class CrewedMachine<BatteringRamOrderNode>;

}  // namespace sandtable
