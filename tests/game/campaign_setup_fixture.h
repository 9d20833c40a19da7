#pragma once

#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/campaign_mode_init_interface.h"
#include "game/campaign/interface/cm_config_soldier_interface.h"
#include "game/campaign/interface/cm_setup_scenes.h"
#include "game/campaign/interface/cm_soldier_box.h"
#include "game/campaign/interface/soldier_count_control_interface.h"
#include "game/state/common_constants.h"
#include "game/state/global_user_setting.h"
#include "start_fixture.h"

namespace sandtable::test_support {

// The level set-up screen in a menu layer of its own, in campaign mode over a private data
// folder, for a player whose team is the heroes each test gives it.
class CampaignSetupTest : public StartScreenTest {
 protected:
  static constexpr const char* kScreen = "CampaignModeInitInterface";
  static constexpr const char* kPanel = "CampaignModeInitInterface/CMConfigSoldierInterface";
  static constexpr const char* kCounter = "CampaignModeInitInterface/CMConfigSoldierInterface/SoldierCountControlInterface";

  void SetUp() override {
    StartScreenTest::SetUp();
    register_cm_setup_scenes();
    common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    player().team_data = engine::Array();
    player().player_data["money"] = 0;
  }
  void TearDown() override {
    GlobalUserSetting::instance().reset();
    StartScreenTest::TearDown();
  }

  // The screen shown for the level, as the start screen opens it from the main screen.
  CampaignModeInitInterface& open(int64_t level = 1) {
    screen_ = add<CampaignModeInitInterface>();
    frame();
    screen_->show_menu();
    screen_->update_level(level);
    frame();
    layout();
    return *screen_;
  }
  static void campaign_level_max(int64_t level_max) { GlobalCMData::instance().level_max = level_max; }
  void give_player_hero() { player().team_data = engine::Array{hero_item(std::string(InitHeroConstants::PLAYER_HERO_ID).c_str(), true)}; }

  CMConfigSoldierInterface& panel() const { return *screen_->get_config_soldier_interface(); }
  SoldierCountControlInterface& counter() const { return *panel().get_count_control(); }
  static std::string box_path(const std::string& soldier_uid) {
    return std::string(kPanel) + "/ScrollContainer/SoldierListBox/" + soldier_uid;
  }
  CMSoldierBox& box(const std::string& soldier_uid) const {
    return *layer_->get_node_as<CMSoldierBox>(box_path(soldier_uid));
  }
  // Opens the panel and selects the kind's box, by presses.
  void choose_kind(const std::string& soldier_uid) {
    if (!panel().is_visible()) tap(std::string(kScreen) + "/ConnfigSoldierButton");
    layout();
    panel().get_node_as<engine::ScrollContainer>("ScrollContainer")->set_v_scroll(box(soldier_uid).get_position().y);
    layout();
    tap(box_path(soldier_uid));
  }
  void press_counter(const char* button) { tap(std::string(kCounter) + "/" + button); }

  static bool disabled(const engine::Node& node) { return dynamic_cast<const engine::BaseButton&>(node).is_disabled(); }
  static int64_t number_of(const engine::Label& label) { return std::stoll(label.get_text()); }

  CampaignModeInitInterface* screen_ = nullptr;
};

}  // namespace sandtable::test_support
