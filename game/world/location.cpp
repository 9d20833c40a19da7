/*
 * Builds a place on the world map from its map record and runs its visible parts. The constructor
 * creates the child nodes, and _ready finishes what depends on the place in the scene, listens for
 * the world-time pause and hands over to _init_location. After that, outside calls set the light
 * and the name's scale, the mouse box toggles the selection effect, and the economy timer follows
 * the pause.
 */
#include "game/world/location.h"

#include <algorithm>
#include <functional>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "game/state/common_utils.h"
#include "game/state/ws_constant.h"
#include "game/world/global_common_data_utils.h"
#include "game/world/world_collision_layers.h"
#include "game/world/world_map_data.h"

namespace sandtable {

namespace {

constexpr double kMouseBoxRadius = 40.0;
constexpr double kGateRadius = 4.0;
constexpr double kNameScale = 2.0;
// Between the top of the buildings and the name's bottom, in map pixels.
constexpr double kNameGap = 4.0;

const char* picture_of(MapLocationKind kind) {
  switch (kind) {
    case MapLocationKind::CASTLE:
      return "resource/ws/location/castle.png";
    case MapLocationKind::CITY:
      return "resource/ws/location/city.png";
    case MapLocationKind::WHARF:
      return "resource/ws/location/wharf.png";
    case MapLocationKind::VILLAGE:
      break;
  }
  // Villages leave the switch and land here, as would a value outside the enum, so a picture path
  // is always returned.
  return "resource/ws/location/village.png";
}

engine::Area2D* add_circle_area(engine::Node& parent, const char* name, uint32_t mask, double radius) {
  auto* area = parent.create_child<engine::Area2D>(name);
  // The area starts on no layer; a caller that wants it to be found sets one afterwards, as the
  // mouse box does. A mask of 0 also turns monitoring off, so the gate does not look for overlaps.
  area->set_collision_layer(0);
  area->set_collision_mask(mask);
  area->set_monitoring(mask != 0);
  auto circle = std::make_shared<engine::CircleShape2D>();
  circle->set_radius(radius);
  // The constructor fetches the gate's shape as child 0, so this has to stay the area's first
  // child.
  area->create_child<engine::CollisionShape2D>("CollisionShape2D", circle);
  return area;
}

}  // namespace

Location::Location(const MapLocation& place) : Node2D(place.name) {
  set_position({place.position.x, place.position.y});
  auto* picture = create_child<engine::Sprite>();
  picture->set_name("Picture");
  CommonUtils::update_texture(*picture, picture_of(place.kind));
  selected_effect_node = create_child<engine::Sprite>();
  selected_effect_node->set_name("SelectedEffect");
  CommonUtils::update_texture(*selected_effect_node, "resource/ws/location/selected_effect.png");
  selected_effect_node->set_visible(false);
  gate_node = add_circle_area(*this, "Gate", 0, kGateRadius);
  gate_shape_node = static_cast<engine::Node2D*>(gate_node->get_child(0));
  // The map record holds both points in the same coordinates, while the shape needs an offset from
  // this node: a gate at x 520 for a place at x 500 gives 20.
  gate_shape_node->set_position({place.gate.x - place.position.x, place.gate.y - place.position.y});
  castle_name_node = create_child<engine::Label>();
  castle_name_node->set_name("CastleName");
  castle_name_node->set_text(place.title);
  castle_name_node->set_align(engine::HAlign::CENTER);
  castle_name_node->set_valign(engine::VAlign::BOTTOM);
  // The label lies above the building and must not take mouse input meant for the map.
  castle_name_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  light_node = create_child<engine::Light2D>();
  light_node->set_name("Light");
  light_node->set_texture(engine::load_texture("resource/ws/location/light.png"));
  light_node->set_energy(0.0);
  annex_list_node = create_child<engine::Node2D>("AnnexList");
  economic_system_node = create_child<EconomicSystem>();
  economic_timer_node = economic_system_node->get_timer();
  economic_timer_node->set_wait_time(WSConfig::ONE_DAY_DURATION_SECONDS);
  auto* debug = create_child<engine::Node2D>("Debug");
  debug->set_visible(false);
  debug_label_node = debug->create_child<engine::Label>();
  mouse_check_box_node = add_circle_area(*this, "MouseCheckBox", WorldCollisionLayers::MOUSE_AREA, kMouseBoxRadius);
  // Replaces the 0 set by the helper, so the box can be found on the target layer while its mask
  // looks for the mouse area.
  mouse_check_box_node->set_collision_layer(WorldCollisionLayers::MOUSE_TARGET);
  mouse_check_box_node->area_entered.connect(this, &Location::_on_MouseCheckBox_area_entered);
  mouse_check_box_node->area_exited.connect(this, &Location::_on_MouseCheckBox_area_exited);
}

void Location::_ready() {
  // The global position includes the transforms of the parent nodes, so it is read here and not in
  // the constructor.
  gate_position = gate_shape_node->get_global_position();
  place_name();
  GlobalCommonDataUtils::connect_biology_stop_update_sign(*this);
  _init_location();
}

void Location::biology_stop(bool stop) {
  // Pausing, unlike stopping, keeps the time left in the current economic day.
  economic_timer_node->set_paused(stop);
  _base_biology_stop(stop);
}

// The scale is a share of light_engry_max: 0.25 gives a quarter of it. set_light_energy bypasses
// that maximum and writes the energy directly.
void Location::update_light_engry(double scale) { light_node->set_energy(light_engry_max * scale); }

double Location::get_light_energy() const { return light_node->get_energy(); }

void Location::set_light_energy(double energy) { light_node->set_energy(energy); }

void Location::update_castle_name_scale(double scale) {
  // A scale of 1.5 draws the name at 3.0. Below 1.0 the label keeps the scale it had, so the name
  // does not shrink any further, but it is still placed anew.
  if (scale >= 1.0) castle_name_node->set_scale({kNameScale * scale, kNameScale * scale});
  place_name();
}

const std::string& Location::get_title() const { return castle_name_node->get_text(); }

double Location::top_of_buildings() const {
  // Y grows downwards, so the highest point is the smallest value. Starting at 0 means the result
  // is never below this node's origin, even with no visible sprite.
  double top = 0.0;
  const engine::Transform2D to_local = get_global_transform().affine_inverse();
  const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
    // A hidden sprite does not count, but its children are still visited.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->is_visible()) {
      const engine::Rect2 rect = sprite->get_rect();
      // Goes from the sprite's own space through global space into this node's space, so nested
      // offsets and scales are included.
      const engine::Transform2D to_here = to_local * sprite->get_global_transform();
      // Two opposite corners are enough as long as the sprites are not rotated; a rotated one
      // would need all four.
      for (const engine::Vector2 corner : {rect.position, rect.end()}) top = std::min(top, to_here.xform(corner).y);
    }
    for (const engine::Node* child : node.get_children()) visit(*child);
  };
  // Just the picture and the annexes are measured. The selection effect is left out, so pointing
  // at the place does not move its name.
  visit(*get_node("Picture"));
  visit(*annex_list_node);
  return top;
}

// Centred above the building and its annexes at any zoom: the label scales about its bottom centre.
void Location::place_name() {
  // A 100 by 20 label under a building top of -60 gets position (-50, -84) and pivot (50, 20). The
  // pivot then lies at (0, -64), 4 pixels above the roof, and scaling leaves that point fixed.
  const engine::Vector2 size = castle_name_node->get_combined_minimum_size();
  castle_name_node->set_size(size);
  castle_name_node->set_pivot_offset({size.x / 2.0, size.y});
  castle_name_node->set_position({-size.x / 2.0, top_of_buildings() - kNameGap - size.y});
}

// The effect's visibility is itself the pointed-at state, so hiding or showing it elsewhere would
// change this answer too.
bool Location::is_pointed_at() const { return selected_effect_node->is_visible(); }

void Location::_on_MouseCheckBox_area_entered(engine::Area2D* /*area*/) { selected_effect_node->set_visible(true); }

void Location::_on_MouseCheckBox_area_exited(engine::Area2D* /*area*/) { selected_effect_node->set_visible(false); }

}  // namespace sandtable
