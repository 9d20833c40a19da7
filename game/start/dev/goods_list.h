#pragma once

#include "engine/core/variant.h"
#include "game/menu/goods_exchange_interface.h"

namespace engine {
class Label;
}

namespace sandtable {

// A developer's catalogue viewer on the exchange screen: every armour, helmet, shoes and horse
// on the left, every weapon and shield on the right, the roster's first hero in the middle.
// Popups show each item's uid, and the last one shown stays in "EquipmentUid".
class GoodsList : public GoodsExchangeInterface {
 public:
  GoodsList();
  std::string get_class() const override { return "GoodsList"; }

  void _ready() override;

  void _on_GoodsMenuCharactarInterface_send_uid_sign(const engine::String& uid);

  // One stack of each uid of the catalogues, those kept for machines left out.
  static engine::Array left_goods();
  static engine::Array right_goods();

 private:
  engine::Label* equipment_uid_node = nullptr;
};

}  // namespace sandtable
