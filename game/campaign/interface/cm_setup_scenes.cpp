/*
 * Registers the level set-up widgets with the scene library, the soldier box under its SCENE_PATH
 * and the four screens under their class names. No static guards the calls, so each run of the
 * function repeats all five registrations.
 */
#include "game/campaign/interface/cm_setup_scenes.h"

#include "game/campaign/interface/campaign_mode_init_interface.h"
#include "game/campaign/interface/cm_config_soldier_interface.h"
#include "game/campaign/interface/cm_soldier_box.h"
#include "game/campaign/interface/pi_choose_interface.h"
#include "game/campaign/interface/soldier_count_control_interface.h"
#include "game/ui/ui_scenes.h"

namespace sandtable {

void register_cm_setup_scenes() {
  register_widget<CMSoldierBox>(CMSoldierBox::SCENE_PATH);
  register_widget<CampaignModeInitInterface>("CampaignModeInitInterface");
  register_widget<CMConfigSoldierInterface>("CMConfigSoldierInterface");
  register_widget<PIChooseInterface>("PIChooseInterface");
  register_widget<SoldierCountControlInterface>("SoldierCountControlInterface");
}

}  // namespace sandtable
