/*
 * Runs the hexagon button and its optional tip, which is a separate scene driven through method
 * names. The constructor adds the tip when its scene is registered, _ready() looks it up and
 * passes on the placement's fields, and show_tag() or a press can then open it. The second button
 * adds an icon and a label and shows one of them.
 */
#include "game/ui/hexagon_buttons.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/class_db.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/state/global_user_setting.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

// Does nothing on null, as before _ready() has looked the tip up. The compiler does not check
// these names against the tip's class.
void call_tag(engine::Node* tag_base, std::string_view method, const engine::Array& args = engine::Array()) {
  if (tag_base) engine::ClassDB::instance().call_method(*tag_base, method, args);
}

}  // namespace

HexagonButton::HexagonButton() {
  set_name("HexagonButton");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("hexagon_button")));
  set_hit_shape(engine::HitShape::HEXAGON);
  if (engine::SceneLibrary::instance().has_scene(TAG_BASE_SCENE_PATH)) {
    std::unique_ptr<engine::Node> tip = engine::instance_scene(TAG_BASE_SCENE_PATH);
    tip->set_name("TagBase");
    add_child(std::move(tip));
  }
  click_player_node = WidgetSupport::add_click_player(*this);
  pressed.connect(this, &HexagonButton::on_pressed);
}

void HexagonButton::_ready() {
  tag_base_node = get_node("TagBase");
  call_tag(tag_base_node, "update_text", engine::Array{tag});
  if (is_left_tag) call_tag(tag_base_node, "change_left");
}

void HexagonButton::show_tag() {
  if (GlobalUserSetting::instance().is_open_novice_tip) call_tag(tag_base_node, "show_tag");
}

void HexagonButton::on_pressed() {
  click_player_node->play();
  if (click_show_tag) show_tag();
}

HexagonButton02::HexagonButton02() {
  set_name("HexagonButton02");
  icon_node = WidgetSupport::add_picture(*this, "Icon", "hexagon_button_icon", true);
  text_node = WidgetSupport::add_label(*this, "Text");
  text_node->set_visible(false);
}

void HexagonButton02::_ready() {
  // The base step finds the tip; without it tag_base_node stays null and show_tag() does nothing.
  HexagonButton::_ready();
  // A picture wins over a text; with neither, the default icon stays.
  if (icon_pic) {
    icon_node->set_texture(icon_pic);
  } else if (!text.empty()) {
    icon_node->set_visible(false);
    text_node->set_text(text);
    text_node->set_visible(true);
  }
}

void HexagonButton02::update_text(const engine::String& value) { text_node->set_text(value); }

}  // namespace sandtable
