#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// Triangles of a stroke in output pixels: the points carried by `xform`, a width of
// stroke.width × `width_scale` pixels (at least one), bevelled joints. With a texture, u
// runs one texture width per that length of line in the stroke's own units.
void build_stroke(const StrokeCommand& stroke, const Transform2D& xform, double width_scale, Color color,
                  std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace engine
