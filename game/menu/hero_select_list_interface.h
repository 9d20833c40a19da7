#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/ui/select_buttons.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace engine {
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

class TagAvatar;

// One hero's portrait and name: the head of the hero chooser and each row of its list.
class HeroSelectInterface : public ButtonSelect {
 public:
  static constexpr const char* SCENE_PATH = "tscn/interface/HeroSelectInterface";
  static constexpr engine::Vector2 SIZE{150.0, 36.0};

  HeroSelectInterface();
  std::string get_class() const override { return "HeroSelectInterface"; }

  // Computes the values of the unit or hero record; a record without values shows no hero.
  void init_data(const engine::Dictionary& record, int64_t index);
  void init_data_by_values(UnitAttributeValuesUtils::ValuesPtr values, int64_t index);
  void no_hero();
  void has_hero();
  void show_tag();

  engine::Signal<HeroSelectInterface*> change_hero_sign;

  UnitAttributeValuesUtils::ValuesPtr values;
  int64_t index = 0;

 protected:
  void _handle_select_follow_up() override { change_hero_sign.emit(this); }

 private:
  engine::Label* tag_node = nullptr;
  TagAvatar* tag_avatar_node = nullptr;
  engine::Label* name_node = nullptr;
  engine::Label* no_hero_text_node = nullptr;
};

// A drop-down list of heroes whose head shows the hero chosen; it reports every change.
class HeroSelectListInterface : public engine::Control {
 public:
  HeroSelectListInterface();
  std::string get_class() const override { return "HeroSelectListInterface"; }

  // With `need_choose_pre` the hero at the kept index is chosen again, else the first.
  void init_data(const engine::Array& records, bool need_choose_pre = false);
  void no_hero();
  bool is_has_hero() const { return hero_size > 0; }
  void change_hero(HeroSelectInterface* row);

  void _ready() override;
  void _on_HeroSelectInterface_pressed_button();

  HeroSelectInterface* get_head() const { return head_node; }
  const std::vector<HeroSelectInterface*>& get_rows() const { return rows_; }

  engine::Signal<UnitAttributeValuesUtils::ValuesPtr, int64_t> change_hero_sign;

  bool is_open = false;
  int64_t hero_size = 0;
  int64_t current_index = 0;
  engine::Ref<HeroSelectInterface> selected_node;

 private:
  void set_open(bool open);
  void free_rows();

  HeroSelectInterface* head_node = nullptr;
  engine::ScrollContainer* list_node = nullptr;
  engine::VBoxContainer* column_node = nullptr;
  std::vector<HeroSelectInterface*> rows_;
};

}  // namespace sandtable
