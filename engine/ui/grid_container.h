#pragma once

#include "engine/ui/container.h"

namespace engine {

// Children in rows of `columns`, left to right, then top to bottom. A column is as wide as
// its widest child and a row as tall as its tallest; columns (rows) holding a child that
// EXPANDs across (down) share the room left over equally.
class GridContainer : public Container {
 public:
  GridContainer();
  std::string get_class() const override { return "GridContainer"; }

  void set_columns(int columns);
  int get_columns() const { return columns_; }
  void set_h_separation(double separation);
  void set_v_separation(double separation);

 protected:
  Vector2 _get_minimum_size() const override;
  void _layout_children() override;

 private:
  struct Tracks {
    std::vector<double> widths;
    std::vector<double> heights;
    std::vector<bool> wide;  // columns that expand
    std::vector<bool> tall;  // rows that expand
  };
  Tracks measure(const std::vector<Control*>& children) const;

  int columns_ = 1;
  double h_separation_;
  double v_separation_;
};

}  // namespace engine
