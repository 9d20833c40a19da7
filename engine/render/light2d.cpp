/*
 * Works out a light's colour, with energy scaling all but alpha, and its rectangle centred on the
 * offset: an untextured radius of 64 gives 128 by 128.
 */
#include "engine/render/light2d.h"

#include "engine/render/texture.h"

namespace engine {

Color Light2D::get_light_color() const {
  const auto e = static_cast<float>(energy_);
  return {color_.r * e, color_.g * e, color_.b * e, color_.a};
}

Rect2 Light2D::get_light_rect() const {
  const Vector2 size = texture_ ? texture_->get_size() * texture_scale_ : Vector2{2.0 * radius_, 2.0 * radius_};
  return {offset_ - size * 0.5, size};
}

}  // namespace engine
