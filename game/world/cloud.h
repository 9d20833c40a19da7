#pragma once

#include "engine/render/node2d.h"

namespace engine {
class KinematicBody2D;
class Sprite;
}  // namespace engine

namespace sandtable {

// A cloud that drifts to the right and shows as the camera zooms out; its shadow always shows.
class Cloud : public engine::Node2D {
 public:
  static constexpr engine::Vector2 MOVE_VECTOR{40, 0};
  static constexpr int CLOUD_TOTAL = 2;

  Cloud();
  std::string get_class() const override { return "Cloud"; }

  void _ready() override;
  void _physics_process(double delta) override;

  void init_data();
  void start() { is_start = true; }
  void update_by_zoomx(double zoom);

  const engine::Sprite& get_picture() const { return *cloud_origin_node; }
  const engine::Sprite& get_shade() const { return *shade_node; }
  engine::Vector2 get_cloud_position() const;

  bool is_start = false;

 private:
  engine::KinematicBody2D* cloud_node = nullptr;
  engine::Sprite* cloud_origin_node = nullptr;
  engine::Sprite* shade_node = nullptr;
};

}  // namespace sandtable
