#pragma once

#include <memory>

namespace engine {
class NavigationPolygon;
}

namespace sandtable::WorldNavigation {

// Clearance kept from the sea, the lake and the mountains.
inline constexpr double OBSTACLE_MARGIN = 10.0;

// The walkable mesh of the world map data, built once per run and shared.
std::shared_ptr<engine::NavigationPolygon> get_world_navigation_polygon();

}  // namespace sandtable::WorldNavigation
