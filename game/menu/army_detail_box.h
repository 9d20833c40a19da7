#pragma once

#include "engine/render/node2d.h"
#include "game/unit/skill_constants.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace sandtable {

class WSTeamUnit;

// The box over a hovered team, in map coordinates; the zoom scales it so that it keeps its
// size on screen.
class ArmyDetailBox : public engine::Node2D {
 public:
  ArmyDetailBox();
  std::string get_class() const override { return "ArmyDetailBox"; }

  void show_box(WSTeamUnit* team, SkillConstants::INVESTIGATION_LEVEL_ENUM::Value level, engine::Vector2 position);
  void hide_box() { set_visible(false); }
  void update_scale(double zoom) { set_scale({zoom, zoom}); }

  const engine::Label& get_name_label() const { return *name_node; }

 private:
  engine::Label* name_node = nullptr;
};

}  // namespace sandtable
