#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/campaign/interface/cm_main_scenes.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "menu_fixture.h"

namespace sandtable::test_support {

// The campaign screens on the 640 × 360 menu screen: campaign mode, a fresh campaign state in
// this test's tree and the campaign's own scenes in the library.
class CampaignScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    register_cm_main_scenes();
    common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    ASSERT_EQ(campaign().get_tree(), &tree_);
  }

  static GlobalCMData& campaign() { return GlobalCMData::instance(); }

  // The main screen as the start screen's menu layer holds it, shown once with that many levels.
  CMMainInterface& show_main_screen(int64_t level_max) {
    campaign().level_max = level_max;
    main_screen_ = add<CMMainInterface>();
    frame();
    main_screen_->show_menu();
    frame();
    return *main_screen_;
  }

  // The text of the label at the path under the node.
  static std::string text_at(engine::Node& node, const std::string& path) {
    auto* label = dynamic_cast<engine::Label*>(node.get_node(path));
    return label ? label->get_text() : "<no label " + path + ">";
  }

  // The notices now shown, top first.
  static std::vector<std::string> notices() {
    std::vector<std::string> texts;
    for (MessageItem* item : MessageListInterface::instance().get_items()) texts.push_back(item->get_content_text());
    return texts;
  }

  CMMainInterface* main_screen_ = nullptr;
};

}  // namespace sandtable::test_support
