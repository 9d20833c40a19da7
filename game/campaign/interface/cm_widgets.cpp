/*
 * Builds the campaign screens' buttons, the weapon picture and a page backing. Both button classes
 * create their child nodes in the constructor and copy their public texts, and CMButton02 its icon
 * path, into those nodes in _ready. An owner therefore sets these fields before _ready runs; a
 * later change to them does not reach the screen by itself.
 */
#include "game/campaign/interface/cm_widgets.h"

#include "engine/animation/animation_player.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/menu/menu_parts.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kCMButtonSize{96, 32};
constexpr double kHexagonSide = 40;

}  // namespace

CMButton::CMButton() {
  set_name("CMButton");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("small_button")));
  set_expand(true);
  set_size(kCMButtonSize);
  button_name_node = WidgetSupport::add_label(*this, "ButtonName");
  button_name_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  button_name_node->set_align(engine::HAlign::CENTER);
  button_name_node->set_valign(engine::VAlign::CENTER);
  button_name_node->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void CMButton::_ready() { button_name_node->set_text(button_name); }

CMButton02::CMButton02() {
  set_name("CMButton02");
  set_expand(true);
  set_size({kHexagonSide, kHexagonSide});
  icon_node = MenuParts::add_fitted_picture(*this, "Icon", {8, 8, kHexagonSide - 16, kHexagonSide - 16});
  // The label is 40 wider than the button and starts 20 to its left, which centres it below: from
  // -20 to 60 under a button from 0 to 40.
  button_name_node = MenuParts::add_text(*this, "ButtonName", {-20, kHexagonSide, kHexagonSide + 40, 16});
  button_name_node->set_align(engine::HAlign::CENTER);
  cue_icon_node = MenuParts::add_fitted_picture(*this, "CueIcon", {kHexagonSide - 12, -2, 14, 14});
  cue_icon_node->set_texture(engine::load_texture(WidgetSupport::widget_image("plus")));
  cue_icon_node->set_visible(false);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  // The path leads from the player up to the button and down to its sibling CueIcon, so the
  // animation moves the hint and not the whole button.
  animation_player_node->set_root_path("../CueIcon");
  animation_player_node->add_animation("cue", WidgetSupport::breathing_animation());
}

void CMButton02::_ready() {
  button_name_node->set_text(button_name);
  icon_node->set_texture(engine::load_texture(icon));
}

void CMButton02::cue() {
  // is_cue mirrors whether the hint is shown and playing, so repeated calls from a refresh do not
  // call play again.
  if (is_cue) return;
  is_cue = true;
  cue_icon_node->set_visible(true);
  animation_player_node->play("cue");
}

void CMButton02::cancel_cue() {
  if (!is_cue) return;
  is_cue = false;
  cue_icon_node->set_visible(false);
  animation_player_node->stop();
}

void add_opaque_backing(engine::Control& page) {
  auto* backing = page.create_child<engine::ColorRect>(engine::Color(0.1, 0.09, 0.08));
  backing->set_name("Backing");
  backing->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // Index 0 puts the backing behind the children already there, since earlier siblings are drawn
  // first. Children added afterwards also land above it.
  page.move_child(backing, 0);
}

WeaponTypePic::WeaponTypePic() {
  set_name("WeaponTypePic");
  set_expand(true);
  set_stretch_mode(StretchMode::KEEP_ASPECT_CENTERED);
  set_custom_minimum_size({SIDE, SIDE});
  set_size({SIDE, SIDE});
  set_mouse_filter(engine::MouseFilter::IGNORE);
}

void WeaponTypePic::set_pic(const engine::String& path) { set_texture(engine::load_texture(path)); }

}  // namespace sandtable
