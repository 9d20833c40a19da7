#pragma once

#include "engine/core/math.h"

namespace engine {
class Control;
class TextureRect;
}  // namespace engine

namespace sandtable::MenuParts {

// An icon in a fixed rectangle, scaled to fit without distortion; the pointer passes through.
engine::TextureRect* add_fitted_picture(engine::Control& parent, const char* name, const engine::Rect2& rect);

}  // namespace sandtable::MenuParts
