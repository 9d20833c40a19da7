#pragma once

#include <memory>
#include <vector>

#include "engine/render/figure_composite.h"
#include "engine/render/node2d.h"

namespace engine {

class Texture;

// A figure of layered pictures: its children are the layers, drawn in order over one
// another. While every visible child is a plain picture over the stack (texture regions at
// whole pixels, unscaled, an untouched transform, no children or z of its own, tints no
// brighter than 1), the layers are drawn as one picture, composited once per distinct look
// and shared by every stack that shows the same (see FigureCompositeCache); any other child
// makes the stack draw its layers one by one. A composite fades as one picture, so a
// see-through stack does not show its lower layers through the upper ones.
class SpriteStack : public Node2D {
 public:
  SpriteStack() : Node2D("SpriteStack") {}
  std::string get_class() const override { return "SpriteStack"; }

  // On by default; off draws the layers one by one.
  void set_compositing(bool enabled);
  bool is_compositing() const { return compositing_; }
  // Whether the layers are drawn as one picture now.
  bool is_composited() const { return composite_ != nullptr; }
  const std::shared_ptr<Texture>& get_composite() const { return composite_; }

  // Reads the layers and brings the composite up to date (the drawing pass calls this
  // before drawing the stack); false when the layers are to be drawn one by one.
  bool refresh_composite();

  void _draw() override;

 protected:
  CanvasRole canvas_role() const override { return CanvasRole::SPRITE_STACK; }

 private:
  // False when a layer cannot join a composite.
  bool read_look(FigureLook& look, std::vector<const Texture*>& textures);
  bool read_layer(CanvasItem& layer, FigureLook& look, std::vector<const Texture*>& textures);
  bool drop_composite();

  FigureLook look_;
  FigureLook reading_;
  std::vector<const Texture*> textures_;
  std::shared_ptr<Texture> composite_;
  bool compositing_ = true;
};

}  // namespace engine
