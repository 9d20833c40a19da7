/*
 * Plays the meeting dialog by polling: ui.json tells which options are listed, state.json whether
 * the dialog is still open or the battle has begun. Clicks on the text box move the lines on, and
 * the dialog is looked for before each of them. A meeting is read with meeting_options, answered
 * with choose_meeting_option, then followed with wait_battle_after_meeting when the answer leads
 * to a fight.
 */
#include "world_play.h"

#include "wait.h"

namespace e2e {

namespace {

const std::string kOptionList = "/DialogOptionListBox/ScrollContainer/OptionList/";

}  // namespace

const std::string WorldPlay::kMeetingDialog = "MainWorld/WorldScene/InterfaceLayer/TeamMeetDialogMenu";

void WorldPlay::click_on_the_lines() {
  const Json window = probe_file("ui.json")["window"];
  click_at(window[0].get<double>() / 2, window[1].get<double>() * 0.85);
}

std::vector<std::string> WorldPlay::shown_meeting_options() const {
  std::vector<std::string> texts;
  const Json ui = probe_file("ui.json");
  for (const Json& entry : ui.value("controls", Json::array())) {
    if (entry["path"].get<std::string>().starts_with(kMeetingDialog + kOptionList)) texts.push_back(entry["text"]);
  }
  return texts;
}

std::vector<std::string> WorldPlay::meeting_options(std::chrono::milliseconds timeout) {
  // The options come in one by one: the list is whole once two readings agree.
  std::vector<std::string> texts, last;
  // Readings of nothing, {A}, {A, B}, {A, B} end at the fourth. The wait's own result is dropped:
  // on a timeout the latest reading is returned, even if it had not settled.
  wait_until(timeout, [&] {
    last = texts;
    texts = shown_meeting_options();
    // Ends the wait with no texts, which tells the caller that the dialog closed.
    if (!texts.empty()) return texts == last;
    // A click once the dialog is gone would be an order to walk.
    if (!shows_screen(state(), kMeetingDialog)) return true;
    click_on_the_lines();
    return false;
  });
  return texts;
}

::testing::AssertionResult WorldPlay::choose_meeting_option(const std::string& text, bool last) {
  const Json ui = probe_file("ui.json");
  std::string chosen;
  for (const Json& entry : ui.value("controls", Json::array())) {
    if (entry["path"].get<std::string>().starts_with(kMeetingDialog + kOptionList) && entry["text"] == text) {
      // With `last`, each further match replaces the one before, so of two options with the same
      // text the later listed is pressed.
      if (chosen.empty() || last) chosen = entry["path"];
    }
  }
  if (chosen.empty()) return ::testing::AssertionFailure() << "no option " << text << " in the meeting dialog";
  return press(chosen);
}

::testing::AssertionResult WorldPlay::click_through_lines_until(const std::string& what,
                                                              const std::function<bool(const Json&)>& condition,
                                                              std::chrono::milliseconds timeout) {
  const bool held = wait_until(timeout, [&] {
    const Json now = state();
    // The condition is tested before the click, so nothing more is clicked once it holds, and it
    // is never handed a null state.
    if (!now.is_null() && condition(now)) return true;
    // A click once the dialog is gone would be an order to walk.
    if (shows_screen(now, kMeetingDialog)) click_on_the_lines();
    return false;
  });
  if (held) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << ": not seen after the answer's lines; state.json is\n" << state().dump(1);
}

::testing::AssertionResult WorldPlay::wait_battle_after_meeting(std::chrono::milliseconds timeout) {
  return click_through_lines_until("the battle", [](const Json& s) {
    return s["scene_type"] == "BATTLE" && s.contains("battle");
  }, timeout);
}

}  // namespace e2e
