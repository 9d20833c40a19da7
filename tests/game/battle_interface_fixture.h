#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "engine/ui/label.h"
#include "game/battle/scene/interface/battle_interface_scenes.h"
#include "game/state/global_user_setting.h"
#include "menu_fixture.h"

namespace sandtable::test_support {

// The battle's panels alone on the 640 × 360 screen, fed as the battle scene feeds them.
class BattleInterfaceTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    GlobalUserSetting::instance().reset();
    register_battle_interface_scenes();
  }
  void TearDown() override {
    GlobalUserSetting::instance().reset();
    MenuTest::TearDown();
  }

  // A panel built with those arguments, as the scene makes it.
  template <typename T, typename... A>
  T* make(A&&... args) {
    return layer_->create_child<T>(std::forward<A>(args)...);
  }

  static std::string text(const engine::Node& node, const std::string& path) {
    return node.get_node_as<engine::Label>(path)->get_text();
  }
  static bool shown(const engine::Node& node, const std::string& path) {
    return node.get_node_as<engine::CanvasItem>(path)->is_visible();
  }
  static uint64_t clicks(const engine::Node& node, const std::string& path = "ClickSFX") {
    return node.get_node_as<engine::AudioStreamPlayer>(path)->get_play_count();
  }
  // The first hero uids of the roster, in registry order.
  static std::vector<engine::String> roster_heroes(size_t count) {
    std::vector<engine::String> uids;
    for (const engine::DictionaryEntry& entry : army().hero_data_dic) {
      if (uids.size() == count) break;
      uids.push_back(entry.key.as_string());
    }
    return uids;
  }
};

}  // namespace sandtable::test_support
