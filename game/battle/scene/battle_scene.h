#pragma once

#include "engine/render/node2d.h"

namespace engine {
class CanvasLayer;
class Label;
}  // namespace engine

namespace sandtable {

class Button;

// The battle: for now it names the two sides and has one button that ends the battle as
// won, writing nothing back.
class BattleScene : public engine::Node2D {
 public:
  BattleScene();
  std::string get_class() const override { return "BattleScene"; }

  // Builds the battle of that record without showing it.
  void init_date_by_battle_id(const engine::String& battle_id);
  void open();
  void close();

  const engine::String& get_battle_id() const { return battle_id_; }
  const engine::Label& get_sides_label() const { return *sides_node; }
  Button& get_return_button() const { return *return_button_node; }

  void _on_ReturnButton_pressed();

 private:
  void set_active(bool active);

  engine::String battle_id_;
  engine::CanvasLayer* interface_node = nullptr;
  engine::Label* sides_node = nullptr;
  Button* return_button_node = nullptr;
};

}  // namespace sandtable
