#pragma once

#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/state/dialog_constants.h"
#include "game/world/world_screens.h"

namespace engine {
class AnimationPlayer;
class InputEvent;
class Label;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

class TagAvatar;
class WSTeamUnit;
class WSTeamUnitPlayer;

// The exchange when the player's team meets another: lines said in turn and options to
// choose, played from the meeting dialog data, ending in a battle, in joining the met team's
// battle, or in parting. A click anywhere confirms a line.
class TeamMeetDialogMenu : public engine::Control, public TeamMeetScreen {
 public:
  TeamMeetDialogMenu();
  std::string get_class() const override { return "TeamMeetDialogMenu"; }

  void init_data_by_ws_team_node(WSTeamUnitPlayer* my_team, WSTeamUnit* other_team) override;
  // Plays the dialog from its first step; the outcome and the speaker carry on as they are.
  void init_data(const engine::Dictionary& dialog);
  void show_menu() override;
  // Hides the dialog, reports `close_menu`, and lets the met team resume its task.
  void close_dialog();

  // Ends a reveal: the whole line shows. Also the last key of "show_content".
  void finish_show_content();
  void _on_Shadow_gui_input(const engine::InputEvent& event);
  void option_select(engine::Dictionary option_json);

  engine::Ref<WSTeamUnitPlayer> my_ws_node;
  engine::Ref<WSTeamUnit> meet_ws_node;
  engine::Dictionary dialog_model;
  engine::Dictionary current_dialog_model;
  int64_t current_sl_type = DialogConstants::OPTION_TYPE_ENUM::LEAVE;
  int64_t current_speaker = DialogConstants::SPEAKER_ENUM::LEFT;
  bool is_play_show_content_animation = false;
  bool is_show = false;

 private:
  struct SpeakerBox {
    engine::Control* box = nullptr;
    TagAvatar* avatar = nullptr;
    engine::Label* name = nullptr;
  };
  SpeakerBox add_speaker_box(const char* name, double x);
  static void fill_speaker_box(const SpeakerBox& box, const WSTeamUnit& team);

  void make_current(engine::Dictionary step);
  void execute_current_step();
  void show_line(const engine::String& line);
  void build_options();
  void add_option(const engine::Dictionary& option_json);
  void free_options();
  void next_step();
  void finish_dialog();

  engine::Label* content_node = nullptr;
  engine::Label* warn_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::Control* option_list_box_node = nullptr;
  engine::VBoxContainer* option_list_node = nullptr;
  SpeakerBox left_box_;
  SpeakerBox right_box_;
};

}  // namespace sandtable
