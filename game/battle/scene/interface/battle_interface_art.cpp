/*
 * Turns bare picture names into resource paths and builds the picture and label children that the
 * battle panels are made of. Each builder names, places and returns its node, so a caller can go
 * on to change it.
 */
#include "game/battle/scene/interface/battle_interface_art.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

namespace sandtable::BattleInterfaceArt {

// Takes the name without folder or extension: "death_icon" gives
// "resource/bs/interface/death_icon.png".
std::string image(std::string_view name) { return std::string(FOLDER) + std::string(name) + ".png"; }

std::string button_image(std::string_view name) { return std::string(BUTTON_FOLDER) + std::string(name) + ".png"; }

engine::TextureRect* add_picture(engine::Node& parent, const char* name, const std::string& path,
                                 const engine::Rect2& rect) {
  auto* picture = parent.create_child<engine::TextureRect>();
  picture->set_name(name);
  picture->set_texture(engine::load_texture(path));
  // Lets the rectangle, not the texture's own size, decide how large the picture is.
  picture->set_expand(true);
  picture->set_rect(rect);
  picture->set_mouse_filter(engine::MouseFilter::IGNORE);
  return picture;
}

engine::Label* add_label(engine::Node& parent, const char* name, const engine::Rect2& rect, int font_size,
                         const std::string& text) {
  auto* label = parent.create_child<engine::Label>(text);
  label->set_name(name);
  label->set_rect(rect);
  // Centred both ways by default; callers that need left-aligned text change it on the returned
  // label.
  label->set_align(engine::HAlign::CENTER);
  label->set_valign(engine::VAlign::CENTER);
  label->set_font_size(font_size);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

}  // namespace sandtable::BattleInterfaceArt
