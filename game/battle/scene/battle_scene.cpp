#include "game/battle/scene/battle_scene.h"

#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"
#include "game/state/global_army_data.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/ws_team_node.h"
#include "game/ui/click_sound_buttons.h"
#include "game/world/main_world.h"
#include "game/world/world_scene.h"

namespace sandtable {

namespace {

// The side's founding teams and helpers, by their shown names.
std::string group_names(const engine::Dictionary& group) {
  std::string names;
  for (const engine::Variant& team_id : group.get("group").as_array()) {
    const WSTeamNode* team = GlobalArmyDataUtils::get_ws_team_node(team_id.as_string());
    if (!names.empty()) names += "、";
    names += team ? team->get_team_name() : team_id.as_string();
  }
  return names;
}

}  // namespace

BattleScene::BattleScene() : Node2D("BattleScene") {
  set_pause_mode(engine::PauseMode::PROCESS);
  interface_node = create_child<engine::CanvasLayer>();
  interface_node->set_name("Interface");
  const engine::Vector2 screen = engine::Display::get_design_size();
  auto* background = interface_node->create_child<engine::Panel>();
  background->set_rect({{0, 0}, screen});
  background->set_style(engine::StyleBox::flat(engine::Color(0.2, 0.24, 0.16)));
  sides_node = background->create_child<engine::Label>("");
  sides_node->set_name("Sides");
  sides_node->set_align(engine::HAlign::CENTER);
  sides_node->set_autowrap(true);
  sides_node->set_font_size(14);
  sides_node->set_rect({{40, screen.y / 2 - 60}, {screen.x - 80, 80}});
  return_button_node = background->create_child<Button>("返回大地图");
  return_button_node->set_name("ReturnButton");
  return_button_node->set_rect({{(screen.x - 120) / 2, screen.y / 2 + 40}, {120, 28}});
  return_button_node->pressed.connect(this, &BattleScene::_on_ReturnButton_pressed);
  set_active(false);
}

void BattleScene::init_date_by_battle_id(const engine::String& battle_id) {
  battle_id_ = battle_id;
  const engine::Variant record = GlobalArmyDataUtils::get_battle_data_by_battle_id(battle_id);
  std::string text;
  if (record.is_dictionary()) {
    for (const engine::Variant& group : record.as_dictionary().get("battle_group_list").as_array()) {
      if (!text.empty()) text += "\n对阵\n";
      text += group_names(group.as_dictionary());
    }
  }
  sides_node->set_text(text);
}

void BattleScene::open() { set_active(true); }

void BattleScene::close() {
  battle_id_ = "";
  sides_node->set_text("");
  set_active(false);
}

void BattleScene::set_active(bool active) {
  set_visible(active);
  interface_node->set_visible(active);
  set_process(active);
  set_physics_process(active);
  set_process_input(active);
  set_process_unhandled_input(active);
}

void BattleScene::_on_ReturnButton_pressed() {
  if (const WSTeamNode* player = GlobalArmyData::instance().get_my_ws_team_node()) {
    GlobalArmyDataUtils::remove_all_battle_info(player->get_team_id());
  }
  auto* main = dynamic_cast<MainWorld*>(get_tree()->get_root()->get_node("MainWorld"));
  if (!main) return;
  main->change_scene(MainWorld::SCENE_ENUM::WORLD_SCENE);
  main->auto_save();
  if (auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get())) {
    world->update_bottom_mid_info();
  }
}

}  // namespace sandtable
