#include "game/menu/team_menu.h"

#include "engine/ui/label.h"
#include "game/state/global_common_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

WorldScene* registered_world() { return dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get()); }

}  // namespace

TeamMenu::TeamMenu() : WorldMenuPanel("TeamMenu", "队伍", {300, 220}) {
  add_button("关闭").pressed.connect(*this, [this] { hide_menu(); });
}

void TeamMenu::show_menu(WSTeamUnit* team) {
  if (WorldScene* world = registered_world()) world->stop();
  if (team) {
    get_content_label().set_text(team->get_team_name() + "\n人数: " + std::to_string(team->get_unit_count()));
  }
  set_visible(true);
}

void TeamMenu::hide_menu() {
  if (WorldScene* world = registered_world()) {
    world->run();
    world->check_show_upgrade_icon();
  }
  set_visible(false);
}

}  // namespace sandtable
