#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"

namespace engine {
class GridContainer;
class Label;
}  // namespace engine

namespace sandtable {

class GoodInterface;
class GoodRightInterface;
class GoodRowBase;
class HexagonButton02;

// A scrolling grid of goods stacks with a transfer-all button, a drop area for the pointer
// flow and a forbidden overlay. It keeps the screen's list itself and changes it in place,
// so the list always equals what the grid shows.
class GoodsPanelBase : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{224.0, 300.0};

  void init_data(const engine::Array& list);
  // Adds count items of a carried item: a worn slot (EQUIPMENT_ITEM_MODULE) or a row.
  void buy(engine::Control& item, int64_t count, int64_t select_node_type);
  // Removes count items of the row's stack; a stack holding no more than that goes whole.
  void sell(GoodRowBase& row, int64_t count);
  void reduce(GoodRowBase& row, int64_t count = 1);
  // Adds to the first equal stack, or appends a new one with its own copy of the record.
  engine::Dictionary add_record(const engine::Dictionary& record, int64_t count);
  void show_sell_area();
  void hide_sell_area();
  void open_forbid_effect();
  void close_forbid_effect();
  void show_button_tag();
  void set_transfer_all_tip(const char* tip);
  void clear_data();

  void _ready() override;

  const std::vector<GoodRowBase*>& get_rows() const { return rows_; }

  engine::Array data_list;

 protected:
  explicit GoodsPanelBase(const char* name);

  virtual GoodRowBase* make_row() = 0;
  // Every unlocked row, with its whole count, goes to the other side.
  virtual void transfer_all() = 0;
  virtual void on_drop() = 0;
  GoodRowBase* find_row(const engine::Dictionary& record) const;
  void remove_stack(const engine::Dictionary& stack);

  engine::Control* sell_area_node = nullptr;

 private:
  GoodRowBase* add_row(const engine::Dictionary& stack);

  engine::GridContainer* grid_node = nullptr;
  engine::Control* forbid_area_node = nullptr;
  HexagonButton02* transfer_all_button_node = nullptr;
  std::vector<GoodRowBase*> rows_;
  // Hidden rows of earlier lists, in grid order, for later stacks to fill.
  std::vector<GoodRowBase*> spare_rows_;
};

// The player's goods, on the left.
class MyGoodsInterface : public GoodsPanelBase {
 public:
  MyGoodsInterface();
  std::string get_class() const override { return "MyGoodsInterface"; }

  // A record with an empty uid is ignored.
  void add_by_uid(const engine::Dictionary& record, int64_t count = 1);
  void exchange_node(GoodRowBase& first, GoodRowBase& second);
  void lock_equipment(GoodInterface& row);
  void unlock_equipment(GoodInterface& row);

  engine::Signal<GoodInterface*, int64_t> to_shop_sign;
  engine::Signal<GoodInterface*> choose_my_good_sign;
  engine::Signal<engine::Dictionary, engine::Vector2> enter_equipment_area_sign;
  engine::Signal<> exited_equipment_area_sign;
  engine::Signal<> mouse_buy_sign;

 protected:
  GoodRowBase* make_row() override;
  void transfer_all() override;
  void on_drop() override { mouse_buy_sign.emit(); }

 private:
  void set_lock(GoodInterface& row, bool locked);
};

// The other side's goods, on the right: a shop, trophies or the discard pile.
class OtherGoodsInterface : public GoodsPanelBase {
 public:
  OtherGoodsInterface();
  std::string get_class() const override { return "OtherGoodsInterface"; }

  void set_title(const engine::String& text);
  void set_menu_type(int64_t type);
  void forbid_area_show() { open_forbid_effect(); }
  void forbid_area_hide() { close_forbid_effect(); }

  void _ready() override;

  engine::Signal<GoodRightInterface*, int64_t> to_me_sign;
  engine::Signal<GoodRightInterface*> choose_right_good_sign;
  engine::Signal<engine::Dictionary, engine::Vector2> enter_equipment_area_sign;
  engine::Signal<> exited_equipment_area_sign;
  engine::Signal<> mouse_sell_sign;

  engine::String title;

 protected:
  GoodRowBase* make_row() override;
  void transfer_all() override;
  void on_drop() override { mouse_sell_sign.emit(); }

 private:
  engine::Label* title_node = nullptr;
  engine::Label* sell_area_label_node = nullptr;
};

}  // namespace sandtable
