#include "engine/animation/builtin_properties.h"

#include "engine/core/class_db.h"
#include "engine/render/node2d.h"

namespace engine {

void register_builtin_properties() {
  static bool done = false;
  if (done) return;
  done = true;
  ClassDB& db = ClassDB::instance();
  db.add_property("visible", &CanvasItem::is_visible, &CanvasItem::set_visible);
  db.add_property("modulate", &CanvasItem::get_modulate, &CanvasItem::set_modulate);
  db.add_property("self_modulate", &CanvasItem::get_self_modulate, &CanvasItem::set_self_modulate);
  db.add_property("z_index", &CanvasItem::get_z_index, &CanvasItem::set_z_index);
  db.add_property("position", &Node2D::get_position, &Node2D::set_position);
  db.add_property("rotation", &Node2D::get_rotation, &Node2D::set_rotation);
  db.add_property("rotation_degrees", &Node2D::get_rotation_degrees, &Node2D::set_rotation_degrees);
  db.add_property("scale", &Node2D::get_scale, &Node2D::set_scale);
  db.add_property("global_position", &Node2D::get_global_position, &Node2D::set_global_position);
}

}  // namespace engine
