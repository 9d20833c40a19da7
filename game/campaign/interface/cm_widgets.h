#pragma once

#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/click_sound_buttons.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace sandtable {

// A picture button of the campaign screens with its name written on it.
class CMButton : public engine::TextureButton {
 public:
  CMButton();
  std::string get_class() const override { return "CMButton"; }

  void _ready() override;

  engine::String button_name = "我是按钮";

 private:
  engine::Label* button_name_node = nullptr;
};

// The small hexagon button of the campaign screens: a name, an icon, and a hint that
// pulses while something waits behind the button.
class CMButton02 : public HexagonButton40 {
 public:
  static constexpr const char* DEFAULT_ICON = "resource/ws/icon/cm_ stuff_icon.png";

  CMButton02();
  std::string get_class() const override { return "CMButton02"; }

  void _ready() override;

  // Each changes the hint only once, however often it is asked.
  void cue();
  void cancel_cue();
  bool get_is_cue() const { return is_cue; }

  engine::String button_name = "我是按钮";
  engine::String icon = DEFAULT_ICON;

 private:
  bool is_cue = false;
  engine::Label* button_name_node = nullptr;
  engine::TextureRect* icon_node = nullptr;
  engine::TextureRect* cue_icon_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

// An opaque backing under all the page holds so far: a sandbox page that lets the world show
// through covers the campaign screen under it.
void add_opaque_backing(engine::Control& page);

// The picture of one weapon kind.
class WeaponTypePic : public engine::TextureRect {
 public:
  static constexpr const char* SCENE_PATH = "tscn/other/interface/WeaponTypePic";
  static constexpr double SIDE = 24.0;

  WeaponTypePic();
  std::string get_class() const override { return "WeaponTypePic"; }

  void set_pic(const engine::String& path);
};

}  // namespace sandtable
