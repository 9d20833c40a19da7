/*
 * Runs the campaign main screen alone on a canvas layer. The constructor makes the screen, so
 * get_screen works before _ready. _ready then loads the campaign state and connects the signals
 * before it shows the menu.
 */
#include "game/dev/campaign_main_dev_scene.h"

#include "engine/core/log.h"
#include "engine/render/canvas_layer.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/state/global_common_data.h"
#include "game/state/save_game_utils.h"

namespace sandtable {

TestCampaignMain::TestCampaignMain() {
  set_name("TestCampaignMain");
  screen_ = create_child<engine::CanvasLayer>()->create_child<CMMainInterface>();
}

void TestCampaignMain::_ready() {
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  SaveGameUtils::load_cm_data();
  // Follows the load, so the heroes added are those of the loaded campaign.
  GlobalCMData::instance().cm_hero_list_add_to_memory();
  screen_->prepare_battle_sign.connect(*this, [this] {
    engine::print_debug("准备第 ", GlobalCMData::instance().get_current_level(), " 关");
    screen_->show_menu();
  });
  screen_->back_sign.connect(*this, [this] { screen_->show_menu(); });
  screen_->show_menu();
}

}  // namespace sandtable
