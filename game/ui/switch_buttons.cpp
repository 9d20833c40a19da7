/*
 * Two switches that show their state by an animation: a hexagon whose icon turns and a toggle
 * whose knob slides. In both, a press plays the click, changes the state, starts the animation and
 * then emits, so listeners see the new state. Setters used by other code skip the click sound.
 * Animations find their target by child name, "Icon" or "Knob".
 */
#include "game/ui/switch_buttons.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_settings.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

constexpr double kTurnSeconds = 0.5;
// How far change_by_index shows the turn at once.
constexpr double kTurnAdvanceSeconds = 0.4;
constexpr double kToggleSeconds = 0.3;
constexpr double kToggleAdvanceSeconds = 0.2;
constexpr engine::Vector2 kHexagonSize{48.0, 48.0};
constexpr engine::Vector2 kToggleSize{44.0, 22.0};
constexpr engine::Vector2 kKnobSize{20.0, 20.0};
// The knob keeps a margin of 1 on each side: off at x = 1, on at x = 44 - 20 - 1 = 23. Changing
// either size means changing these positions too.
constexpr engine::Vector2 kKnobOff{1.0, 1.0};
constexpr engine::Vector2 kKnobOn{23.0, 1.0};

std::shared_ptr<engine::Animation> turn(double from_degrees, double to_degrees) {
  return engine::AnimationBuilder(kTurnSeconds)
      .property("Icon", "rect_rotation", {{0.0, from_degrees}, {kTurnSeconds, to_degrees}})
      .build();
}

std::shared_ptr<engine::Animation> slide(engine::Vector2 from, engine::Vector2 to) {
  return engine::AnimationBuilder(kToggleSeconds)
      .property("Knob", "rect_position", {{0.0, from}, {kToggleSeconds, to}})
      .build();
}

}  // namespace

BigHexagonRotateButton::BigHexagonRotateButton() {
  set_name("BigHexagonRotateButton");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("big_hexagon_button")));
  set_custom_minimum_size(kHexagonSize);
  set_hit_shape(engine::HitShape::HEXAGON);
  engine::TextureRect* icon = WidgetSupport::add_picture(*this, "Icon", "big_hexagon_switch_icon", true);
  // Half of 48 by 48 is (24, 24), so the icon turns about its centre and not its corner.
  icon->set_pivot_offset(kHexagonSize / 2.0);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("switch_to_0", turn(180.0, 0.0));
  animation_player_node->add_animation("switch_to_1", turn(0.0, 180.0));
  click_player_node = WidgetSupport::add_click_player(*this);
  pressed.connect(this, &BigHexagonRotateButton::on_pressed);
}

void BigHexagonRotateButton::init_data(const engine::Array& keys) { switch_key_list = keys; }

engine::Variant BigHexagonRotateButton::get_key() const {
  return switch_key_list.get(current_key_index, engine::Variant());
}

void BigHexagonRotateButton::reset() {
  current_key_index = 0;
  play_position();
}

void BigHexagonRotateButton::change(const engine::Variant& key) {
  const int64_t index = switch_key_list.find(key);
  // Leaving before the index is touched keeps both the position and the picture for an unknown
  // key.
  if (index < 0) return;
  current_key_index = index;
  play_position();
}

void BigHexagonRotateButton::change_by_index(int64_t index) {
  current_key_index = index;
  play_position();
  // Must follow play_position(), which starts the turn. At normal speed 0.4 of the 0.5 seconds is
  // skipped, so just the last 0.1 is seen.
  animation_player_node->advance(kTurnAdvanceSeconds);
  change_move_type_sign.emit(get_key());
}

void BigHexagonRotateButton::_process(double /*delta*/) {
  // The engine's time scale is the battle's: the turn runs at 1 / scale to keep its length.
  const double scale = engine::Engine::get_time_scale();
  // Acts on a change of scale only. A scale of zero would divide by zero, so the last speed is
  // kept until the scale is positive again.
  if (scale == time_scale_ || scale <= 0.0) return;
  time_scale_ = scale;
  // At a scale of 0.25 the player runs at 4, and 4 * 0.25 = 1 keeps the turn at its real length.
  animation_player_node->set_speed_scale(1.0 / scale);
}

void BigHexagonRotateButton::on_pressed() {
  click_player_node->play();
  // Wraps round: with two keys 0 goes to 1 and 1 back to 0. An empty list would make the modulo
  // divide by zero, so it stays at 0.
  current_key_index = switch_key_list.is_empty() ? 0 : (current_key_index + 1) % switch_key_list.size();
  play_position();
  change_move_type_sign.emit(get_key());
}

// Pictures exist for positions 0 and 1; another index starts no animation.
void BigHexagonRotateButton::play_position() {
  if (current_key_index == 0) animation_player_node->play("switch_to_0");
  if (current_key_index == 1) animation_player_node->play("switch_to_1");
}

CheckButton::CheckButton() {
  set_name("CheckButton");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("check_button")));
  set_custom_minimum_size(kToggleSize);
  engine::TextureRect* knob = WidgetSupport::add_picture(*this, "Knob", "check_button_knob", true);
  // add_picture() stretches its picture over the parent. The anchors go back to the corner before
  // the rect is set, so the knob keeps its own size and can slide.
  knob->set_anchors_preset(engine::LayoutPreset::TOP_LEFT);
  knob->set_rect({kKnobOff, kKnobSize});
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("to_true", slide(kKnobOff, kKnobOn));
  animation_player_node->add_animation("to_false", slide(kKnobOn, kKnobOff));
  click_player_node = WidgetSupport::add_click_player(*this);
  pressed.connect(this, &CheckButton::on_pressed);
}

// Picks up a value given to is_true directly before the button entered the tree.
void CheckButton::_ready() { play_state(); }

// Does not emit, so a screen can load a stored value without its own listener taking it for a
// press.
void CheckButton::set_is_true(bool state) {
  is_true = state;
  play_state();
  animation_player_node->advance(kToggleAdvanceSeconds);
}

void CheckButton::on_pressed() {
  click_player_node->play();
  is_true = !is_true;
  play_state();
  check_button_choose_sign.emit(is_true);
}

void CheckButton::play_state() { animation_player_node->play(is_true ? "to_true" : "to_false"); }

}  // namespace sandtable
