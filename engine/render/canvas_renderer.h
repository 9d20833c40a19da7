#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace engine {

class CanvasItem;
class Light2D;
class Node;
class SceneTree;
class Texture;

// The drawing pass: walks the tree, runs the draw callbacks of items that asked for a
// redraw, and draws the canvas layers in layer order, each layer's items by effective z,
// then in tree order (y-sorted below a YSort), then its lights. Items keep their recorded
// drawing between frames, and an item whose bounds (with its descendants') miss the view
// is skipped with them, so the pass costs about what shows.
class CanvasRenderer {
 public:
  CanvasRenderer();
  // Fits the design picture into the backend's output and draws one frame (not presented).
  void render(SceneTree& tree, RenderBackend& backend, Color clear_color = Color(0, 0, 0, 1));

 private:
  using Clip = std::optional<Rect2>;  // output pixels
  struct Entry {
    CanvasItem* item;
    Transform2D xform;
    Color color;
    int z;
    Clip clip;
  };
  struct LightEntry {
    const Light2D* light;
    Transform2D xform;
  };
  struct Layer {
    int number = 0;
    Transform2D xform;
    Color modulate;
    bool has_modulate = false;
    std::vector<Entry> entries;
    std::vector<LightEntry> lights;
  };
  struct Context {
    size_t layer;
    Transform2D xform;
    Color color;
    int z;
    Clip clip;
    Rect2 view;  // where drawing shows: the output, cut by the clip
  };

  // A child met on the walk that may show, with what it is drawn by.
  struct Pending {
    double y;
    Node* node;
    Transform2D xform;  // for an item
  };

  size_t open_layer(int number, const Transform2D& xform);
  Context layer_context(size_t layer, const Clip& clip) const;
  void visit_children(Node& node, const Context& context, bool y_sort);
  void visit(const Pending& pending, const Context& context);
  void visit_item(CanvasItem& item, const Transform2D& xform, const Context& context);
  void draw_layer(Layer& layer, RenderBackend& backend);
  void draw_command(const DrawCommand& command, const Transform2D& xform, Color color, RenderBackend& backend);

  Transform2D screen_;
  Rect2 output_;
  std::vector<Layer> layers_;
  size_t layers_used_ = 0;
  std::vector<Layer*> layer_order_;
  std::vector<Pending> pending_children_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::shared_ptr<Texture> light_disc_;
};

}  // namespace engine
