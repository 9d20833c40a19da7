/*
 * Turns the inherited look editor into a page that makes a campaign hero. A press on the create
 * button checks the name and then the hero cap; a failed check gives a warning and leaves the page
 * open. After both checks the name and gender join the look in init_character_json, and the hero
 * is created, put in the team and saved before success is reported.
 */
#include "game/campaign/interface/cm_create_hero_interface.h"

#include "game/campaign/cm_utils.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/cm_widgets.h"
#include "game/menu/character_part_options.h"
#include "game/menu/menu_parts.h"
#include "game/state/global_player_data.h"
#include "game/state/message_constants.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/hero_utils.h"

namespace sandtable {

CMCreateHeroInterface::CMCreateHeroInterface() {
  set_name("CMCreateHeroInterface");
  add_opaque_backing(*this);
  // The sandbox's way on to the story background is no step of this page.
  for (const char* sandbox_step : {"NextButton", "BackButton"}) get_node_as<engine::Control>(sandbox_step)->set_visible(false);
  character_other_info_node = create_child<CharacterOtherInfo>();
  character_other_info_node->set_position({300, 318});
  get_options()->change_gender_sign.connect(*this, [this](int64_t gender) { character_other_info_node->init_data(gender); });
  auto* create = create_child<Button>("创建英雄");
  create->set_name("CreateHeroButton");
  create->set_rect({520, 318, 96, 28});
  create->pressed.connect(this, &CMCreateHeroInterface::_on_CreateHeroButton_pressed);
  MenuParts::add_close_button(*this, 4)->pressed.connect(this, &CMCreateHeroInterface::_on_CloseButton_pressed);
  set_visible(false);
}

void CMCreateHeroInterface::_on_CreateHeroButton_pressed() {
  // The normalized name is the one stored; no value means the entered name cannot be used.
  const std::optional<engine::String> name = HeroUtils::normalize_hero_name(character_other_info_node->get_hero_name());
  if (!name) {
    MessageListInterface::instance().add_simple_warn(engine::String(MessageConstants::NEED_HERO_NAME));
    return;
  }
  if (!CMUtils::get_is_allow_create_hero()) {
    MessageListInterface::instance().add_simple_warn(engine::String(MessageConstants::CREATE_HERO_FAILED_LIMIT));
    return;
  }
  // Written only after both checks, so a refused press leaves the look data unchanged.
  init_character_json["hero_name"] = *name;
  init_character_json["gender"] = get_options()->gender_type;
  GlobalCMData& campaign = GlobalCMData::instance();
  const engine::Dictionary hero = HeroUtils::create_cm_hero(init_character_json, campaign);
  // The team needs the hero_uid that creation returns, so this cannot come earlier. The save
  // follows both steps, and the signal goes last so that its listeners find the hero in the team
  // and the page hidden.
  GlobalPlayerData::instance().add_hero_to_team(hero.get("hero_uid").as_string());
  campaign.save();
  set_visible(false);
  create_hero_success_sign.emit();
}

}  // namespace sandtable
