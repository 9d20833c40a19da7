#pragma once

#include "engine/ui/container.h"

namespace engine {

// Holds its children inside margins, each child filling what is left.
class MarginContainer : public Container {
 public:
  MarginContainer() : Container("MarginContainer") {}
  std::string get_class() const override { return "MarginContainer"; }

  void set_margins(const Sides& margins);
  const Sides& get_margins() const { return margins_; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _layout_children() override;

 private:
  Sides margins_;
};

// Keeps its children at their minimum sizes in its middle.
class CenterContainer : public Container {
 public:
  CenterContainer() : Container("CenterContainer") {}
  std::string get_class() const override { return "CenterContainer"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _layout_children() override;
};

}  // namespace engine
