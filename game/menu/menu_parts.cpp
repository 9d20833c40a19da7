/*
 * Assembles small interface pieces that menu pages share: pictures, labels, a close button, a page
 * background and an animated marker. Each function creates its nodes as children of the control it
 * is given and returns a plain pointer where the caller needs one.
 */
#include "game/menu/menu_parts.h"

#include "engine/animation/animation_player.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/widget_support.h"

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

engine::Label* add_text(engine::Control& parent, const char* name, const engine::Rect2& rect, const std::string& text) {
  auto* label = parent.create_child<engine::Label>(text);
  label->set_name(name);
  label->set_rect(rect);
  label->set_valign(engine::VAlign::CENTER);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

CloseButton* add_close_button(engine::Control& parent, double inset) {
  constexpr double kSide = 24;
  auto* button = parent.create_child<CloseButton>();
  button->set_expand(true);
  // The place is worked out once from the parent's present size, so the parent must be sized
  // first. A parent 104 wide with an inset of 2 puts the button at x = 104 - 24 - 2 = 78.
  button->set_rect({parent.get_size().x - kSide - inset, inset, kSide, kSide});
  return button;
}

void add_page_background(engine::Control& page) {
  // The plain colour goes in first so that the panel lies over it. Pages call this before adding
  // their own content for the same reason.
  auto* backing = page.create_child<engine::ColorRect>(engine::Color(0.1, 0.09, 0.08));
  backing->set_name("Backing");
  backing->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  auto* background = page.create_child<engine::Panel>();
  background->set_name("Background");
  background->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
}

void Marker::show() {
  picture->set_visible(true);
  animation_player->play("show");
}

void Marker::hide() {
  picture->set_visible(false);
  // Stopping the player keeps the animation from running on while the picture is hidden.
  animation_player->stop();
}

Marker add_marker(engine::Control& parent, const char* name, const engine::Rect2& rect, const std::string& image) {
  Marker marker;
  marker.picture = add_fitted_picture(parent, name, rect);
  marker.picture->set_texture(engine::load_texture(image));
  marker.picture->set_visible(false);
  // The player is a child of the picture it belongs to. Marker's show and hide use both pointers
  // without a check, so a Marker has to come from here before either is called.
  marker.animation_player = marker.picture->create_child<engine::AnimationPlayer>();
  marker.animation_player->set_name("AnimationPlayer");
  marker.animation_player->add_animation("show", WidgetSupport::breathing_animation());
  return marker;
}

}  // namespace sandtable::MenuParts
