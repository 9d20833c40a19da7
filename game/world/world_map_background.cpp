/*
 * Draws the map from a grid of 8 by 8 tiles, each 1350 by 1000 map units. Each frame the camera's
 * view is turned into a span of tiles, and a redraw is requested only when that span differs from
 * the one kept in drawn_, which the drawing code then paints.
 */
#include "game/world/world_map_background.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera2d.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace sandtable {

WorldMapBackground::WorldMapBackground() : Control("Background") {
  set_rect({{0, 0}, MAP_SIZE});
  // The map is seen while menus are open, so it follows the view while paused too.
  set_pause_mode(engine::PauseMode::PROCESS);
}

std::string WorldMapBackground::tile_path(int column, int row) {
  return "resource/ws/map/world_map_" + std::to_string(column) + "_" + std::to_string(row) + ".png";
}

WorldMapBackground::TileSpan WorldMapBackground::tiles_in(const engine::Rect2& view) {
  const auto clamp_index = [](double value, int count) {
    return std::clamp(static_cast<int>(std::floor(value)), 0, count - 1);
  };
  const engine::Vector2 end = view.position + view.size;
  // A view wholly off the map gives the default span, whose last index lies below its first, so
  // nothing is drawn. Clamping alone would give an edge tile.
  if (end.x <= 0 || end.y <= 0 || view.position.x >= MAP_SIZE.x || view.position.y >= MAP_SIZE.y) return {};
  // A view from x 1000 to 2920 gives columns 0 to 2. An end at 10800 divides to 8 and is clamped
  // to column 7.
  return {clamp_index(view.position.x / TILE_SIZE.x, TILE_COLUMNS), clamp_index(end.x / TILE_SIZE.x, TILE_COLUMNS),
          clamp_index(view.position.y / TILE_SIZE.y, TILE_ROWS), clamp_index(end.y / TILE_SIZE.y, TILE_ROWS)};
}

void WorldMapBackground::_process(double /*delta*/) {
  const engine::Camera2D* camera = engine::Camera2D::get_current(get_tree());
  if (!camera) return;
  const engine::Vector2 screen = engine::Display::get_design_size();
  const engine::Vector2 top_left = camera->screen_to_world({0, 0});
  const TileSpan span = tiles_in({top_left, camera->screen_to_world(screen) - top_left});
  if (span == drawn_) return;
  drawn_ = span;
  update();
}

void WorldMapBackground::_draw() {
  for (int row = drawn_.first_row; row <= drawn_.last_row; ++row) {
    for (int column = drawn_.first_column; column <= drawn_.last_column; ++column) {
      const engine::Vector2 origin{column * TILE_SIZE.x, row * TILE_SIZE.y};
      draw_texture_rect(engine::load_texture(tile_path(column, row)), {origin, TILE_SIZE});
    }
  }
}

}  // namespace sandtable
