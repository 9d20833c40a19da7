#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Control;
class Label;
class Node;
class TextureRect;
}  // namespace engine

// The pictures of the battle's panels, and the small pieces they are built from.
namespace sandtable::BattleInterfaceArt {

inline constexpr const char* FOLDER = "resource/bs/interface/";
inline constexpr const char* BUTTON_FOLDER = "resource/bs/interface/button/";

// resource/bs/interface/NAME.png
std::string image(std::string_view name);
// resource/bs/interface/button/NAME.png
std::string button_image(std::string_view name);

// A picture of the folder at its place, stretched over the rectangle, blind to the pointer.
engine::TextureRect* add_picture(engine::Node& parent, const char* name, const std::string& path,
                                 const engine::Rect2& rect);
// A label at its place, blind to the pointer.
engine::Label* add_label(engine::Node& parent, const char* name, const engine::Rect2& rect, int font_size,
                         const std::string& text = "");

}  // namespace sandtable::BattleInterfaceArt
