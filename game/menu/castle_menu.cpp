/*
 * Builds a column of buttons and turns each press into a signal, so the pages themselves are
 * opened by whoever listens. The constructor adds the buttons from the bottom up through
 * add_menu_button, which derives each position from the number of buttons so far. show_menu reads
 * the current location from GlobalPlayerData each time, so that node has to be set before the
 * call. Leaving is the one press that also hides the menu.
 */
#include "game/menu/castle_menu.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/state/castle_utils.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/world/location.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kSize{100, 348};
constexpr engine::Vector2 kButtonSize{84, 30};
constexpr double kButtonStep = 38;
constexpr const char* kIconFolder = "resource/ws/interface/castle_menu/";

// Fades from transparent to opaque in 0.5 seconds of animation time; at the speed scale of 2.5 set
// in the constructor that takes 0.2 seconds.
std::shared_ptr<engine::Animation> show_animation() {
  return engine::AnimationBuilder(0.5)
      .property(".", "modulate", {{0.0, engine::Color(1, 1, 1, 0)}, {0.5, engine::Color(1, 1, 1, 1)}})
      .build();
}

}  // namespace

CastleMenu::CastleMenu() : WorldMenuPanel("CastleMenu", "据点", kSize) {
  // Stacked from the bottom: leaving lowest, the town on top.
  add_menu_button("Leave", "离开", "leave.png").pressed.connect(this, &CastleMenu::_on_Leave_pressed);
  add_menu_button("SundriesShop", "杂货店", "sundries_shop.png").pressed.connect(this, &CastleMenu::_on_SundriesShop_pressed);
  add_menu_button("HorseShop", CastleUtils::get_title("horse_shop"), "horse_shop.png")
      .pressed.connect(this, &CastleMenu::_on_HorseShop_pressed);
  add_menu_button("ArmourShop", CastleUtils::get_title("armour_shop"), "armour_shop.png")
      .pressed.connect(this, &CastleMenu::_on_ArmourShop_pressed);
  add_menu_button("WeaponShop", CastleUtils::get_title("weapon_shop"), "weapon_shop.png")
      .pressed.connect(this, &CastleMenu::_on_WeaponShop_pressed);
  add_menu_button("Manage", "管理", "manage.png").pressed.connect(this, &CastleMenu::_on_Manage_pressed);
  add_menu_button("Town", "城镇", "town.png").pressed.connect(this, &CastleMenu::_on_Town_pressed);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  animation_player_node->add_animation("show", show_animation());
  animation_player_node->set_speed_scale(SHOW_SPEED);
}

Button& CastleMenu::add_menu_button(const char* name, const std::string& text, const char* icon) {
  Button& button = add_button(text);
  button.set_name(name);
  button.set_icon(engine::load_texture(std::string(kIconFolder) + icon));
  button.set_text_align(engine::HAlign::LEFT);
  // Read after add_button, so the count is taken to include the new button. The first one ends at
  // 348 - 10 = 338; the seventh ends at 338 - 6 * 38 = 110 and starts at 80. Reordering the
  // constructor's calls therefore reorders the menu.
  const double bottom = kSize.y - 10 - static_cast<double>(get_buttons().size() - 1) * kButtonStep;
  button.set_rect({{(kSize.x - kButtonSize.x) / 2, bottom - kButtonSize.y}, kButtonSize});
  return button;
}

void CastleMenu::show_menu() {
  const engine::Ref<engine::Node>& location = GlobalPlayerData::instance().current_into_location_node;
  // The cast gives null both for no node and for a node that is not a Location, and the title then
  // falls back to the general word.
  const auto* place = dynamic_cast<const Location*>(location.get());
  get_title_label().set_text(place ? place->get_title() : "据点");
  set_visible(true);
  animation_player_node->play("show");
}

void CastleMenu::_on_Leave_pressed() {
  // Hidden before the signal goes out, so listeners run with the menu already closed.
  hide_menu();
  leave_castle_sign.emit();
}

}  // namespace sandtable
