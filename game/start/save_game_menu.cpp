/*
 * Shows the sandbox saves as rows and turns presses into loading, overwriting, adding or deleting
 * a save. Each row carries its record in data_json and only reports presses; the menu decides what
 * they mean from menu_type. Deleting takes two steps, as delete_archive remembers the row and
 * opens the dialogue, and the dialogue's answer does the removal. The constructor builds the frame
 * without rows, so list_archive has to be called to fill or refresh the list. Results go out
 * through signals, which are sent only when the load or save succeeded.
 */
#include "game/start/save_game_menu.h"


#include "engine/render/display.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/menu/character_whole_module.h"
#include "game/start/modal_page.h"
#include "game/start/save_archive_list.h"
#include "game/state/save_game_utils.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/select_buttons.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kMenuSize{480.0, 320.0};
constexpr double kAvatarInset = 4.0;

// One value of a row: name is the node name of its label, caption the small heading above it, left
// and width its place inside the row.
struct Column {
  const char* name;
  const char* caption;
  double left;
  double width;
};

// Name, save time, level, heroes and units, left to right.
constexpr Column kColumns[] = {
    {"PlayerName", "名字", 44.0, 90.0},  {"SaveTime", "存档时间", 136.0, 130.0}, {"PlayerLevel", "等级", 270.0, 40.0},
    {"HeroCount", "英雄", 312.0, 40.0}, {"UnitCount", "人数", 354.0, 40.0},
};

engine::Label* add_label(engine::Control& parent, const std::string& name, engine::Rect2 rect, int font_size) {
  auto* label = parent.create_child<engine::Label>();
  label->set_name(name);
  label->set_rect(rect);
  label->set_font_size(font_size);
  // Labels lie over the button that spans the row; ignoring the mouse lets a press on the text
  // reach that button.
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

}  // namespace

// The select button is created first and covers the whole row, so the avatar, the labels and the
// delete button come after it and lie on top.
SaveGameItem::SaveGameItem() : Control("SaveGameItem") {
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  auto* select = create_child<ButtonSelect>();
  select->set_name("ButtonSelect");
  select->set_rect({{}, SIZE});
  select->is_allow_repeat_click = true;
  select->pressed_button.connect(*this, [this](ButtonSelect*) { _on_ButtonSelect_pressed_button(); });
  tag_avatar_node = create_child<TagAvatar>();
  tag_avatar_node->set_position({kAvatarInset, kAvatarInset});
  // Filled in the order of kColumns, and the assignments after the loop rely on that order:
  // values[0] is PlayerName, values[4] is UnitCount. Reordering the table without them would put
  // texts under the wrong captions.
  engine::Label* values[std::size(kColumns)];
  for (size_t i = 0; i < std::size(kColumns); ++i) {
    const Column& column = kColumns[i];
    add_label(*this, std::string(column.name) + "Caption", {column.left, 2.0, column.width, 14.0}, 10)
        ->set_text(column.caption);
    values[i] = add_label(*this, column.name, {column.left, 17.0, column.width, 20.0}, 12);
  }
  name_node = values[0];
  save_time_node = values[1];
  level_node = values[2];
  hero_count_node = values[3];
  unit_count_node = values[4];
  auto* remove = create_child<Button>("删除");
  remove->set_name("DeleteButton");
  // With a row 440 wide this starts at 396 and ends at 436, just clear of the last column, which
  // ends at 354 + 40 = 394.
  remove->set_rect({{SIZE.x - 44.0, 8.0}, {40.0, 24.0}});
  remove->pressed.connect(this, &SaveGameItem::_on_DeleteButton_pressed);
}

void SaveGameItem::init_data(const engine::Dictionary& json) {
  data_json = json;
  file_path = json.get("file_path").as_string();
  name_node->set_text(json.get("player_name").as_string());
  save_time_node->set_text(json.get("save_time").as_string());
  level_node->set_text(json.get("player_level").to_string());
  hero_count_node->set_text(json.get("hero_count").to_string());
  unit_count_node->set_text(json.get("unit_count").to_string());
  // A player record that yields no attribute values hides the avatar, while the texts set above
  // still show.
  const UnitAttributeValuesUtils::ValuesPtr values =
      UnitAttributeValuesUtils::instance_by_json(json.get("player").as_dictionary());
  tag_avatar_node->set_visible(values != nullptr);
  if (values) tag_avatar_node->init_data_by_values(*values);
}

bool SaveGameItem::delete_save() {
  // Returning before queue_free keeps the row on screen for as long as its file exists.
  if (!SaveGameUtils::delete_save(data_json.get("file_name").as_string())) return false;
  queue_free();
  return true;
}

void SaveGameItem::_on_ButtonSelect_pressed_button() { pressed_save_game_item_sign.emit(data_json); }

void SaveGameItem::_on_DeleteButton_pressed() { delete_save_archive_sign.emit(this); }

// apply_type runs near the end because it uses the title and the save button, which must exist by
// then. The page starts hidden.
SaveGameMenu::SaveGameMenu() : Control("SaveGameMenu") {
  auto* panel = build_modal_page(*this, kMenuSize);
  const engine::Vector2 screen = engine::Display::get_design_size();
  title_node = add_label(*panel, "Title", {0.0, 4.0, kMenuSize.x, 20.0}, 14);
  title_node->set_align(engine::HAlign::CENTER);
  auto* close = panel->create_child<CloseButton>();
  close->set_position({kMenuSize.x - 28.0, 4.0});
  close->pressed.connect(this, &SaveGameMenu::_on_CloseButton_pressed);
  auto* scroll = panel->create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  // The area is 456 wide, 16 more than a row of 440, so a row is not cut off at the right.
  scroll->set_rect({16.0, 30.0, kMenuSize.x - 24.0, kMenuSize.y - 40.0});
  scroll->set_enable_h_scroll(false);
  button_list_node = scroll->create_child<engine::VBoxContainer>();
  button_list_node->set_name("ButtonList");
  // First child of the list, so it stays above the rows that list_archive appends.
  save_new_button_node = button_list_node->create_child<Button>("保存到新存档");
  save_new_button_node->set_name("SaveNewButton");
  save_new_button_node->set_custom_minimum_size({SaveGameItem::SIZE.x, 32.0});
  save_new_button_node->pressed.connect(this, &SaveGameMenu::_on_SaveNewButton_pressed);
  dialogue_node = create_child<Dialogue>();
  dialogue_node->set_position((screen - dialogue_node->get_size()) / 2.0);
  dialogue_node->get_text_label().set_text("确定删除这个存档吗?");
  dialogue_node->get_submit_button().set_text("删除");
  dialogue_node->get_cancel_button().set_text("取消");
  dialogue_node->set_visible(false);
  dialogue_node->submit_sign.connect(*this, [this](const engine::Variant& type) { _on_Dialogue_submit_sign(type); });
  apply_type();
  set_visible(false);
}

// menu_type is a public field and may have been assigned without set_type; applying it again
// brings the title and the save button in line.
void SaveGameMenu::_ready() { apply_type(); }

void SaveGameMenu::set_type(MenuType type) {
  menu_type = type;
  apply_type();
}

void SaveGameMenu::apply_type() {
  const bool saving = menu_type == MenuConstants::SAVE_GAME_MENU_TYPE::SAVE_GAME;
  save_new_button_node->set_visible(saving);
  title_node->set_text(saving ? "保存游戏" : "加载游戏");
}

void SaveGameMenu::list_archive() {
  for (engine::Node* child : button_list_node->get_children()) {
    // The save button shares the container with the rows and must survive a refresh, since
    // save_new_button_node keeps pointing at it.
    if (child == save_new_button_node) continue;
    // A row goes at the end of the frame, but its file name is free at once for the new row.
    child->set_name("Freed" + child->get_name());
    child->queue_free();
  }
  // A confirmation still open asked about a row that is going.
  current_archive_node = nullptr;
  dialogue_node->set_visible(false);
  for (const engine::Variant& record : SaveArchiveList::read_records()) {
    auto* row = button_list_node->create_child<SaveGameItem>();
    // Has to run before the row is named, because the name is read from data_json, which this
    // fills.
    row->init_data(record.as_dictionary());
    // Named by its file, so a press script can reach a given save.
    row->set_name(row->data_json.get("file_name").as_string());
    row->pressed_save_game_item_sign.connect(*this, [this](const engine::Dictionary& json) { load_or_cover_game(json); });
    row->delete_save_archive_sign.connect(this, &SaveGameMenu::delete_archive);
  }
}

void SaveGameMenu::load_or_cover_game(const engine::Dictionary& json) {
  const engine::String file_name = json.get("file_name").as_string();
  if (menu_type == MenuConstants::SAVE_GAME_MENU_TYPE::LOAD_GAME) {
    // Success leaves the menu visible and only sends the signal; hiding it is up to whoever
    // listens.
    if (SaveGameUtils::load_game(file_name)) {
      load_data_finish_sign.emit();
    } else {
      // A refused file may have vanished or changed since it was listed, so the folder is read
      // again and the row goes if the file no longer qualifies.
      list_archive();
    }
    return;
  }
  // Overwriting happens at once, with no confirmation; the dialogue is used for deleting only.
  if (!SaveGameUtils::save_game(file_name)) return;
  set_visible(false);
  cover_archive_finish_sign.emit();
}

void SaveGameMenu::delete_archive(SaveGameItem* node) {
  // Remembered until the dialogue answers. Asking about another row simply replaces it, so one
  // deletion at most is pending.
  current_archive_node = node;
  dialogue_node->show_dialogue(int64_t{MenuConstants::DIALOGUE_TYPE_ENUM::DELETE});
}

void SaveGameMenu::_on_Dialogue_submit_sign(const engine::Variant& type) {
  // The nil test has to come before as_int; an answer of another kind than DELETE leaves the
  // remembered row alone.
  if (type.is_nil() || type.as_int() != MenuConstants::DIALOGUE_TYPE_ENUM::DELETE) return;
  // The row is null when list_archive has dropped it meanwhile. The reference is cleared even if
  // the file could not be removed, so a new attempt starts again from the row's delete button.
  if (SaveGameItem* row = current_archive_node.get()) row->delete_save();
  current_archive_node = nullptr;
}

void SaveGameMenu::_on_SaveNewButton_pressed() {
  if (!SaveGameUtils::save_new_game()) return;
  // Sent before the menu hides, the reverse of load_or_cover_game and the close button: listeners
  // still find the menu visible here, and one that shows it again would be overruled by the next
  // line.
  save_new_game_finish_sign.emit();
  set_visible(false);
}

void SaveGameMenu::_on_CloseButton_pressed() {
  set_visible(false);
  close_save_game_menu_sign.emit();
}

}  // namespace sandtable
