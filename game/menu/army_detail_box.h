#pragma once

#include "engine/render/node2d.h"
#include "game/unit/skill_constants.h"
#include "game/world/world_screens.h"

namespace engine {
class Control;
class Label;
class Panel;
}  // namespace engine

namespace sandtable {

class WSTeamUnit;

// The box over a hovered team, in map coordinates, telling what the scouting learnt of it;
// the zoom scales it so that it keeps its size on screen.
class ArmyDetailBox : public engine::Node2D, public ArmyDetailScreen {
 public:
  ArmyDetailBox();
  std::string get_class() const override { return "ArmyDetailBox"; }

  // The box's bottom centre at the position.
  void show_box(WSTeamUnit* team, SkillConstants::INVESTIGATION_LEVEL_ENUM::Value level,
                engine::Vector2 position) override;
  void hide_box() override { set_visible(false); }
  void update_scale(double scale) override { set_scale({scale, scale}); }

 private:
  engine::Panel* panel_node = nullptr;
  engine::Label* name_node = nullptr;
  engine::Label* count_node = nullptr;
  engine::Label* speed_node = nullptr;
  engine::Control* content_area_node = nullptr;
  engine::Label* content_node = nullptr;
};

}  // namespace sandtable
