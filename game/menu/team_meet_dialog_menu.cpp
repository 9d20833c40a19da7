/*
 * Plays a branching conversation held as nested dictionaries, one step at a time. make_current
 * installs a step and execute_current_step either reveals a line or builds the option rows; a
 * click on the shadow, or a pressed option, moves on to the next step. Steps may carry an sl_type,
 * and the latest one seen decides which signal finish_dialog sends once no next_step is left.
 * Teams are set through init_data_by_ws_team_node, which picks the dialog, while show_menu makes
 * it visible and lets clicks count.
 */
#include "game/menu/team_meet_dialog_menu.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/core/random.h"
#include "engine/input/input_event.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/menu/character_whole_module.h"
#include "game/menu/meet_dialog_data.h"
#include "game/menu/team_meet_option.h"
#include "game/state/global_army_data_utils.h"
#include "game/ui/widget_support.h"
#include "game/world/ws_team_unit_player.h"

namespace sandtable {

namespace {

using namespace BaseDialogData;

constexpr double kRevealSeconds = 0.8;
constexpr double kFrameMargin = 8;
constexpr engine::Rect2 kDialogRect{70, 262, 500, 88};
constexpr engine::Vector2 kSpeakerSize{170, 60};
// The speaker boxes end 4 above the dialog: 262 - 60 - 4 puts their top at 198.
constexpr double kSpeakerY = kDialogRect.position.y - kSpeakerSize.y - 4;
constexpr double kAvatarScale = 1.5;
// The frame's margin is added on both sides of a row: 284 + 16 makes the panel 300 wide.
constexpr engine::Vector2 kOptionPanelSize{TeamMeetOption::SIZE.x + 2 * kFrameMargin, 142};

engine::StyleBox framed(const char* image) {
  engine::StyleBox style;
  style.texture = engine::load_texture(WidgetSupport::widget_image(image));
  style.texture_margins = {kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin};
  return style;
}

engine::Panel* add_frame(engine::Control& parent, const char* name, const engine::Rect2& rect, const char* image) {
  auto* panel = parent.create_child<engine::Panel>();
  panel->set_name(name);
  panel->set_rect(rect);
  panel->set_style(framed(image));
  panel->set_mouse_filter(engine::MouseFilter::IGNORE);
  return panel;
}

engine::Label* add_label(engine::Control& parent, const char* name, const engine::Rect2& rect, int font_size) {
  auto* label = parent.create_child<engine::Label>();
  label->set_name(name);
  label->set_rect(rect);
  label->set_font_size(font_size);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

// The list must hold at least one entry, since the upper bound is its size less one. A list of
// three draws index 0, 1 or 2.
engine::Variant draw_one(const engine::Array& list) {
  return list[engine::global_random().randi_range(0, list.size() - 1)];
}

}  // namespace

TeamMeetDialogMenu::TeamMeetDialogMenu() : Control("TeamMeetDialogMenu") {
  // The reveal's last key calls back by name.
  static const bool registered = [] {
    engine::ClassDB::instance().add_method("finish_show_content", &TeamMeetDialogMenu::finish_show_content);
    return true;
  }();
  (void)registered;
  // Keeps the reveal and the clicks working while the rest of the game is paused.
  set_pause_mode(engine::PauseMode::PROCESS);
  set_rect({{0, 0}, engine::Display::get_design_size()});
  set_mouse_filter(engine::MouseFilter::IGNORE);
  set_visible(false);

  auto* shadow = create_child<engine::TextureRect>();
  shadow->set_name("Shadow");
  shadow->set_texture(engine::load_texture(WidgetSupport::widget_image("meet_dialog_shadow")));
  shadow->set_expand(true);
  shadow->set_stretch_mode(engine::TextureRect::StretchMode::SCALE);
  shadow->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // The shadow covers the whole screen and takes the clicks. The frames and labels above it ignore
  // the mouse, so a click on the dialog's text reaches the shadow too.
  shadow->set_mouse_filter(engine::MouseFilter::STOP);
  shadow->gui_input.connect(this, &TeamMeetDialogMenu::_on_Shadow_gui_input);

  left_box_ = add_speaker_box("LeftCharacterBox", kDialogRect.position.x);
  right_box_ = add_speaker_box("RightCharacterBox", kDialogRect.end().x - kSpeakerSize.x);

  engine::Panel* dialog_box = add_frame(*this, "DialogBox", kDialogRect, "meet_dialog_panel");
  const double inner_width = kDialogRect.size.x - 4 * kFrameMargin;
  content_node = add_label(*dialog_box, "Content", {2 * kFrameMargin, 12, inner_width, 44}, 14);
  content_node->set_autowrap(true);
  warn_node = add_label(*dialog_box, "Warn", {2 * kFrameMargin, kDialogRect.size.y - 26, inner_width, 16}, 11);
  warn_node->set_align(engine::HAlign::RIGHT);
  warn_node->set_font_color(engine::Color(0.55, 0.42, 0.26));

  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  // The track runs the label's visible share from 0 to 1 over 0.8 seconds, so a long line is
  // revealed faster per character than a short one. The paths start at this menu and depend on the
  // names "DialogBox" and "Content" given above.
  animation_player_node->add_animation(
      "show_content", engine::AnimationBuilder(kRevealSeconds)
                          .property("DialogBox/Content", "percent_visible", {{0.0, 0.0}, {kRevealSeconds, 1.0}})
                          .call(".", kRevealSeconds, "finish_show_content")
                          .build());

  const engine::Vector2 screen = engine::Display::get_design_size();
  // Centred across the screen and ending 6 above the speaker boxes: 198 - 142 - 6 puts its top at
  // 50.
  option_list_box_node = add_frame(*this, "DialogOptionListBox",
                                   {{(screen.x - kOptionPanelSize.x) / 2, kSpeakerY - kOptionPanelSize.y - 6},
                                    kOptionPanelSize},
                                   "meet_dialog_panel");
  // Unlike the other frames this one stops the mouse, so a click between the rows does not fall
  // through to the shadow.
  option_list_box_node->set_mouse_filter(engine::MouseFilter::STOP);
  option_list_box_node->set_visible(false);
  auto* scroll = option_list_box_node->create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  scroll->set_rect({kFrameMargin, kFrameMargin, TeamMeetOption::SIZE.x, kOptionPanelSize.y - 2 * kFrameMargin});
  scroll->set_enable_h_scroll(false);
  option_list_node = scroll->create_child<engine::VBoxContainer>();
  option_list_node->set_name("OptionList");
  option_list_node->set_separation(4);
}

TeamMeetDialogMenu::SpeakerBox TeamMeetDialogMenu::add_speaker_box(const char* name, double x) {
  SpeakerBox speaker;
  speaker.box = add_frame(*this, name, {{x, kSpeakerY}, kSpeakerSize}, "meet_speaker_frame");
  speaker.avatar = speaker.box->create_child<TagAvatar>();
  // Scaling does not change get_size, so the factor is applied by hand to centre the avatar. One
  // 32 high is drawn 48 high and sits 6 from the top of the 60 high box.
  speaker.avatar->set_position({kFrameMargin, (kSpeakerSize.y - speaker.avatar->get_size().y * kAvatarScale) / 2});
  speaker.avatar->set_scale({kAvatarScale, kAvatarScale});
  const double name_x = kFrameMargin * 2 + speaker.avatar->get_size().x * kAvatarScale;
  speaker.name = add_label(*speaker.box, "Name", {name_x, 0, kSpeakerSize.x - name_x - kFrameMargin, kSpeakerSize.y}, 13);
  speaker.name->set_valign(engine::VAlign::CENTER);
  speaker.name->set_autowrap(true);
  return speaker;
}

void TeamMeetDialogMenu::fill_speaker_box(const SpeakerBox& box, const WSTeamUnit& team) {
  if (team.leader_values) box.avatar->init_data_by_values(*team.leader_values);
  box.name->set_text(team.get_team_name());
}

// The met team sits on the left and speaks first, the player's team on the right. The outcome
// starts as LEAVE, so a dialog whose steps name no sl_type ends in a plain parting. With either
// team null the call stops after these resets and plays no step.
void TeamMeetDialogMenu::init_data_by_ws_team_node(WSTeamUnitPlayer* my_team, WSTeamUnit* other_team) {
  my_ws_node = my_team;
  meet_ws_node = other_team;
  current_sl_type = OPTION_TYPE_ENUM::LEAVE;
  current_speaker = SPEAKER_ENUM::LEFT;
  if (!my_team || !other_team) return;
  fill_speaker_box(left_box_, *other_team);
  fill_speaker_box(right_box_, *my_team);
  const bool fighting = other_team->get_action_status() == WSTeamUnitConstant::ACTION_STATUS_ENUM::BATTLE;
  init_data(fighting ? CommonDialogData::BATTLE_DIALOG_MODEL() : RobberDialogData::AFRAID_DIALOG_MODEL());
}

void TeamMeetDialogMenu::init_data(const engine::Dictionary& dialog) {
  // A deep copy, because make_current may write a step type into the step, and the caller's dialog
  // must not change with it.
  dialog_model = dialog.duplicate(true);
  free_options();
  make_current(dialog_model);
  execute_current_step();
}

void TeamMeetDialogMenu::show_menu() {
  is_show = true;
  set_visible(true);
}

void TeamMeetDialogMenu::close_dialog() {
  is_show = false;
  set_visible(false);
  close_menu.emit();
  // The team is looked up after close_menu has been handled, and skipped if it is gone by then.
  if (WSTeamUnit* met = meet_ws_node.get()) met->contince_ai_task();
}

// Steps in the data may leave out their type; they then count as spoken lines. Other code can read
// step_type from the current step without a fallback.
void TeamMeetDialogMenu::make_current(engine::Dictionary step) {
  if (!step.has("step_type")) step["step_type"] = STEP_TYPE_ENUM::DIALOG;
  current_dialog_model = std::move(step);
}

// An option step leaves the last line on screen and does not change the speaker. So when the met
// team says a line and options follow, the chosen option is spoken from the right, by the player's
// side.
void TeamMeetDialogMenu::execute_current_step() {
  if (current_dialog_model.get("step_type").as_int() == STEP_TYPE_ENUM::OPTION) {
    build_options();
    warn_node->set_text("请做选项...");
    option_list_box_node->set_visible(true);
  } else {
    const bool left = current_speaker == SPEAKER_ENUM::LEFT;
    left_box_.box->set_visible(left);
    right_box_.box->set_visible(!left);
    const engine::Variant entry = draw_one(current_dialog_model.get("content_list").as_array());
    // A drawn entry can be a whole step instead of a text. It then replaces the current step, so
    // its own next_step is the one followed, and its content_list must hold plain texts.
    if (entry.is_dictionary()) {
      make_current(entry.as_dictionary());
      show_line(draw_one(current_dialog_model.get("content_list").as_array()).as_string());
    } else {
      show_line(entry.as_string());
    }
  }
  // Read last, so that a branch drawn above counts with its own sl_type. A step without one keeps
  // the outcome of the steps before it.
  if (current_dialog_model.has("sl_type")) current_sl_type = current_dialog_model.get("sl_type").as_int();
}

void TeamMeetDialogMenu::show_line(const engine::String& line) {
  content_node->set_text(line);
  // The text is hidden before the animation starts, so the full line does not flash up first.
  content_node->set_percent_visible(0.0);
  is_play_show_content_animation = true;
  animation_player_node->stop();
  animation_player_node->play("show_content");
  warn_node->set_text("对话中...");
  // The turn passes as soon as a line starts, after its box has been shown. From here
  // current_speaker names who talks next, not who is talking.
  current_speaker = current_speaker == SPEAKER_ENUM::LEFT ? SPEAKER_ENUM::RIGHT : SPEAKER_ENUM::LEFT;
}

// Reached from the animation's last key or from a click during the reveal. Stopping the player
// first keeps a skipped reveal from calling here a second time or shrinking the text again.
void TeamMeetDialogMenu::finish_show_content() {
  animation_player_node->stop();
  content_node->set_percent_visible(1.0);
  is_play_show_content_animation = false;
  warn_node->set_text("点击确认...");
}

// Most kinds of option give one row, but a JOIN_BATTLE entry is a template that gives one row for
// each battle that can be joined. A leave option and a join template with two such battles make
// three rows; with no battles, or a team gone, the template adds none.
void TeamMeetDialogMenu::build_options() {
  for (const engine::Variant& entry : current_dialog_model.get("option_list").as_array()) {
    const engine::Dictionary option_json = entry.as_dictionary();
    if (option_json.get("sl_type").as_int() != OPTION_TYPE_ENUM::JOIN_BATTLE) {
      add_option(option_json);
      continue;
    }
    const WSTeamUnitPlayer* my_team = my_ws_node.get();
    const WSTeamUnit* met = meet_ws_node.get();
    if (!my_team || !met) continue;
    for (const engine::Variant& assist : GlobalArmyDataUtils::get_choose_assist_json_list(*my_team, met->get_team_id())) {
      // Each row gets its own deep copy, so merging one battle's fields does not leak into the
      // next. Where both have a key, the battle's value wins over the template's.
      engine::Dictionary join = option_json.duplicate(true);
      join["sl_type"] = OPTION_TYPE_ENUM::JOIN_BATTLE;
      join.merge(assist.as_dictionary(), true);
      add_option(join);
    }
  }
}

void TeamMeetDialogMenu::add_option(const engine::Dictionary& option_json) {
  auto* row = option_list_node->create_child<TeamMeetOption>();
  row->init_data(option_json);
  row->option_select.connect(this, &TeamMeetDialogMenu::option_select);
}

void TeamMeetDialogMenu::free_options() {
  // The rows are queued instead of deleted at once, because option_select gets here while the
  // pressed row is still sending its signal.
  for (engine::Node* row : option_list_node->get_children()) row->queue_free();
  option_list_box_node->set_visible(false);
}

void TeamMeetDialogMenu::option_select(engine::Dictionary option_json) {
  free_options();
  // The chosen record is played as a line of dialog, whatever type it carried. Its sl_type then
  // becomes the outcome, and its next_step, if it has one, carries the conversation on.
  option_json["step_type"] = STEP_TYPE_ENUM::DIALOG;
  make_current(std::move(option_json));
  execute_current_step();
}

void TeamMeetDialogMenu::_on_Shadow_gui_input(const engine::InputEvent& event) {
  const auto* button = event.as<engine::InputEventMouseButton>();
  if (!is_show || !button || !button->pressed || button->button_index != engine::MouseButton::LEFT) return;
  accept_event();
  // The first click during a reveal completes the line and a second one moves on. On an option
  // step a click here does nothing, so the player has to pick a row.
  if (is_play_show_content_animation) {
    finish_show_content();
  } else if (current_dialog_model.get("step_type").as_int() == STEP_TYPE_ENUM::DIALOG) {
    next_step();
  }
}

void TeamMeetDialogMenu::next_step() {
  if (current_dialog_model.has("next_step")) {
    make_current(current_dialog_model.get("next_step").as_dictionary());
    execute_current_step();
  } else {
    finish_dialog();
  }
}

void TeamMeetDialogMenu::finish_dialog() {
  // Held here: the handlers may free the teams or reuse the dialog.
  const engine::Ref<WSTeamUnitPlayer> my_team = my_ws_node;
  const engine::Ref<WSTeamUnit> met = meet_ws_node;
  // The outcome and the id are copied before closing, since a close_menu handler that starts a new
  // dialog would overwrite both.
  const int64_t outcome = current_sl_type;
  const engine::String assert_team_id = current_dialog_model.get("assert_team_id", "").as_string();
  close_dialog();
  // Battle signals go out after the dialog is closed and need their teams to be alive still. A
  // LEAVE outcome sends neither, so close_menu is all that listeners get.
  if (outcome == OPTION_TYPE_ENUM::BATTLE && my_team && met) battle.emit(my_team.get(), met.get());
  if (outcome == OPTION_TYPE_ENUM::JOIN_BATTLE && my_team) join_battle.emit(my_team.get(), assert_team_id);
}

}  // namespace sandtable
