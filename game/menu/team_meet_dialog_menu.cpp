#include "game/menu/team_meet_dialog_menu.h"

#include "engine/ui/label.h"
#include "game/state/global_army_data_utils.h"
#include "game/ui/click_sound_buttons.h"
#include "game/world/ws_team_unit_player.h"

namespace sandtable {

TeamMeetDialogMenu::TeamMeetDialogMenu() : WorldMenuPanel("TeamMeetDialogMenu", "遭遇", {240, 150}) {
  add_button("离开").pressed.connect(*this, [this] { choose_leave(); });
  add_button("战斗").pressed.connect(*this, [this] { choose_battle(); });
  join_button_node = &add_button("支援");
  join_button_node->pressed.connect(*this, [this] { choose_join(); });
}

void TeamMeetDialogMenu::init_data_by_ws_team_node(WSTeamUnitPlayer* player_team, WSTeamUnit* met_team) {
  player_team_ = player_team;
  met_team_ = met_team;
  assert_team_id_ = "";
  if (!player_team || !met_team) return;
  get_content_label().set_text(player_team->get_team_name() + "\n遇到了\n" + met_team->get_team_name());
  const engine::Array assist = GlobalArmyDataUtils::get_choose_assist_json_list(*player_team, met_team->get_team_id());
  if (!assist.is_empty()) {
    const engine::Dictionary entry = assist.front().as_dictionary();
    assert_team_id_ = entry.get("assert_team_id").as_string();
    join_button_node->set_text("支援 " + entry.get("assert_team_name").as_string());
  }
  join_button_node->set_visible(offers_join());
}

bool TeamMeetDialogMenu::offers_join() const { return !assert_team_id_.empty(); }

void TeamMeetDialogMenu::finish(Choice choice) {
  if (choice == Choice::JOIN && !offers_join()) return;
  // Held here: the handlers may free the dialog's references.
  const engine::Ref<WSTeamUnitPlayer> player_team = player_team_;
  const engine::Ref<WSTeamUnit> met_team = met_team_;
  const engine::String assert_team_id = assert_team_id_;
  set_visible(false);
  close_menu.emit();
  if (met_team) met_team->contince_ai_task();
  if (choice == Choice::BATTLE && player_team && met_team) battle.emit(player_team.get(), met_team.get());
  if (choice == Choice::JOIN && player_team) join_battle.emit(player_team.get(), assert_team_id);
}

}  // namespace sandtable
