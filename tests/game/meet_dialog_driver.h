#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "game/menu/team_meet_dialog_menu.h"
#include "game/menu/team_meet_option.h"

namespace sandtable::test_support {

// The option rows of the meeting dialog as they show now (freed rows left out).
inline std::vector<TeamMeetOption*> meet_options(TeamMeetDialogMenu& dialog) {
  std::vector<TeamMeetOption*> rows;
  for (engine::Node* node : dialog.get_node("DialogOptionListBox/ScrollContainer/OptionList")->get_children()) {
    auto* row = dynamic_cast<TeamMeetOption*>(node);
    if (row && !row->is_queued_for_deletion()) rows.push_back(row);
  }
  return rows;
}

// A left press on the dialog's shadow, as a click anywhere on the screen.
inline void confirm_meeting(TeamMeetDialogMenu& dialog) {
  dialog._on_Shadow_gui_input(engine::InputEventMouseButton(engine::MouseButton::LEFT, true, {}));
}

// Clicks on until the options show, presses the row at `index` (from the end when
// negative), then clicks on until the dialog closes.
inline void answer_meeting(TeamMeetDialogMenu& dialog, int index) {
  for (int click = 0; click < 8 && meet_options(dialog).empty() && dialog.is_show; ++click) confirm_meeting(dialog);
  const std::vector<TeamMeetOption*> rows = meet_options(dialog);
  if (rows.empty()) return;
  const auto at = static_cast<size_t>(index < 0 ? static_cast<int>(rows.size()) + index : index);
  rows.at(at)->_on_Button_pressed();
  for (int click = 0; click < 8 && dialog.is_show; ++click) confirm_meeting(dialog);
}

}  // namespace sandtable::test_support
