#pragma once

#include <memory>

#include "engine/ui/base_button.h"

namespace engine {

class Texture;

// A button drawn as a picture per state; a state without its own picture shows the
// normal one. Its minimum size is the normal picture's, unless it stretches.
class TextureButton : public BaseButton {
 public:
  TextureButton();
  std::string get_class() const override { return "TextureButton"; }

  void set_normal_texture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& get_normal_texture() const { return normal_; }
  void set_pressed_texture(std::shared_ptr<Texture> texture);
  void set_hover_texture(std::shared_ptr<Texture> texture);
  void set_disabled_texture(std::shared_ptr<Texture> texture);
  // Stretches the picture over the button's size.
  void set_expand(bool expand);
  bool get_expand() const { return expand_; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw() override;

 private:
  const std::shared_ptr<Texture>& texture_for_state() const;

  std::shared_ptr<Texture> normal_;
  std::shared_ptr<Texture> pressed_;
  std::shared_ptr<Texture> hover_;
  std::shared_ptr<Texture> disabled_;
  bool expand_ = false;
};

}  // namespace engine
