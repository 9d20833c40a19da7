/*
 * Shared building blocks for the widgets: children made with common settings, the rule for
 * selecting, and a pulsing animation. The add functions create the child under the given parent
 * and return a plain pointer for the caller to keep. The selection helpers store nothing
 * themselves; they work on the flag and effect passed in, so flag and picture change together.
 */
#include "game/ui/widget_support.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/state/global_sound.h"

namespace sandtable::WidgetSupport {

// Only prepares the sound; the widget calls play() in its own press handler.
engine::AudioStreamPlayer* add_click_player(engine::Node& widget, const char* name) {
  auto* player = widget.create_child<engine::AudioStreamPlayer>();
  player->set_name(name);
  player->set_stream_path(GlobalSound::BUTTON_CLICK_SOUND_PATH);
  return player;
}

std::string widget_image(const std::string& image) { return WIDGET_IMAGE_FOLDER + image + ".png"; }

engine::TextureRect* add_picture(engine::Node& parent, const char* name, const std::string& image, bool visible) {
  auto* picture = parent.create_child<engine::TextureRect>();
  picture->set_name(name);
  picture->set_texture(engine::load_texture(widget_image(image)));
  picture->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  picture->set_expand(true);
  // The picture covers its whole parent, so without this it would take the presses meant for the
  // button beneath.
  picture->set_mouse_filter(engine::MouseFilter::IGNORE);
  picture->set_visible(visible);
  return picture;
}

engine::Label* add_label(engine::Node& parent, const char* name, const std::string& text) {
  auto* label = parent.create_child<engine::Label>(text);
  label->set_name(name);
  label->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  label->set_align(engine::HAlign::CENTER);
  label->set_valign(engine::VAlign::CENTER);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

// The result tells the caller whether to go on and report. Already selected without allow_repeat
// gives false and changes nothing; a first selection or an allowed repeat gives true.
bool mark_selected(bool& is_selected, engine::CanvasItem& effect, bool allow_repeat) {
  if (is_selected && !allow_repeat) return false;
  is_selected = true;
  effect.set_visible(true);
  return true;
}

// Works the same on something not selected, so a caller can clear a whole group without checking.
void clear_selected(bool& is_selected, engine::CanvasItem& effect) {
  is_selected = false;
  effect.set_visible(false);
}

std::shared_ptr<engine::Animation> breathing_animation() {
  auto animation = std::make_shared<engine::Animation>();
  animation->set_length(1.0);
  animation->set_loop(true);
  // The path "." names no child, so the animation does not depend on how a widget names its parts.
  const size_t track = animation->add_property_track(".", "modulate");
  animation->add_property_key(track, 0.0, engine::Color(1, 1, 1, 1));
  animation->add_property_key(track, 0.5, engine::Color(1, 1, 1, 0.35));
  // Equal to the key at 0.0, so the loop restarts without a jump in opacity: 1, down to 0.35 at
  // half a second, back to 1.
  animation->add_property_key(track, 1.0, engine::Color(1, 1, 1, 1));
  return animation;
}

}  // namespace sandtable::WidgetSupport
