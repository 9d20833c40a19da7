/*
 * Fills the shared ClassDB with property names, each tied to a getter and a setter, so that code
 * holding an object and a string can read or write the value. Tween's constructor calls the
 * function, which puts the names in place before its first has_property or set_property lookup.
 * The strings are the interface to callers, and several differ from the accessors behind them.
 */
#include "engine/animation/builtin_properties.h"

#include "engine/core/class_db.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/canvas_modulate.h"
#include "engine/render/light2d.h"
#include "engine/render/node2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"

namespace engine {

void register_builtin_properties() {
  // The flag lasts for the whole run, so constructing a second Tween costs one test and registers
  // nothing twice.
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
  // Both rotation names have their own accessors, so the values supplied must be in the unit of
  // the name used.
  db.add_property("rotation_degrees", &Node2D::get_rotation_degrees, &Node2D::set_rotation_degrees);
  db.add_property("scale", &Node2D::get_scale, &Node2D::set_scale);
  db.add_property("global_position", &Node2D::get_global_position, &Node2D::set_global_position);
  // Sprite sheets animate by frame; the two sprite classes keep their frames apart.
  db.add_property("frame", &Sprite::get_frame, &Sprite::set_frame);
  db.add_property("frame", &AnimatedSprite::get_frame, &AnimatedSprite::set_frame);
  db.add_property("offset", &SpriteBase::get_offset, &SpriteBase::set_offset);
  // A name may repeat across classes, as "offset" and "color" do: the member pointers carry the
  // class, so a lookup needs the object as well as the name.
  db.add_property("offset", &Light2D::get_offset, &Light2D::set_offset);
  db.add_property("flip_h", &SpriteBase::is_flipped_h, &SpriteBase::set_flip_h);
  db.add_property("flip_v", &SpriteBase::is_flipped_v, &SpriteBase::set_flip_v);
  db.add_property("color", &CanvasModulate::get_color, &CanvasModulate::set_color);
  db.add_property("color", &Light2D::get_color, &Light2D::set_color);
  db.add_property("energy", &Light2D::get_energy, &Light2D::set_energy);
  // Control has its own rect_ names; "rect_rotation" goes to the degree accessors.
  db.add_property("rect_position", &Control::get_position, &Control::set_position);
  db.add_property("rect_size", &Control::get_size, &Control::set_size);
  db.add_property("rect_min_size", &Control::get_custom_minimum_size, &Control::set_custom_minimum_size);
  db.add_property("rect_scale", &Control::get_scale, &Control::set_scale);
  db.add_property("rect_rotation", &Control::get_rotation_degrees, &Control::set_rotation_degrees);
  db.add_property("percent_visible", &Label::get_percent_visible, &Label::set_percent_visible);
  db.add_property("value", &Range::get_value, &Range::set_value);
}

}  // namespace engine
