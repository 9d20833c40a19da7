#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/variant.h"

namespace engine {
class Control;
class InputEvent;
}

namespace sandtable {

class EquipmentItemModule;
class GoodInterface;
class GoodRightInterface;
class GoodsExchangeInterface;

// How presses on the goods screen's rows and slots become actions: by taps and the detail
// popup's buttons, or by picking items up with the pointer and dropping them.
class GoodsExchangeFlow {
 public:
  explicit GoodsExchangeFlow(GoodsExchangeInterface& screen) : screen_(screen) {}
  virtual ~GoodsExchangeFlow() = default;
  GoodsExchangeFlow(const GoodsExchangeFlow&) = delete;
  GoodsExchangeFlow& operator=(const GoodsExchangeFlow&) = delete;

  virtual void choose_my_good(GoodInterface& row) = 0;
  virtual void choose_right_good(GoodRightInterface& row) = 0;
  virtual void click_equipment_item(EquipmentItemModule& slot) = 0;
  virtual void pointer_entered(const engine::Dictionary& /*record*/, engine::Vector2 /*at*/, int64_t /*space*/) {}
  virtual void pointer_exited() {}
  virtual void mouse_sell() {}
  virtual void mouse_buy() {}
  virtual void physics_tick() {}
  virtual void input(const engine::InputEvent& /*event*/) {}

  static std::unique_ptr<GoodsExchangeFlow> for_platform(GoodsExchangeInterface& screen);

 protected:
  GoodsExchangeInterface& screen_;
};

// Tap an item, act through the popup's buttons.
class TapExchangeFlow : public GoodsExchangeFlow {
 public:
  using GoodsExchangeFlow::GoodsExchangeFlow;

  void choose_my_good(GoodInterface& row) override;
  void choose_right_good(GoodRightInterface& row) override;
  void click_equipment_item(EquipmentItemModule& slot) override;

 private:
  void select_row(engine::Control& row, int64_t goods_space);
};

// Pick an item up with the pointer and drop it on a panel or a slot; the popup shows while
// the pointer rests on an item.
class PointerExchangeFlow : public GoodsExchangeFlow {
 public:
  using GoodsExchangeFlow::GoodsExchangeFlow;

  void choose_my_good(GoodInterface& row) override;
  void choose_right_good(GoodRightInterface& row) override;
  void click_equipment_item(EquipmentItemModule& slot) override;
  void pointer_entered(const engine::Dictionary& record, engine::Vector2 at, int64_t space) override;
  void pointer_exited() override;
  void mouse_sell() override;
  void mouse_buy() override;
  void physics_tick() override;
  void input(const engine::InputEvent& event) override;

 private:
  void pick_up(engine::Control& item);
};

}  // namespace sandtable
