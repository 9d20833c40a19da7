#pragma once

#include <string>
#include <vector>

#include "character_maker.h"

namespace e2e {

// Steps on the world shared by the flows: the meeting dialog's lines and options.
class WorldPlay : public CharacterMaker {
 protected:
  static const std::string kMeetingDialog;

  // A click on the dialog's text box at the bottom shows the whole line or goes to the next.
  void click_on_the_lines();
  // The texts of the meeting's options now shown.
  std::vector<std::string> shown_meeting_options() const;
  // Clicks through the dialog's lines until its options show; their texts, empty when none
  // showed in time or the dialog closed.
  std::vector<std::string> meeting_options(std::chrono::milliseconds timeout = 15s);
  // Presses the option with that text (the last one when `last`, else the first); whether it
  // was offered.
  ::testing::AssertionResult choose_meeting_option(const std::string& text, bool last = false);
  // Clicks through the answer's lines until the condition holds on state.json.
  ::testing::AssertionResult click_through_lines_until(const std::string& what,
                                                       const std::function<bool(const Json&)>& condition,
                                                       std::chrono::milliseconds timeout = 15s);
  // Clicks through the answer's lines until the battle opens.
  ::testing::AssertionResult wait_battle_after_meeting(std::chrono::milliseconds timeout = 15s);
};

}  // namespace e2e
