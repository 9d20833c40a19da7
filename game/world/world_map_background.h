#pragma once

#include "engine/ui/control.h"

namespace sandtable {

// The map picture under the world, in map coordinates. It is drawn from tiles, and only the
// tiles in view are loaded and drawn; its presses are the world's clicks on the map.
class WorldMapBackground : public engine::Control {
 public:
  static constexpr engine::Vector2 MAP_SIZE{10800, 8000};
  static constexpr int TILE_COLUMNS = 8;
  static constexpr int TILE_ROWS = 8;
  static constexpr engine::Vector2 TILE_SIZE{MAP_SIZE.x / TILE_COLUMNS, MAP_SIZE.y / TILE_ROWS};

  WorldMapBackground();
  std::string get_class() const override { return "WorldMapBackground"; }

  static std::string tile_path(int column, int row);
  // The tiles a view of the map touches, as [first column, last column] × [first row, last row].
  struct TileSpan {
    int first_column = 0, last_column = -1, first_row = 0, last_row = -1;
    bool operator==(const TileSpan&) const = default;
  };
  static TileSpan tiles_in(const engine::Rect2& view);
  const TileSpan& get_drawn_tiles() const { return drawn_; }

  void _process(double delta) override;

 protected:
  void _draw() override;

 private:
  TileSpan drawn_;
};

}  // namespace sandtable
