#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace sandtable {

class BSBoat0001;

// A boat's hook or finish area; it sits in the hull, which sits in the boat.
class HookCheckBox : public engine::Area2D {
 public:
  explicit HookCheckBox(std::string name) : Area2D(std::move(name)) {}
  std::string get_class() const override { return "HookCheckBox"; }

  BSBoat0001* get_boat_node() const;
};

}  // namespace sandtable
