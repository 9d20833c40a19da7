/*
 * Assembles the forest map as a tree of nodes: ground picture, forest areas, a y-sorted group of
 * trees and a rock, and hidden weather pictures with a looping sound player. build() walks the
 * wood table once and makes from each entry both its detection area and its trees, so the two
 * share one outline. Random choices come from a single seeded generator, which makes the order of
 * calls part of the layout.
 */
#include "game/battle/object/bs_map_forest200001.h"

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/random.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/geometry_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/frame_animation_rect.h"
#include "game/battle/object/map_objects.h"
#include "game/battle/unit/battle_collision_layers.h"

namespace sandtable::BSMapForest200001 {

namespace {

constexpr int kRainFrames = 4;
// The pictures are drawn at half size.
constexpr double kPictureScale = 2.0;
// Woods' outlines; they do not overlap.
struct Wood {
  const char* name;
  std::vector<engine::Vector2> outline;
  int trees;
};

const std::array<Wood, 3>& woods() {
  static const std::array<Wood, 3> list = {
      Wood{"Forest1", {{1500, 650}, {2150, 600}, {2250, 1000}, {2050, 1350}, {1550, 1300}, {1420, 950}}, 26},
      Wood{"Forest2", {{2350, 1450}, {2950, 1400}, {3050, 1800}, {2500, 1900}}, 14},
      Wood{"forest_3", {{700, 1650}, {1250, 1600}, {1300, 2000}, {750, 2050}}, 8},
  };
  return list;
}

std::string picture(const std::string& name) { return std::string(PICTURE_FOLDER) + name; }

// Kind 2 with part "top" gives tree_0002_top.png in the map's folder. The three zeros are fixed,
// so a kind has one digit.
std::string tree_kind(int kind, const char* part) {
  return picture("tree_000" + std::to_string(kind) + "_" + part + ".png");
}

void add_forest_area(engine::Node& terrain, const Wood& wood) {
  auto* area = terrain.create_child<engine::Area2D>(wood.name);
  area->set_collision_layer(0);
  area->set_collision_mask(BattleCollisionLayers::FOREST_MASK);
  area->create_child<engine::CollisionPolygon2D>("CollisionPolygon2D", wood.outline);
}

// Trees on a jittered grid inside the wood's bounds, drawn from a fixed seed so that every
// battle has the same woods.
void add_trees(engine::Node& objects, const Wood& wood, engine::Random& layout) {
  engine::Vector2 low = wood.outline.front(), high = low;
  for (engine::Vector2 p : wood.outline) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  int placed = 0;
  // Points are drawn over the whole bounds and those outside the outline dropped, so the attempts
  // are capped at twenty per tree. Forest1 has bounds 1420 to 2250 by 600 to 1350, and its 26
  // trees get at most 520 tries. An outline that fills little of its bounds may end up with fewer
  // trees than asked for.
  for (int attempt = 0; placed < wood.trees && attempt < wood.trees * 20; ++attempt) {
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler. The 60
    // keeps trees out of the topmost strip of the bounds.
    const engine::Vector2 at{layout.randf_range(low.x, high.x), layout.randf_range(low.y + 60, high.y)};
    if (!engine::Geometry2D::is_point_in_polygon(at, wood.outline)) continue;
    const int kind = static_cast<int>(layout.randi_range(1, 3));
    auto* tree = objects.add_child(std::make_unique<BaseBSTree>(tree_kind(kind, "trunk"), tree_kind(kind, "top")));
    tree->set_position(at);
    ++placed;
  }
}

FrameAnimationRect* add_rain_rect(engine::Node& map, const char* name, const char* strip) {
  auto* rect = map.add_child(std::make_unique<FrameAnimationRect>(name, picture(strip), kRainFrames,
                                                                  BSBaseMap::RAIN_ANIMATION_FPS));
  rect->set_scale({kPictureScale, kPictureScale});
  rect->set_visible(false);
  rect->set_z_index(20);
  return rect;
}

}  // namespace

std::unique_ptr<BSBaseMap> build() {
  auto map = std::make_unique<BSBaseMap>("BSMapForest200001");
  auto* ground = map->create_child<engine::Sprite>();
  ground->set_name("Ground");
  ground->set_texture_path(picture("ground.png"));
  ground->set_centered(false);
  ground->set_scale({kPictureScale, kPictureScale});
  ground->set_z_index(-10);

  auto* terrain = map->create_child<engine::Node2D>("TerrainArea");
  auto* objects = map->add_child(std::make_unique<engine::YSort>());
  objects->set_name("ObjectYsort");
  // One generator serves all woods in turn, so changing the outline or tree count of one wood can
  // also move the trees of those after it.
  engine::Random layout(200001);
  for (const Wood& wood : woods()) {
    add_forest_area(*terrain, wood);
    add_trees(*objects, wood, layout);
  }
  auto* big_tree = objects->add_child(std::make_unique<BSTreeBig0001>(tree_kind(1, "trunk"), tree_kind(1, "top")));
  big_tree->set_position({1100, 700});
  auto* rock = objects->add_child(std::make_unique<MapObjectSupportLucency>(picture("rock_0001.png")));
  rock->set_position({1900, 1700});

  add_weather(*map);
  return map;
}

void add_weather(BSBaseMap& map) {
  add_rain_rect(map, "SplashEffect", "splash.png");
  add_rain_rect(map, "RainEffect", "rain.png");
  auto* weather_sound = map.create_child<engine::AudioStreamPlayer>();
  // No stream is set here; the player just gets its name and its looping.
  weather_sound->set_name("EnvironmentAudioPlayer");
  weather_sound->set_loop(true);
}

void register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return build(); });
}

}  // namespace sandtable::BSMapForest200001
