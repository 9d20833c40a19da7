/*
 * Adapts the inherited team menu to the campaign by hiding parts of it and adding a hero creation
 * button and page. Pressing the button opens the creation page, whose success signal leads back
 * here to refresh both the button and the team list. Showing the menu and filling its list are
 * separate steps: show_menu updates only visibility and the button, while init_data loads the
 * list.
 */
#include "game/campaign/interface/cm_team_menu.h"

#include "engine/animation/animation_player.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/interface/cm_create_hero_interface.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/state/global_player_data.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kAddHeroButtonAt{244, 180};

}  // namespace

AddHeroButton::AddHeroButton() {
  set_name("AddHeroButton");
  text = "+";
  tag = "创建英雄";
  is_left_tag = true;
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  animation_player_node->add_animation("cue", WidgetSupport::breathing_animation());
}

// The pulse runs only between show_button and hide_button; a plain set_visible would leave the
// animation and the tag untouched.
void AddHeroButton::show_button() {
  animation_player_node->play("cue");
  set_visible(true);
  show_tag();
}

void AddHeroButton::hide_button() {
  animation_player_node->stop();
  set_visible(false);
}

CMTeamMenu::CMTeamMenu() {
  set_name("CMTeamMenu");
  // The campaign has no idle units and no world team: the list takes the whole height, and
  // the preview's own button is the one team skill button.
  get_node_as<engine::CanvasItem>("IdleTitle")->set_visible(false);
  // The nodes used here come from the base class, whose constructor has run by now.
  team_menu_my_team_node->set_list_height(team_menu_my_team_node->get_size().y);
  team_menu_my_team_node->hide_team_skill_button();
  add_hero_button_node = create_child<AddHeroButton>();
  add_hero_button_node->set_position(kAddHeroButtonAt);
  add_hero_button_node->set_visible(false);
  add_hero_button_node->pressed.connect(this, &CMTeamMenu::_on_AddHeroButton_pressed);
  cm_create_hero_interface_node = create_child<CMCreateHeroInterface>();
  cm_create_hero_interface_node->create_hero_success_sign.connect(
      this, &CMTeamMenu::_on_CMCreateHeroInterface_create_hero_success_sign);
}

void CMTeamMenu::show_menu(WSTeamUnit* /*team*/) {
  set_visible(true);
  show_add_hero_button_by_cap();
}

void CMTeamMenu::hide_menu() {
  // The team list is reset and the equipment detail hidden before the menu goes, so neither
  // carries over to the next opening.
  team_menu_my_team_node->reset();
  character_and_values_interface_node->hide_equipment_detail();
  set_visible(false);
}

void CMTeamMenu::_on_CloseButton_pressed() {
  hide_menu();
  // Only the close button sends this signal; a direct call of hide_menu closes the menu without
  // it.
  cm_team_page_close.emit();
}

void CMTeamMenu::init_data(const engine::Array& /*unit_records*/) { _init_data(nullptr); }

void CMTeamMenu::_on_AddHeroButton_pressed() {
  cm_create_hero_interface_node->set_visible(true);
  cm_create_hero_interface_node->init_data();
}

void CMTeamMenu::_on_CMCreateHeroInterface_create_hero_success_sign() {
  // The new hero may have filled the cap, so the button is checked again before the list is
  // reloaded.
  show_add_hero_button_by_cap();
  _init_data(nullptr);
}

void CMTeamMenu::show_add_hero_button_by_cap() {
  if (CMUtils::get_is_allow_create_hero()) {
    add_hero_button_node->show_button();
  } else {
    add_hero_button_node->hide_button();
  }
}

}  // namespace sandtable
