#include "game/menu/menu_parts.h"

#include "engine/ui/texture_rect.h"

namespace sandtable::MenuParts {

engine::TextureRect* add_fitted_picture(engine::Control& parent, const char* name, const engine::Rect2& rect) {
  auto* picture = parent.create_child<engine::TextureRect>();
  picture->set_name(name);
  picture->set_rect(rect);
  picture->set_expand(true);
  picture->set_stretch_mode(engine::TextureRect::StretchMode::KEEP_ASPECT_CENTERED);
  picture->set_mouse_filter(engine::MouseFilter::IGNORE);
  return picture;
}

}  // namespace sandtable::MenuParts
