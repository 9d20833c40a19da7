#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/battle/scene/casualty_statistics.h"
#include "game/state/battle_constants.h"

namespace engine {
class AnimationPlayer;
class Label;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

class Button;

// The end-of-battle page: the result, both sides' totals and losses, one card per team,
// and the one button that leads on.
class BattleEndMenu : public engine::Control {
 public:
  BattleEndMenu();
  std::string get_class() const override { return "BattleEndMenu"; }

  void init_base_data(int64_t pros_count, int64_t cons_count, BattleConstants::BATTLE_RESULT_ENUM::Value win_or_lose);
  // The player's side: own team first, then the allies.
  void init_pros_data(const std::vector<CasualtyStatistics>& records);
  void init_cons_data(const std::vector<CasualtyStatistics>& records);
  void show_menu();
  void hide_menu();
  void clear_data();

  void _on_NextStepButton_pressed();
  void _on_NextLevelButton_pressed();

  engine::Signal<> next_step_sign;
  engine::Signal<> campaign_mode_battle_end_sign;

 private:
  struct Side {
    engine::Label* title = nullptr;
    engine::VBoxContainer* list = nullptr;
    std::string title_text;
  };

  static Side add_side(engine::Control& page, const char* name, double x);
  void init_side_data(Side& side, const std::vector<CasualtyStatistics>& records, const char* campaign_name);

  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::Label* win_or_lose_node = nullptr;
  Side pros_;
  Side cons_;
  Button* next_step_button_node = nullptr;
  Button* next_level_button_node = nullptr;
};

}  // namespace sandtable
