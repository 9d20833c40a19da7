#pragma once

#include "engine/ui/button.h"
#include "engine/ui/texture_button.h"

namespace engine {
class AudioStreamPlayer;
}

namespace sandtable {

// A text button that plays the click on every press; screens listen to `pressed`.
class Button : public engine::Button {
 public:
  explicit Button(std::string text = "");
  std::string get_class() const override { return "Button"; }

 protected:
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

class ButtonAleft : public Button {
 public:
  explicit ButtonAleft(std::string text = "");
  std::string get_class() const override { return "ButtonAleft"; }
};

class ButtonAright : public Button {
 public:
  explicit ButtonAright(std::string text = "");
  std::string get_class() const override { return "ButtonAright"; }
};

// A picture button that plays the click on every press: menus' close buttons and the small
// hexagonal buttons.
class ClickTextureButton : public engine::TextureButton {
 public:
  explicit ClickTextureButton(const std::string& image);

 protected:
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

class CloseButton : public ClickTextureButton {
 public:
  CloseButton();
  std::string get_class() const override { return "CloseButton"; }
};

// The small hexagon button (a leading digit cannot start a class name).
class HexagonButton40 : public ClickTextureButton {
 public:
  HexagonButton40();
  std::string get_class() const override { return "40HexagonButton"; }
};

}  // namespace sandtable
