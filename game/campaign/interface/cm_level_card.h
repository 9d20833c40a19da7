#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class AudioStreamPlayer;
class GridContainer;
class Label;
class TextureButton;
class NinePatchRect;
}  // namespace engine

namespace sandtable {

class WeaponTypePic;

// One campaign level on the main screen: its budgets, wins, best record and the weapon kinds
// of its enemy hero. Choosing it is reported; releasing it is the screen's call.
class CMLevelCard : public engine::Control {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/cm/CMLevelCard";
  static constexpr engine::Vector2 SIZE{112, 172};
  // The length of "choose"; the variants without animation jump to its end.
  static constexpr double CHOOSE_SECONDS = 0.3;

  CMLevelCard();
  std::string get_class() const override { return "CMLevelCard"; }

  void init_data(int64_t level_value);
  int64_t get_level() const { return level; }
  bool get_is_choose() const { return is_choose; }

  void choose();
  void unchoose();
  void choose_no_animation();
  void unchoose_no_animation();

  void _on_Button_pressed();

  const std::vector<WeaponTypePic*>& get_weapon_type_pics() const { return weapon_type_pics_; }
  engine::AnimationPlayer& get_animation_player() const { return *animation_player_node; }

  engine::Signal<CMLevelCard*> choose_card_sign;

 private:
  void show_weapon_types();

  bool is_choose = false;
  int64_t level = 1;
  engine::Label* level_node = nullptr;
  engine::Label* my_money_node = nullptr;
  engine::Label* enemy_money_node = nullptr;
  engine::Label* win_count_node = nullptr;
  engine::Label* record_detail_node = nullptr;
  engine::GridContainer* weapon_type_list_node = nullptr;
  engine::NinePatchRect* select_effect_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::TextureButton* button_node = nullptr;
  engine::AudioStreamPlayer* click_player_node = nullptr;
  std::vector<WeaponTypePic*> weapon_type_pics_;
};

}  // namespace sandtable
