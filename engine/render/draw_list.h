#pragma once

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;
class Font;

struct Vertex {
  Vector2 position;
  Color color;
  Vector2 uv;  // 0..1 across the texture; ignored without one
};

// A texture region (in texture pixels) stretched over an axis-aligned rectangle of the
// item's space.
struct TextureRectCommand {
  std::shared_ptr<Texture> texture;
  Rect2 source;
  Rect2 rect;
  Color color;
  bool flip_h = false;
  bool flip_v = false;
};

// Triangles in the item's space, optionally textured.
struct MeshCommand {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::shared_ptr<Texture> texture;
};

// A line through points. The width is in the item's units but never thinner than one
// screen pixel; a texture repeats along the line, one texture width per its length.
struct StrokeCommand {
  std::vector<Vector2> points;
  Color color;
  double width = 1.0;
  bool closed = false;
  std::shared_ptr<Texture> texture;
};

// One line of text; `position` is the top-left corner of its line box.
struct TextCommand {
  std::shared_ptr<Font> font;
  std::string text;
  Vector2 position;
  Color color;
};

using DrawCommand = std::variant<TextureRectCommand, MeshCommand, StrokeCommand, TextCommand>;

// The drawing of one canvas item in its own space, recorded when the item redraws and
// replayed every frame until it redraws again.
class DrawList {
 public:
  void clear() { commands_.clear(); }
  bool empty() const { return commands_.empty(); }
  const std::vector<DrawCommand>& commands() const { return commands_; }

  void add_line(Vector2 from, Vector2 to, Color color, double width);
  void add_polyline(std::span<const Vector2> points, Color color, double width, bool closed,
                    std::shared_ptr<Texture> texture = nullptr);
  void add_rect(const Rect2& rect, Color color, bool filled, double width);
  void add_circle(Vector2 center, double radius, Color color, bool filled, double width);
  // A simple polygon, convex or not, given in either winding.
  void add_polygon(std::span<const Vector2> points, std::span<const Color> colors);
  void add_texture_rect(std::shared_ptr<Texture> texture, const Rect2& source, const Rect2& rect, Color color,
                        bool flip_h = false, bool flip_v = false);
  void add_mesh(MeshCommand mesh) { commands_.emplace_back(std::move(mesh)); }
  void add_stroke(StrokeCommand stroke) { commands_.emplace_back(std::move(stroke)); }
  void add_text(std::shared_ptr<Font> font, std::string text, Vector2 position, Color color);

 private:
  std::vector<DrawCommand> commands_;
};

// Triangle indices covering a simple polygon (ear clipping); empty when it has no area.
std::vector<int> triangulate_polygon(std::span<const Vector2> points);

}  // namespace engine
