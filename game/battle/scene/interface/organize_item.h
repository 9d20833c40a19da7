#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class AudioStreamPlayer;
class Label;
class TextureButton;
class TextureProgress;
}  // namespace engine

namespace sandtable {

class HeroAvatarOrganize;

// What both kinds of control-group card share: the chosen look ("open"), the click and the
// button over the whole card.
class OrganizeCard : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{60.0, 50.0};

  std::string get_class() const override { return "OrganizeCard"; }

  // Closes the card; nothing when it is not chosen.
  void unchoose();
  virtual int64_t get_short_cut() const = 0;

  bool is_choose = false;

  engine::Signal<int64_t> choose_shortcut_sign;

  virtual void _on_Button_pressed() = 0;

 protected:
  explicit OrganizeCard(std::string name);
  // Marks the card chosen and plays "open"; false when it was chosen already.
  bool open();
  void play_click();
  // The button goes on top of what the card builds, so build it last.
  void add_button();

  engine::AnimationPlayer* animation_player_node = nullptr;

 private:
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

// The card of one control group: its number, its living count and bar, and up to two of the
// heroes configured under that number.
class OrganizeItem : public OrganizeCard {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/interface/OrganizeItem";

  OrganizeItem();
  std::string get_class() const override { return "OrganizeItem"; }

  void init_data(int64_t shortcut, int64_t soldier_count);
  void update_count(int64_t count_plus);
  void update_hero_hp_progress(const engine::String& hero_uid, int64_t current_hp);
  int64_t get_short_cut() const override { return shortcut; }

  void _on_Button_pressed() override;

  int64_t shortcut = 0;
  int64_t count_max = 0;
  int64_t current_count = 0;
  engine::String hero_uid;
  engine::String hero_uid2;

 private:
  engine::Label* shortcut_label_node = nullptr;
  engine::Label* nop_text_node = nullptr;
  engine::TextureProgress* count_progress_bar_node = nullptr;
  HeroAvatarOrganize* hero_avatar_node = nullptr;
  HeroAvatarOrganize* hero_avatar2_node = nullptr;
};

// The permanent card that chooses the whole team (group 0).
class OrganizeItemChooseAll : public OrganizeCard {
 public:
  OrganizeItemChooseAll();
  std::string get_class() const override { return "OrganizeItemChooseAll"; }

  // Nothing when chosen already.
  void choose();
  int64_t get_short_cut() const override { return 0; }

  void _on_Button_pressed() override;
};

}  // namespace sandtable
