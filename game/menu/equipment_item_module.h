#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class AudioStreamPlayer;
class Label;
class TextureButton;
class TextureRect;
}  // namespace engine

namespace sandtable {

// One square showing an equipment record: a worn slot of a hero, or a loose item. It shows
// the record and reports presses; it decides nothing about goods.
class EquipmentItemModule : public engine::Control {
 public:
  static constexpr const char* SCENE_PATH = "tscn/system/module/EquipmentItemModule";
  static constexpr double SIZE = 40.0;

  EquipmentItemModule();
  std::string get_class() const override { return "EquipmentItemModule"; }

  void set_json_param_name(const engine::String& name) { json_param_name = name; }
  void init_data(const engine::Dictionary& record);
  // Shows a copy of the record; returns a copy of the record held before.
  engine::Dictionary change_equipment(const engine::Dictionary& record);
  void init_sign_data(engine::Object& node, const std::string& method);
  void allow_equip();
  void forbid_equip();
  void open_maybe_choose_effect();
  void close_maybe_choose_effect();
  void cancel_select();
  const engine::Dictionary& get_equipment_json() const { return weapon_dic; }
  engine::Vector2 get_detail_show_position() const;
  int64_t get_goods_space_enum() const;

  void _on_FrameBox_pressed();
  void _on_FrameBox_mouse_entered();
  void _on_FrameBox_mouse_exited();

  engine::Signal<EquipmentItemModule*> click_equipment_item_sign;
  engine::Signal<EquipmentItemModule*> change_equipment_sign;
  engine::Signal<engine::Dictionary, engine::Vector2> enter_equipment_area_sign;
  engine::Signal<> exited_equipment_area_sign;

  engine::Dictionary weapon_dic{{"uid", ""}};
  engine::String json_param_name;
  engine::String pic_path;
  const bool is_equipment_node = true;
  bool is_maybe_choose = false;

 private:
  void show_quality_marker();

  engine::TextureButton* frame_box_node = nullptr;
  engine::TextureRect* e_pic_node = nullptr;
  engine::TextureRect* quality_icon_node = nullptr;
  engine::Label* new_tag_node = nullptr;
  engine::Control* forbid_effect_node = nullptr;
  engine::TextureRect* select_effect_node = nullptr;
  engine::Control* show_detail_point_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

}  // namespace sandtable
