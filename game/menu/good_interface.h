#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

class Button;
class ButtonSelect;
class EquipmentItemModule;

// One stack of goods in a goods panel: icon, name, count, price, quality marker and new tag.
// It reports a press on itself, on its transfer button and, for the pointer flow, the pointer
// entering and leaving it. The two sides differ in their signals and in the new tag's sense.
class GoodRowBase : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{204.0, 40.0};

  // The stack is kept by reference and gets `icon_path`.
  virtual void init_data(engine::Dictionary stack);
  // Whether init_data shows the stack; a row it leaves unfilled keeps what it showed.
  virtual bool fills(const engine::Dictionary& /*stack*/) const { return true; }
  void cancel_select();
  engine::Dictionary get_equipment_json() const;
  engine::Vector2 get_detail_show_position() const;
  virtual int64_t get_goods_space_enum() const = 0;
  int64_t get_count() const;

  void _on_CheckShowDetailArea_mouse_entered();
  void _on_CheckShowDetailArea_mouse_exited();

  engine::Signal<engine::Dictionary, engine::Vector2> enter_equipment_area_sign;
  engine::Signal<> exited_equipment_area_sign;

  engine::Dictionary json;
  bool is_init_finish = false;

 protected:
  GoodRowBase(const char* name, const char* transfer_text);

  // Whether the record's origin makes it new on this side.
  virtual bool is_new(const engine::Dictionary& record) const = 0;
  virtual void emit_transfer(int64_t count) = 0;
  virtual void emit_choose() = 0;

  Button* transfer_button_node = nullptr;

 private:
  void on_transfer_pressed();

  ButtonSelect* button_select_node = nullptr;
  engine::TextureRect* good_icon_node = nullptr;
  engine::TextureRect* quality_icon_node = nullptr;
  engine::Label* new_tag_node = nullptr;
  engine::Label* name_node = nullptr;
  engine::Label* count_node = nullptr;
  engine::Label* price_node = nullptr;
  engine::Control* show_detail_point_node = nullptr;
};

// A stack of the player's goods; it can be locked against moving.
class GoodInterface : public GoodRowBase {
 public:
  static constexpr const char* SCENE_PATH = "tscn/interface/good/GoodInterface";

  GoodInterface();
  std::string get_class() const override { return "GoodInterface"; }

  void init_data(engine::Dictionary stack) override;
  bool fills(const engine::Dictionary& stack) const override;
  int64_t get_goods_space_enum() const override;
  void lock_effect();
  void unlock_effect();

  engine::Signal<GoodInterface*, int64_t> to_shop_sign;
  engine::Signal<GoodInterface*> choose_my_good_sign;

  bool is_lock = false;

 protected:
  bool is_new(const engine::Dictionary& record) const override;
  void emit_transfer(int64_t count) override { to_shop_sign.emit(this, count); }
  void emit_choose() override { choose_my_good_sign.emit(this); }

 private:
  engine::Label* lock_icon_node = nullptr;
};

// A stack of the other side's goods: a shop, trophies or the discard pile.
class GoodRightInterface : public GoodRowBase {
 public:
  static constexpr const char* SCENE_PATH = "tscn/interface/good/GoodRightInterface";

  GoodRightInterface();
  std::string get_class() const override { return "GoodRightInterface"; }

  int64_t get_goods_space_enum() const override;

  engine::Signal<GoodRightInterface*, int64_t> to_me_sign;
  engine::Signal<GoodRightInterface*> choose_right_good_sign;

 protected:
  bool is_new(const engine::Dictionary& record) const override;
  void emit_transfer(int64_t count) override { to_me_sign.emit(this, count); }
  void emit_choose() override { choose_right_good_sign.emit(this); }
};

// The icon that follows the pointer while an item is carried (pointer flow).
class EquipmentMoveTag : public engine::Control {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ui/EquipmentMoveTag";

  EquipmentMoveTag();
  std::string get_class() const override { return "EquipmentMoveTag"; }

  void init_data(GoodRowBase& row);
  void init_data_by_equipment_item_module(EquipmentItemModule& slot);
  void set_icon(const engine::String& path);

  engine::Control* node = nullptr;
  int64_t node_type = 0;

 private:
  engine::TextureRect* icon_node = nullptr;
};

}  // namespace sandtable
