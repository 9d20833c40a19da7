#pragma once

#include "game/campaign/global_cm_data.h"
#include "game/state/common_constants.h"
#include "save_fixture.h"

namespace sandtable::test_support {

// A campaign run: the registries of start-up, a private data folder, campaign mode and a
// fresh campaign state in this test's tree, registered with the save layer.
class CampaignTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    ASSERT_EQ(campaign().get_tree(), &tree_);
  }

  static GlobalCMData& campaign() { return GlobalCMData::instance(); }
};

}  // namespace sandtable::test_support
