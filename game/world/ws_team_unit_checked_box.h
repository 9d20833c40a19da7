#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace sandtable {

class WSTeamUnit;

// A team's detection area: view circles and search areas find the team through it.
class WSTeamUnitCheckedBox : public engine::Area2D {
 public:
  WSTeamUnitCheckedBox() : Area2D("CheckedBox") {}
  std::string get_class() const override { return "WSTeamUnitCheckedBox"; }

  WSTeamUnit* get_real_node() const;
};

}  // namespace sandtable
