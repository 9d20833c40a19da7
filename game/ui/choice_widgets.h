#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/box_container.h"
#include "engine/ui/texture_button.h"

namespace engine {
class AudioStreamPlayer;
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

// One entry of a single-choice list.
class ChooseButtonItem : public engine::TextureButton {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ui/ChooseButtonItem";

  ChooseButtonItem();
  std::string get_class() const override { return "ChooseButtonItem"; }

  void init_data(const engine::Variant& item_key, const engine::String& text);
  // Nothing when chosen already.
  void choose();
  // Nothing when not chosen.
  void cancel_choose();
  engine::Variant get_key() const { return key; }

  engine::Variant key = 0;
  bool is_choose = false;

  engine::Signal<ChooseButtonItem*> choose_button_sign;

 private:
  void on_pressed();

  engine::TextureRect* choose_effect_node = nullptr;
  engine::Label* text_node = nullptr;
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

// A row of choices of which one at a time is chosen: the settings screen's two-finger
// gesture and default move type.
class ChooseButtonList : public engine::Control {
 public:
  ChooseButtonList();
  std::string get_class() const override { return "ChooseButtonList"; }

  // The first item of the key is chosen; nothing when no item has it.
  void choose(const engine::Variant& item_key);

  void _ready() override;

  // Records {key, text}, one item each, in order.
  engine::Array init_json;
  engine::Variant current_key = 0;
  engine::Ref<ChooseButtonItem> select_node;

  engine::Signal<engine::Variant> choose_button_list_change_key_sign;

 private:
  void on_item_chosen(ChooseButtonItem* item);

  engine::HBoxContainer* row_node = nullptr;
};

// A number button of a grid, keyed by its text: the control-group numbers.
class NumSelectButton : public engine::TextureButton {
 public:
  NumSelectButton();
  std::string get_class() const override { return "NumSelectButton"; }

  const engine::String& get_key() const { return key; }
  // Nothing when chosen already.
  void choose();
  // No signal.
  void unchoose();

  void _ready() override;

  engine::String key;
  bool is_choose = false;

  engine::Signal<NumSelectButton*> choose_sign;
  // Every press, after the choice.
  engine::Signal<> button_choose_sign;

 private:
  void on_pressed();

  engine::TextureRect* select_effect_node = nullptr;
  engine::Label* text_node = nullptr;
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

}  // namespace sandtable
