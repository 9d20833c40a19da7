/*
 * A button with two icons that trade places, front and back, through two prepared animations. A
 * press plays the click, turns to the other option and only then calls the subclass's
 * _emit_option(), which reports the new option in its own signal type. Changes made from code go
 * through turn_to() alone and so send no signal, which keeps a listener that sets the switch from
 * triggering itself.
 */
#include "game/battle/scene/interface/two_option_switch.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/scene/interface/battle_interface_art.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

constexpr double kTurnSeconds = 0.2;
constexpr engine::Vector2 kFrontAt{6.0, 6.0};
constexpr engine::Vector2 kBackAt{18.0, 2.0};
constexpr engine::Vector2 kIconSize{24.0, 24.0};
constexpr engine::Vector2 kFrontScale{1.0, 1.0};
// A 24 pixel icon is drawn 18 pixels wide when behind.
constexpr engine::Vector2 kBackScale{0.75, 0.75};
constexpr engine::Color kFrontColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBackColour{0.55f, 0.55f, 0.55f, 0.8f};

// The named option comes to the front; the other goes behind it.
std::shared_ptr<engine::Animation> change_option(const char* front, const char* back) {
  // Position, scale and colour run over the whole 0.2 seconds, but z_index has a single key at
  // 0.0, so the chosen icon is on top from the start of the turn. The tracks begin at fixed poses,
  // not wherever the icons happen to be.
  return engine::AnimationBuilder(kTurnSeconds)
      .property(front, "rect_position", {{0.0, kBackAt}, {kTurnSeconds, kFrontAt}})
      .property(front, "rect_scale", {{0.0, kBackScale}, {kTurnSeconds, kFrontScale}})
      .property(front, "modulate", {{0.0, kBackColour}, {kTurnSeconds, kFrontColour}})
      .property(front, "z_index", {{0.0, int64_t{1}}})
      .property(back, "rect_position", {{0.0, kFrontAt}, {kTurnSeconds, kBackAt}})
      .property(back, "rect_scale", {{0.0, kFrontScale}, {kTurnSeconds, kBackScale}})
      .property(back, "modulate", {{0.0, kFrontColour}, {kTurnSeconds, kBackColour}})
      .property(back, "z_index", {{0.0, int64_t{0}}})
      .build();
}

}  // namespace

TwoOptionSwitch::TwoOptionSwitch(std::string name, const std::string& option1_image, const std::string& option2_image) {
  set_name(std::move(name));
  set_normal_texture(engine::load_texture(Art::button_image("switch_button_background")));
  set_custom_minimum_size(SIZE);
  set_hit_shape(engine::HitShape::HEXAGON);
  // The child names are the paths the animations address, so "Option1" and "Option2" must stay the
  // same in both places.
  Art::add_picture(*this, "Option2", option2_image, {kBackAt, kIconSize});
  Art::add_picture(*this, "Option1", option1_image, {kFrontAt, kIconSize});
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  animation_player_node->add_animation("change_option_1", change_option("Option1", "Option2"));
  animation_player_node->add_animation("change_option_2", change_option("Option2", "Option1"));
  // Playing and advancing by the full length puts the icons in the end pose at once, in step with
  // option starting at 1, so no turn is seen when the button first appears.
  animation_player_node->play("change_option_1");
  animation_player_node->advance(kTurnSeconds);
  click_player_node = WidgetSupport::add_click_player(*this);
  pressed.connect(this, &TwoOptionSwitch::on_pressed);
}

// The option changes immediately while the icons are still moving, so get_option() never lags
// behind the picture. Any value other than 1 plays the turn to option 2.
void TwoOptionSwitch::turn_to(int64_t new_option) {
  option = new_option;
  animation_player_node->play(option == 1 ? "change_option_1" : "change_option_2");
}

void TwoOptionSwitch::on_pressed() {
  click_player_node->play();
  // Must come before _emit_option(), whose overrides read the option: a press at 1 turns to 2 and
  // reports 2.
  turn_to(option == 1 ? 2 : 1);
  _emit_option();
}

SwitchRotateButton::SwitchRotateButton()
    : TwoOptionSwitch("SwitchRemoteMeleeButton", Art::button_image("remote_icon"), Art::button_image("melee_icon")) {}

// The inverse of the mapping in _emit_option(); the two must be changed together. Anything but
// REMOTE selects option 2.
void SwitchRotateButton::switch_by_attack_type(UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_type) {
  turn_to(attack_type == UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE ? 1 : 2);
}

void SwitchRotateButton::_emit_option() {
  pressed_custom_sign.emit(option == 1 ? UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE
                                       : UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
}

SwitchKiteButton::SwitchKiteButton(std::string name, const std::string& option1_image, const std::string& option2_image)
    : TwoOptionSwitch(std::move(name), option1_image, option2_image) {}

// Sends the bare 1 or 2, leaving its meaning to the listener, so one class can serve several
// switches.
void SwitchKiteButton::_emit_option() { pressed_switch_button_sign.emit(option); }

}  // namespace sandtable
