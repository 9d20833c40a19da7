#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"

namespace engine {
class Label;
}

namespace sandtable {

class ButtonAleft;
class ButtonAright;
class CharacterWholeModule;

// One attribute with a minus and a plus button. It only reports presses; its owner decides.
class HeroPlusPointBox : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{180.0, 28.0};

  HeroPlusPointBox();
  std::string get_class() const override { return "HeroPlusPointBox"; }

  void init_data(const engine::String& key, const engine::String& key_name);
  // The value becomes the floor as well.
  void init_value(int64_t value);
  void set_value(int64_t value);
  virtual void disable_right_button(bool disabled);
  const engine::String& get_key() const { return key; }

  engine::String key;
  engine::String key_name;
  int64_t value = 0;
  int64_t min_value = 0;

  engine::Signal<engine::String, int64_t> reduce_point_sign;
  engine::Signal<engine::String, int64_t> plus_point_sign;

 protected:
  // The minus button works only above the floor.
  virtual void _refresh_button_style();

  ButtonAleft* button_aleft_node = nullptr;
  ButtonAright* button_aright_node = nullptr;

 private:
  engine::Label* prop_key_node = nullptr;
  engine::Label* prop_value_node = nullptr;
};

// Spends a hero's unallocated attribute points on the five base attributes; what was saved
// cannot be taken back.
class HeroUpgradeInterface : public engine::Control {
 public:
  struct Row {
    const char* node;
    const char* key;
    const char* name;
  };
  static constexpr std::array<Row, 5> ROWS{{
      {"StrengthPointBox", "base_strength", "力量"},
      {"AgilePointBox", "base_agile", "敏捷"},
      {"PhysicalsPointBox", "base_physical", "体格"},
      {"IntellectPointBox", "base_intellect", "智力"},
      {"CharmPointBox", "base_charm", "魅力"},
  }};

  HeroUpgradeInterface();
  std::string get_class() const override { return "HeroUpgradeInterface"; }

  void _ready() override;

  // A unit record holding `hero_uid`; a hero without a record opens nothing (error print).
  void init_data(const engine::Dictionary& unit_json);
  void open_menu() { set_visible(true); }
  void close_menu();

  void _on_CloseButton_pressed() { close_menu(); }
  void _on_ResetButton_pressed();
  void _on_SaveButton_pressed();

  const std::array<HeroPlusPointBox*, ROWS.size()>& get_rows() const { return prop_node_list; }

  engine::Dictionary json;
  int64_t unallocated_attribute_point = 0;
  engine::Dictionary init_point_dic;
  engine::Dictionary temp_point_dic;

  engine::Signal<> point_save_sign;

 private:
  static engine::Dictionary zero_points();
  void refresh();
  void on_reduce(const engine::String& key, int64_t count);
  void on_plus(const engine::String& key, int64_t count);

  std::array<HeroPlusPointBox*, ROWS.size()> prop_node_list{};
  CharacterWholeModule* character_whole_module_node = nullptr;
  engine::Label* hero_name_node = nullptr;
  engine::Label* unallocated_attribute_point_node = nullptr;
};

}  // namespace sandtable
