#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/state/unit_constant.h"
#include "game/ui/select_buttons.h"

namespace sandtable {

class CharacterOptions;
class CharacterWholeModule;
class DetailOptions;
class DetailOptions2;
class UnitAttributeValues;

// A selectable button that stands for an arms type.
class ChooseButton : public ButtonSelect {
 public:
  ChooseButton(std::string text, int64_t type);
  std::string get_class() const override { return "ChooseButton"; }

  int64_t arms_type = UnitConstant::ARMS_TYPE_ENUM::INFANTRY;
};

// The preview of the look being made: the whole figure, on foot or on horseback.
class CharacterShow : public engine::Control {
 public:
  CharacterShow();
  std::string get_class() const override { return "CharacterShow"; }

  void a_select_army_type(int64_t arms_type);
  void show_values(const UnitAttributeValues& values);

  engine::Signal<int64_t> choose_arms_type_sign;

  engine::Ref<ChooseButton> current_choose_node;

 private:
  void on_choose(ButtonSelect* button);

  CharacterWholeModule* character_whole_module_node = nullptr;
  ChooseButton* choose_infantry_node = nullptr;
  ChooseButton* choose_cavalry_node = nullptr;
};

// Shapes a new hero's look: hair style and colour, skin and colour, gender, and a preview on
// foot or on horseback. It edits a fresh copy of the starting record each time it starts.
class CreateCharacterInterface02 : public engine::Control {
 public:
  CreateCharacterInterface02();
  std::string get_class() const override { return "CreateCharacterInterface02"; }

  void init_data();
  void hide_menu() { set_visible(false); }

  void _on_CharacterOptions_part_select_change_sign(int64_t part_kind);
  void _on_DetailOptions_part_select_sign(const engine::String& uid);
  void _on_DetailOptions2_color_select_sign(engine::Color color);
  void _on_CharacterShow_choose_arms_type_sign(int64_t arms_type);
  void _on_NextButton_pressed();
  void _on_BackButton_pressed();

  CharacterOptions* get_options() const { return character_options_node; }
  DetailOptions* get_detail_options() const { return detail_options_node; }
  DetailOptions2* get_detail_options2() const { return detail_options2_node; }
  CharacterShow* get_character_show() const { return character_show_node; }

  engine::Signal<> skin_config_finish_sign;
  engine::Signal<> back_main_menu_sign;

  engine::Dictionary init_character_json;

 private:
  engine::Dictionary current_part() const;
  void redraw();

  CharacterShow* character_show_node = nullptr;
  DetailOptions* detail_options_node = nullptr;
  DetailOptions2* detail_options2_node = nullptr;
  CharacterOptions* character_options_node = nullptr;
};

}  // namespace sandtable
