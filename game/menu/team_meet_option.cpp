/*
 * Shows one dialog option as a text with a button, and sends back the record that the dialog
 * should play when the button is pressed. init_data settles both the text and the record, so it
 * has to run before a press can report anything useful.
 */
#include "game/menu/team_meet_option.h"

#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "engine/render/texture.h"
#include "game/menu/menu_parts.h"
#include "game/state/common_utils.h"
#include "game/state/dialog_constants.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

namespace OPTION_TYPE_ENUM = DialogConstants::OPTION_TYPE_ENUM;

constexpr double kButtonWidth = 56;
constexpr double kButtonHeight = 22;
constexpr double kPadding = 8;
constexpr double kFrameMargin = 6;

std::string button_text(int64_t type) {
  switch (type) {
    case OPTION_TYPE_ENUM::BATTLE:
    case OPTION_TYPE_ENUM::JOIN_BATTLE:
      return "战斗";
    case OPTION_TYPE_ENUM::LEAVE:
      return "离开";
    default:
      return "未知";
  }
}

// Needs a list with at least one entry, as the highest index drawn is its size less one.
engine::Variant draw_one(const engine::Array& list) {
  return list[engine::global_random().randi_range(0, list.size() - 1)];
}

}  // namespace

TeamMeetOption::TeamMeetOption() : Control("TeamMeetOption") {
  set_custom_minimum_size(SIZE);
  set_size(SIZE);
  background_.texture = engine::load_texture(WidgetSupport::widget_image("meet_option"));
  background_.texture_margins = {kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin};
  // The text gets what the button and three paddings leave: 284 - 56 - 24 is 204. It ends at 212
  // and the button starts at 220.
  content_node = MenuParts::add_text(*this, "Content", {kPadding, 0, SIZE.x - kButtonWidth - 3 * kPadding, SIZE.y});
  content_node->set_autowrap(true);
  content_node->set_font_size(12);
  button_node = create_child<Button>();
  button_node->set_name("Button");
  button_node->set_rect({SIZE.x - kButtonWidth - kPadding, (SIZE.y - kButtonHeight) / 2, kButtonWidth, kButtonHeight});
  button_node->pressed.connect(this, &TeamMeetOption::_on_Button_pressed);
}

void TeamMeetOption::init_data(const engine::Dictionary& option_json) {
  option_type = option_json.get("sl_type", -1).as_int();
  // Works on a deep copy, so the dialog's own record keeps its full list of texts.
  engine::Dictionary copy = option_json.duplicate(true);
  engine::Array filled;
  for (const engine::Variant& entry : copy.get("content_list").as_array()) {
    // Texts have their placeholders filled from the record's own fields; an entry that is a nested
    // record passes through unchanged.
    filled.append(entry.is_string() ? engine::Variant(CommonUtils::tranfer_special_content(entry.as_string(), copy))
                                    : entry);
  }
  button_node->set_text(button_text(option_type));
  const engine::Variant chosen = draw_one(filled);
  // The list shrinks to the drawn entry, so that when the dialog draws from it again it can only
  // say the text shown on this row.
  copy["content_list"] = engine::Array{chosen};
  if (chosen.is_dictionary()) {
    // A branch speaks for itself and leaves the outcome as it was.
    json = chosen.as_dictionary();
    content_node->set_text(draw_one(json.get("content_list").as_array()).as_string());
  } else {
    json = copy;
    content_node->set_text(chosen.as_string());
  }
}

void TeamMeetOption::_draw() { background_.draw(*this, {{0, 0}, get_size()}); }

void TeamMeetOption::_on_Button_pressed() { option_select.emit(json); }

}  // namespace sandtable
