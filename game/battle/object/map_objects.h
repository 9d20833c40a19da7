#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"
#include "engine/render/y_sort.h"
#include "game/battle/object/see_through_count.h"

namespace engine {
class Sprite;
}

namespace sandtable {

// A tree: see-through while unit hurt areas stand behind it, and it catches some flyers.
class BaseBSTree : public engine::YSort {
 public:
  static constexpr const char* CLASS_NAME = "BaseBSTree";
  // Trunk and crown pictures of one of the map's tree kinds.
  BaseBSTree(const std::string& trunk_path, const std::string& top_path);
  std::string get_class() const override { return CLASS_NAME; }

  void _on_FlyerCheckArea_area_entered(engine::Area2D* area);

  int64_t get_body_count() const { return see_through_.body_count; }
  engine::Node2D* get_flyer_adhere_list() const { return flyer_adhere_list_node; }
  engine::Area2D* get_flyer_check_area() const { return flyer_check_area_node; }
  engine::Area2D* get_lucency_area() const { return lucency_area_node; }

 private:
  SeeThroughCount see_through_;
  engine::Node2D* flyer_adhere_list_node = nullptr;
  engine::Area2D* lucency_area_node = nullptr;
  engine::Area2D* flyer_check_area_node = nullptr;
};

// The large tree: see-through only.
class BSTreeBig0001 : public engine::YSort {
 public:
  BSTreeBig0001(const std::string& trunk_path, const std::string& top_path);
  std::string get_class() const override { return "BSTreeBig0001"; }
  int64_t get_body_count() const { return see_through_.body_count; }

 private:
  SeeThroughCount see_through_;
};

// An object whose child "Body" turns see-through while unit bodies stand behind it.
class MapObjectSupportLucency : public engine::Node2D {
 public:
  explicit MapObjectSupportLucency(const std::string& picture_path);
  std::string get_class() const override { return "MapObjectSupportLucency"; }
  int64_t get_body_count() const { return see_through_.body_count; }
  engine::Sprite* get_body() const { return body_node; }

 private:
  SeeThroughCount see_through_;
  engine::Sprite* body_node = nullptr;
};

// Writes a debug line for every area that enters it; no game effect.
class MapDebugArea : public engine::Area2D {
 public:
  MapDebugArea();
  std::string get_class() const override { return "MapDebugArea"; }
};

}  // namespace sandtable
