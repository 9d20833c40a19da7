/*
 * Turns a polyline into a triangle mesh built around one quad per segment. Lengths are measured
 * along the untransformed points and positions along the transformed ones, so texture spacing does
 * not follow the transform. Both output vectors are cleared first, so a stroke of fewer than two
 * points leaves them empty.
 */
#include "engine/render/stroke.h"

#include "engine/render/texture.h"

namespace engine {

void build_stroke(const StrokeCommand& stroke, const Transform2D& xform, double width_scale, Color color,
                  std::vector<Vertex>& vertices, std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  std::vector<Vector2> local = stroke.points;
  // Repeating the first point adds the closing segment; two points marked closed stay one plain
  // line.
  if (stroke.closed && local.size() > 2) local.push_back(local.front());
  if (local.size() < 2) return;

  const double half_width = std::max(1.0, stroke.width * width_scale) * 0.5;
  // At least 1, so dividing by it is defined. With a texture 100 pixels wide, a first segment of
  // 250 units runs u from 0 to 2.5.
  const double texture_length = stroke.texture ? std::max(1.0, static_cast<double>(stroke.texture->get_width())) : 1.0;
  double travelled = 0.0;
  Vector2 previous_normal;
  for (size_t i = 0; i + 1 < local.size(); ++i) {
    const Vector2 a = xform.xform(local[i]);
    const Vector2 b = xform.xform(local[i + 1]);
    const Vector2 direction = (b - a).normalized();
    // A segment with no direction has no normal to widen along; it adds neither vertices nor
    // length.
    if (direction == Vector2{}) continue;
    const Vector2 normal = Vector2{-direction.y, direction.x} * half_width;
    const double u0 = travelled / texture_length;
    travelled += local[i].distance_to(local[i + 1]);
    const double u1 = travelled / texture_length;

    const int base = static_cast<int>(vertices.size());
    vertices.push_back({a + normal, color, {u0, 0.0}});
    vertices.push_back({a - normal, color, {u0, 1.0}});
    vertices.push_back({b + normal, color, {u1, 0.0}});
    vertices.push_back({b - normal, color, {u1, 1.0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});

    // Fill the wedge on the outer side of the turn from the previous segment.
    if (base > 0) {
      const bool turns_toward_normal = previous_normal.cross(normal) > 0.0;
      const int previous_end = base - 2 + (turns_toward_normal ? 1 : 0);
      const int this_start = base + (turns_toward_normal ? 1 : 0);
      const int joint = static_cast<int>(vertices.size());
      vertices.push_back({a, color, {u0, 0.5}});
      indices.insert(indices.end(), {joint, previous_end, this_start});
    }
    previous_normal = normal;
  }
}

}  // namespace engine
