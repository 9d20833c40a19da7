/*
 * Gives text and picture buttons a click sound by connecting their own pressed signal in the base
 * constructors, so the subclasses only set a name, alignment, picture or hit shape.
 */
#include "game/ui/click_sound_buttons.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "game/ui/widget_support.h"

namespace sandtable {

Button::Button(std::string text) : engine::Button(std::move(text)) {
  // A derived constructor runs after this one and replaces the name with its own.
  set_name("Button");
  click_player_node = WidgetSupport::add_click_player(*this);
  pressed.connect(*this, [this] { click_player_node->play(); });
}

ButtonAleft::ButtonAleft(std::string text) : Button(std::move(text)) {
  set_name("ButtonAleft");
  set_text_align(engine::HAlign::LEFT);
}

ButtonAright::ButtonAright(std::string text) : Button(std::move(text)) {
  set_name("ButtonAright");
  set_text_align(engine::HAlign::RIGHT);
}

ClickTextureButton::ClickTextureButton(const std::string& image) {
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image(image)));
  click_player_node = WidgetSupport::add_click_player(*this);
  pressed.connect(*this, [this] { click_player_node->play(); });
}

CloseButton::CloseButton() : ClickTextureButton("close_button") { set_name("CloseButton"); }

HexagonButton40::HexagonButton40() : ClickTextureButton("hexagon_button_40") {
  set_name("40HexagonButton");
  // Presses are matched against a hexagon, so the corners of the picture's rectangle do not count.
  set_hit_shape(engine::HitShape::HEXAGON);
}

}  // namespace sandtable
