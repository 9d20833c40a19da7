/*
 * Opens the campaign's level set-up screen with real campaign data and prints what it would start.
 * _ready sets the game mode, loads the saved campaign, adds its heroes to memory and only then
 * builds the screen. The start signal ends in a printed line with the two army sizes.
 */
#include "game/dev/campaign_setup_dev_scene.h"

#include <iostream>

#include "engine/render/canvas_layer.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/campaign_mode_init_interface.h"
#include "game/state/common_constants.h"
#include "game/state/global_common_data.h"
#include "game/state/save_game_utils.h"

namespace sandtable {

TestCampaignSetup::TestCampaignSetup() : Node("TestCampaignSetup") {}

void TestCampaignSetup::_ready() {
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  // As the start screen does, so the campaign's progress is kept, not written over.
  SaveGameUtils::load_cm_data();
  GlobalCMData& campaign = GlobalCMData::instance();
  campaign.cm_hero_list_add_to_memory();
  auto* layer = create_child<engine::CanvasLayer>();
  layer->set_name("MenuLayer");
  auto* screen = layer->create_child<CampaignModeInitInterface>();
  screen->battle_mode_start_game_sign.connect(*screen, [](engine::Array mine, engine::Array enemy) {
    std::cout << "开战: 我方 " << mine.size() << " 人, 敌方 " << enemy.size() << " 人" << std::endl;
  });
  screen->show_menu();
  // level_max comes from the campaign data loaded above, so this must stay after load_cm_data.
  screen->update_level(campaign.level_max);
}

}  // namespace sandtable
