#pragma once

#include <string>

#include "engine/ui/texture_button.h"

namespace engine {
class AnimationPlayer;
class TextureRect;
}  // namespace engine

namespace sandtable {

// The team button of the world screen; its marker says a soldier of the team may be upgraded.
class MyTeamButton : public engine::TextureButton {
 public:
  static constexpr const char* PICTURE = "resource/ws/interface/my_team_button.png";
  static constexpr const char* UPGRADE_ICON = "resource/ws/icon/allow_upgrade_icon.png";

  MyTeamButton();
  std::string get_class() const override { return "MyTeamButton"; }

  void check_show_upgrade_icon();

  const engine::TextureRect& get_allow_upgrade_icon() const { return *allow_upgrade_icon_node; }
  const engine::AnimationPlayer& get_animation_player() const { return *animation_player_node; }

 private:
  engine::TextureRect* allow_upgrade_icon_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
