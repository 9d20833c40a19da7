#include "game/menu/army_detail_box.h"

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kBoxSize{110, 22};

}  // namespace

ArmyDetailBox::ArmyDetailBox() : Node2D("ArmyDetailBox") {
  auto* panel = create_child<engine::Panel>();
  panel->set_rect({{-kBoxSize.x / 2, -kBoxSize.y}, kBoxSize});
  panel->set_style(engine::StyleBox::flat(engine::Color(0.1, 0.08, 0.06, 0.85), engine::Color(0.72, 0.6, 0.36), 1.0));
  panel->set_mouse_filter(engine::MouseFilter::IGNORE);
  name_node = panel->create_child<engine::Label>("");
  name_node->set_name("TeamName");
  name_node->set_align(engine::HAlign::CENTER);
  name_node->set_font_size(11);
  name_node->set_rect({{0, 3}, kBoxSize});
  name_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  set_visible(false);
}

void ArmyDetailBox::show_box(WSTeamUnit* team, SkillConstants::INVESTIGATION_LEVEL_ENUM::Value /*level*/,
                             engine::Vector2 position) {
  if (!team) return;
  name_node->set_text(team->get_team_name());
  set_global_position(position);
  set_visible(true);
}

}  // namespace sandtable
