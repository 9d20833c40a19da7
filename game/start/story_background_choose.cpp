/*
 * Lets the player choose a story background and a name for the new character held in
 * new_player_data. Opening the page keeps a copy of that record; each selection in the list emits
 * a uid, and the page merges that background with the copy, stores the result and redraws the
 * previews. Merging from the copy each time keeps one background's values from piling up on
 * another's. Finishing writes the hit points and the name into the record, and going back empties
 * the list so that it can be filled again.
 */
#include "game/start/story_background_choose.h"

#include <cmath>

#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/menu/character_attribute_interface.h"
#include "game/menu/character_menu.h"
#include "game/menu/character_part_options.h"
#include "game/state/common_utils.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/unit/create_character_data.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

namespace {

constexpr double kLogoSize = 40.0;
// With boxes 58 high, five at most fit in full (290); the others are reached by scrolling.
constexpr double kListHeight = 300.0;

// The texts ignore the mouse, so a click on them reaches the box, which is the button.
engine::Label* add_label(engine::Control& parent, const char* name, engine::Rect2 rect, int font_size) {
  auto* label = parent.create_child<engine::Label>();
  label->set_name(name);
  label->set_rect(rect);
  label->set_font_size(font_size);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

}  // namespace

// The minimum size is what keeps the box at 196 by 58 once the list's container lays it out.
StoryBackgroundChooseBox::StoryBackgroundChooseBox() {
  set_name("StoryBackgroundChooseBox");
  set_custom_minimum_size(SIZE);
  set_size(SIZE);
  logo_node = create_child<engine::TextureRect>();
  logo_node->set_name("Logo");
  logo_node->set_rect({6.0, (SIZE.y - kLogoSize) / 2.0, kLogoSize, kLogoSize});
  logo_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  logo_node->set_expand(true);
  logo_node->set_stretch_mode(engine::TextureRect::StretchMode::KEEP_ASPECT_CENTERED);
  // The text column starts at 40 + 12 = 52, which leaves 196 - 52 - 4 = 140 for the name and the
  // description.
  const double text_left = kLogoSize + 12.0;
  name_node = add_label(*this, "Name", {text_left, 4.0, SIZE.x - text_left - 4.0, 16.0}, 12);
  description_node = add_label(*this, "Description", {text_left, 20.0, SIZE.x - text_left - 4.0, SIZE.y - 22.0}, 9);
  description_node->set_autowrap(true);
}

// The uid is kept because the box reports it when selected, and the page looks the row up by it
// again.
void StoryBackgroundChooseBox::init_data(const engine::Dictionary& row) {
  uid = row.get("uid").as_string();
  logo_node->set_texture(engine::load_texture(row.get("logo_path").as_string()));
  name_node->set_text(row.get("name").as_string());
  description_node->set_text(row.get("description").as_string());
}

StoryBackgroundChooseInterface::StoryBackgroundChooseInterface() : Control("StoryBackgroundChooseInterface") {
  // The extra 12 leaves room beside the boxes for the scroll bar. The list is 208 wide and, placed
  // at x 8, ends at 216, just short of the figure at 220.
  set_size({StoryBackgroundChooseBox::SIZE.x + 12.0, kListHeight});
  auto* scroll = create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  scroll->set_rect({{}, get_size()});
  scroll->set_enable_h_scroll(false);
  box_list_node = scroll->create_child<engine::VBoxContainer>();
  box_list_node->set_name("BoxList");
}

// Appends one box per row and removes none, so a second fill must follow clear_data() or each
// background would appear twice.
void StoryBackgroundChooseInterface::init_data() {
  for (const engine::Variant& row : CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON().values()) {
    auto* box = box_list_node->create_child<StoryBackgroundChooseBox>();
    box->init_data(row.as_dictionary());
    // Must follow init_data(), which sets the uid.
    box->set_name(box->uid);
    box->pressed_button.connect(*this, [this, box](ButtonSelect*) { on_box_selected(*box); });
  }
}

// Selects the first living box. After a clear and a refill within one frame the old boxes still
// stand at the front of the list, and they are passed over. An empty list selects nothing.
void StoryBackgroundChooseInterface::select_default() {
  for (engine::Node* child : box_list_node->get_children()) {
    if (child->is_queued_for_deletion()) continue;
    static_cast<StoryBackgroundChooseBox*>(child)->select_force();
    return;
  }
}

void StoryBackgroundChooseInterface::clear_data() {
  // Forgotten first, so the next selection does not try to unselect a box that is on its way out.
  select_node = nullptr;
  for (engine::Node* child : box_list_node->get_children()) {
    // Freed at the end of the frame; the name is free for a list built before then.
    child->set_name("Freed" + child->get_name());
    child->queue_free();
  }
}

// Keeps a single box selected: the previous one is released unless it is the same box. Selecting
// the same box again still emits its uid.
void StoryBackgroundChooseInterface::on_box_selected(StoryBackgroundChooseBox& box) {
  if (StoryBackgroundChooseBox* previous = select_node.get(); previous && previous != &box) previous->unselect();
  select_node = &box;
  change_story_background_sign.emit(box.uid);
}

CharacterStoryBackgroundChooseInterface::CharacterStoryBackgroundChooseInterface()
    : Control("CharacterStoryBackgroundChooseInterface") {
  const engine::Vector2 screen = engine::Display::get_design_size();
  set_rect({{}, screen});
  // Created first so that it lies beneath everything else on the page.
  create_child<engine::ColorRect>(engine::Color(0.12f, 0.1f, 0.08f))->set_rect({{}, screen});
  story_background_choose_interface_node = create_child<StoryBackgroundChooseInterface>();
  story_background_choose_interface_node->set_position({8.0, 8.0});
  // Connected before the list is ever filled, because the default selection already has to reach
  // the page through this signal.
  story_background_choose_interface_node->change_story_background_sign.connect(
      *this, [this](const engine::String& uid) { change_story_background(uid); });
  character_menu_node = create_child<CharacterMenu>();
  character_menu_node->set_position({220.0, 8.0});
  // The values run longer than the screen is high.
  auto* values_scroll = create_child<engine::ScrollContainer>();
  values_scroll->set_name("AttributeScroll");
  // Starts at x 464 and ends 4 short of the right edge, with 8 free above and below.
  values_scroll->set_rect({464.0, 8.0, screen.x - 468.0, screen.y - 16.0});
  values_scroll->set_enable_h_scroll(false);
  character_attribute_interface_node = values_scroll->create_child<CharacterAttributeInterface>();
  // Beside the list and the figure there is room for one column of values.
  character_attribute_interface_node->set_columns(1);
  character_other_info_node = create_child<CharacterOtherInfo>();
  character_other_info_node->set_position({240.0, 240.0});
  auto* back = create_child<Button>("上一步");
  back->set_name("LastStepButton");
  back->set_rect({{240.0, screen.y - 40.0}, {90.0, 28.0}});
  back->pressed.connect(this, &CharacterStoryBackgroundChooseInterface::_on_LastStepButton_pressed);
  auto* finish = create_child<Button>("完成");
  finish->set_name("FinishButton");
  finish->set_rect({{350.0, screen.y - 40.0}, {90.0, 28.0}});
  finish->pressed.connect(this, &CharacterStoryBackgroundChooseInterface::_on_FinishButton_pressed);
  set_visible(false);
}

void CharacterStoryBackgroundChooseInterface::init_data() {
  // The copy must be taken before select_default(), which at once runs change_story_background()
  // and overwrites new_player_data. It is a deep copy, so changes to nested values of the record
  // do not reach it.
  origin_player_data = GlobalPlayerData::instance().new_player_data.duplicate(true);
  story_background_choose_interface_node->init_data();
  story_background_choose_interface_node->select_default();
  character_other_info_node->init_data(origin_player_data.get("gender", 0).as_int());
}

// Runs for the default and for every later selection. It starts from origin_player_data and not
// from the current record, so choosing A and then B gives the same record as choosing B alone.
void CharacterStoryBackgroundChooseInterface::change_story_background(const engine::String& uid) {
  const engine::Dictionary row = CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON().get(uid).as_dictionary();
  engine::Dictionary record =
      CommonUtils::merge_json(row.get("unit_json").as_dictionary(), origin_player_data);
  // Stored at once, so _on_FinishButton_pressed() finds the last chosen background in the record.
  GlobalPlayerData::instance().new_player_data = record;
  const UnitAttributeValuesUtils::ValuesPtr values = UnitAttributeValuesUtils::instance_by_json(record);
  character_menu_node->init_data_by_values(values.get());
  character_attribute_interface_node->init_data(values.get(), -1, 1);
}

// The record is held by reference, so the writes below land in new_player_data itself. The signal
// goes out last, when hit points and name are both in place.
void CharacterStoryBackgroundChooseInterface::_on_FinishButton_pressed() {
  engine::Dictionary& record = GlobalPlayerData::instance().new_player_data;
  const UnitAttributeValuesUtils::ValuesPtr values = UnitAttributeValuesUtils::instance_by_json(record);
  // The background's -1 becomes the hero's full hit points.
  if (values) record["hp"] = static_cast<int64_t>(std::llround(values->hp));
  record["hero_name"] = hero_name_rule(character_other_info_node->get_hero_name());
  create_character_finish_sign.emit();
}

// The list is emptied before the signal, because opening this page again appends a full set of
// boxes.
void CharacterStoryBackgroundChooseInterface::_on_LastStepButton_pressed() {
  story_background_choose_interface_node->clear_data();
  back_create_character_sign.emit();
}

// A name that normalize_hero_name() refuses gives no value, which becomes an empty string here, so
// a missing name does not stop the player from finishing.
engine::String CharacterStoryBackgroundChooseInterface::hero_name_rule(const engine::String& typed) {
  // The campaign refuses a blank name; the sandbox stores it as typed.
  return HeroUtils::normalize_hero_name(typed).value_or(engine::String());
}

}  // namespace sandtable
