/*
 * Turns the world map's border and obstacles into one walkable mesh on first request and returns
 * the same shared object from then on, so a change made through one pointer is seen by every
 * holder.
 */
#include "game/world/world_navigation.h"

#include <vector>

#include "engine/navigation/navigation_polygon.h"
#include "game/world/world_map_data.h"

namespace sandtable::WorldNavigation {

namespace {

std::vector<engine::Vector2> to_outline(const MapPolygon& polygon) {
  std::vector<engine::Vector2> outline;
  outline.reserve(polygon.size());
  for (const MapPoint& point : polygon) outline.emplace_back(point.x, point.y);
  return outline;
}

std::shared_ptr<engine::NavigationPolygon> build() {
  auto mesh = std::make_shared<engine::NavigationPolygon>();
  mesh->add_outline(to_outline(WorldMapData::border()));
  for (const MapObstacle& obstacle : WorldMapData::obstacles()) mesh->add_obstacle(to_outline(obstacle.outline));
  // The outlines and the margin must be in place before the polygons are made, since the mesh is
  // worked out from them.
  mesh->set_obstacle_margin(OBSTACLE_MARGIN);
  mesh->make_polygons_from_outlines();
  return mesh;
}

}  // namespace

std::shared_ptr<engine::NavigationPolygon> get_world_navigation_polygon() {
  static const std::shared_ptr<engine::NavigationPolygon> mesh = build();
  return mesh;
}

}  // namespace sandtable::WorldNavigation
