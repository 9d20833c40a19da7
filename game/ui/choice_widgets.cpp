/*
 * Builds the selectable buttons and the row that keeps one of them chosen. A press plays the click
 * and goes through choose(), the same way code chooses an item, so both end in the same signal.
 * The row answers that signal by clearing the previous item, storing the new key and announcing
 * it. The number button follows the same pattern but reports to outside listeners, and its own
 * code clears no sibling.
 */
#include "game/ui/choice_widgets.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/state/common_utils.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {
constexpr engine::Vector2 kItemSize{96.0, 28.0};
constexpr engine::Vector2 kNumberSize{28.0, 28.0};
}  // namespace

ChooseButtonItem::ChooseButtonItem() {
  set_name("ChooseButtonItem");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("choose_button_item")));
  set_expand(true);
  set_custom_minimum_size(kItemSize);
  choose_effect_node = WidgetSupport::add_picture(*this, "ChooseEffect", "select_effect", false);
  text_node = WidgetSupport::add_label(*this, "Text");
  click_player_node = WidgetSupport::add_click_player(*this);
  pressed.connect(this, &ChooseButtonItem::on_pressed);
}

void ChooseButtonItem::init_data(const engine::Variant& item_key, const engine::String& text) {
  key = item_key;
  text_node->set_text(text);
}

void ChooseButtonItem::choose() {
  if (!WidgetSupport::mark_selected(is_choose, *choose_effect_node, false)) return;
  choose_button_sign.emit(this);
}

void ChooseButtonItem::cancel_choose() {
  if (!is_choose) return;
  WidgetSupport::clear_selected(is_choose, *choose_effect_node);
}

void ChooseButtonItem::on_pressed() {
  click_player_node->play();
  choose();
}

ChooseButtonList::ChooseButtonList() : Control("ChooseButtonList") {
  // Keys 0 and 1 equal REGION and ZOOMING of BS_DOUBLE_FINGER_OPERATE_ENUM. _ready() reads the
  // list, so other records have to be assigned before then.
  init_json = engine::Array{engine::Dictionary{{"key", 0}, {"text", "框选士兵"}},
                            engine::Dictionary{{"key", 1}, {"text", "镜头放大缩小"}}};
  row_node = create_child<engine::HBoxContainer>();
  row_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ChooseButtonList::_ready() {
  for (const engine::Variant& entry : init_json) {
    std::unique_ptr<ChooseButtonItem> node = engine::instance_scene_as<ChooseButtonItem>(ChooseButtonItem::SCENE_PATH);
    if (!node) return;
    ChooseButtonItem* item = row_node->add_child(std::move(node));
    const engine::Dictionary record = entry.as_dictionary();
    item->init_data(record.get("key"), record.get("text").as_string());
    item->choose_button_sign.connect(this, &ChooseButtonList::on_item_chosen);
  }
}

// The row is empty until _ready() has filled it; a call before that changes nothing, current_key
// included.
void ChooseButtonList::choose(const engine::Variant& item_key) {
  for (engine::Node* child : row_node->get_children()) {
    auto* item = dynamic_cast<ChooseButtonItem*>(child);
    if (item && item->get_key() == item_key) {
      item->choose();
      return;
    }
  }
}

void ChooseButtonList::on_item_chosen(ChooseButtonItem* item) {
  // With item 0 chosen, choosing item 1 clears 0, stores key 1 and emits 1. cancel_choose() emits
  // nothing, so this handler is not entered again.
  if (ChooseButtonItem* previous = select_node.get(); CommonUtils::node_is_alive(select_node) && previous != item) {
    previous->cancel_choose();
  }
  // Stored before the signal goes out, so a listener that reads current_key or select_node already
  // sees the new choice.
  select_node = item;
  current_key = item->get_key();
  choose_button_list_change_key_sign.emit(current_key);
}

NumSelectButton::NumSelectButton() {
  set_name("NumSelectButton");
  set_normal_texture(engine::load_texture(WidgetSupport::widget_image("num_select_button")));
  set_expand(true);
  set_custom_minimum_size(kNumberSize);
  select_effect_node = WidgetSupport::add_picture(*this, "SelectEffect", "select_effect", false);
  text_node = WidgetSupport::add_label(*this, "Text");
  click_player_node = WidgetSupport::add_click_player(*this);
  pressed.connect(this, &NumSelectButton::on_pressed);
}

// The key is filled in after construction, so the label takes it here; a later change of key does
// not reach the label.
void NumSelectButton::_ready() { text_node->set_text(key); }

void NumSelectButton::choose() {
  if (!WidgetSupport::mark_selected(is_choose, *select_effect_node, false)) return;
  choose_sign.emit(this);
}

void NumSelectButton::unchoose() { WidgetSupport::clear_selected(is_choose, *select_effect_node); }

// Pressing a chosen number again emits only button_choose_sign, because choose() returns before
// its own signal.
void NumSelectButton::on_pressed() {
  click_player_node->play();
  choose();
  button_choose_sign.emit();
}

}  // namespace sandtable
