#pragma once

#include "engine/ui/container.h"

namespace engine {

// Lines its children up in a row or a column, `separation` apart, each at least its
// minimum size. Children that EXPAND share the room left over by their stretch ratios;
// without any, the line sits at the start, centre or end.
class BoxContainer : public Container {
 public:
  enum class Alignment : uint8_t { BEGIN, CENTER, END };

  BoxContainer(bool vertical, std::string name);
  std::string get_class() const override { return "BoxContainer"; }

  bool is_vertical() const { return vertical_; }
  void set_alignment(Alignment alignment);
  Alignment get_alignment() const { return alignment_; }
  void set_separation(double separation);
  double get_separation() const { return separation_; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _layout_children() override;

 private:
  // Lengths along the line for children of these minimums, flags and ratios.
  std::vector<double> line_lengths(const std::vector<Control*>& children, double room) const;

  bool vertical_;
  Alignment alignment_ = Alignment::BEGIN;
  double separation_;
};

class HBoxContainer : public BoxContainer {
 public:
  HBoxContainer() : BoxContainer(false, "HBoxContainer") {}
  std::string get_class() const override { return "HBoxContainer"; }
};

class VBoxContainer : public BoxContainer {
 public:
  VBoxContainer() : BoxContainer(true, "VBoxContainer") {}
  std::string get_class() const override { return "VBoxContainer"; }
};

}  // namespace engine
