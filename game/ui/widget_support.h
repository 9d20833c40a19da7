#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Animation;
class AudioStreamPlayer;
class CanvasItem;
class Label;
class Node;
class TextureRect;
}  // namespace engine

// The pieces the shared widgets are made of.
namespace sandtable::WidgetSupport {

inline constexpr const char* WIDGET_IMAGE_FOLDER = "resource/ui/widget/";

// A widget's own click player.
engine::AudioStreamPlayer* add_click_player(engine::Node& widget, const char* name = "ClickSFX");
// A picture of the widget folder ("select_effect" is resource/ui/widget/select_effect.png).
engine::TextureRect* add_picture(engine::Node& parent, const char* name, const std::string& image, bool visible);
engine::Label* add_label(engine::Node& parent, const char* name, const std::string& text = "");
std::string widget_image(const std::string& image);

// Marks a selectable widget and shows its frame; false, changing nothing, when it was
// marked already and a repeat is not allowed.
bool mark_selected(bool& is_selected, engine::CanvasItem& effect, bool allow_repeat);
void clear_selected(bool& is_selected, engine::CanvasItem& effect);

// A marker that breathes so that it catches the eye: a looping fade of its opacity.
std::shared_ptr<engine::Animation> breathing_animation();

}  // namespace sandtable::WidgetSupport
