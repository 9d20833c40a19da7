#pragma once

#include <array>
#include <optional>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/box_container.h"
#include "engine/ui/control.h"
#include "game/menu/exchange_words.h"

namespace engine {
class Label;
class Panel;
class TextureRect;
}  // namespace engine

namespace sandtable {

class Button;

// The seven option signals: the options row emits them, the popup passes them on unchanged.
// They carry nothing: the listener acts on the item it marked as selected itself.
struct EquipmentOptionSignals {
  using Member = engine::Signal<> EquipmentOptionSignals::*;

  engine::Signal<> equipment_take_sign;
  engine::Signal<> equipment_give_sign;
  engine::Signal<> equipment_equip_sign;
  engine::Signal<> equipment_lock_sign;
  engine::Signal<> equipment_unlock_sign;
  engine::Signal<> equipment_take_down_fe_sign;
  engine::Signal<> equipment_give_fe_sign;

  static constexpr std::array<Member, 7> ALL{
      &EquipmentOptionSignals::equipment_take_sign,         &EquipmentOptionSignals::equipment_give_sign,
      &EquipmentOptionSignals::equipment_equip_sign,        &EquipmentOptionSignals::equipment_lock_sign,
      &EquipmentOptionSignals::equipment_unlock_sign,       &EquipmentOptionSignals::equipment_take_down_fe_sign,
      &EquipmentOptionSignals::equipment_give_fe_sign,
  };
};

// The row of action buttons of the detail popup: which show depends on where the item lies.
class EquipmentOptionsInterface : public engine::HBoxContainer, public EquipmentOptionSignals {
 public:
  EquipmentOptionsInterface();
  std::string get_class() const override { return "EquipmentOptionsInterface"; }

  void init_data(int64_t goods_space, const engine::Dictionary& record);
  void set_words(const ExchangeWords& words);
  bool is_empty() const;


 private:
  Button* add_option(const char* name, const char* text, engine::Signal<>& signal);
  void hide_all();
  void on_lock();
  void on_unlock();

  std::vector<Button*> buttons_;
  Button* take_button_node = nullptr;
  Button* equip_button_node = nullptr;
  Button* give_button_node = nullptr;
  Button* take_down_button_fe_node = nullptr;
  Button* give_button_fe_node = nullptr;
  Button* lock_button_node = nullptr;
  Button* un_lock_button_node = nullptr;
};

// The detail popup of one item: picture, name, price, kind, quality and attribute text, and
// in the tap flow the options row.
class EquipmentDetailInterface : public engine::Control, public EquipmentOptionSignals {
 public:
  // The title block moves this far down while the options row shows above it.
  static constexpr double OPTIONS_TITLE_SHIFT = 72.0;
  static constexpr double WIDTH = 220.0;

  EquipmentDetailInterface();
  std::string get_class() const override { return "EquipmentDetailInterface"; }

  void init_data(const engine::Dictionary& record);
  void init_data2(const engine::Dictionary& record, int64_t goods_space);
  void show_menu(double max_y = 0.0, std::optional<engine::Vector2> at = std::nullopt);
  void hide_menu();
  void close_menu();

  void _on_CloseButton_pressed();
  void _on_Text_resized();

  EquipmentOptionsInterface* get_options() const { return options_node; }

  engine::Signal<engine::String> send_uid_sign;
  engine::Signal<> close_page_sign;

  bool debug = false;
  double title_init_y = 0.0;
  double max_y = 0.0;
  std::optional<engine::Vector2> position;

 private:
  void fit_to_text();

  engine::Panel* space_node = nullptr;
  engine::Control* title_node = nullptr;
  engine::TextureRect* logo_node = nullptr;
  engine::Label* name_node = nullptr;
  engine::Label* price_node = nullptr;
  engine::Label* equipment_type_node = nullptr;
  engine::Label* quality_node = nullptr;
  engine::TextureRect* quality_icon_node = nullptr;
  engine::Control* content_node = nullptr;
  engine::Label* text_node = nullptr;
  engine::Label* special_text_node = nullptr;
  EquipmentOptionsInterface* options_node = nullptr;
};

}  // namespace sandtable
