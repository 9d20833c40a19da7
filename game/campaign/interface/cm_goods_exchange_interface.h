#pragma once

#include "engine/core/signal.h"
#include "game/menu/goods_exchange_interface.h"

namespace sandtable {

// The campaign's goods page: the player's goods against an empty other side, where goods
// given away are sold. It touches no world, closes on a confirm and leaves the campaign file
// written.
class CMGoodsExchangeInterface : public GoodsExchangeInterface {
 public:
  CMGoodsExchangeInterface();
  std::string get_class() const override { return "CMGoodsExchangeInterface"; }

  // Keeps nothing for the next opening; the file is written at the end of the frame.
  void hide_menu() override;

  engine::Signal<> hide_menu_sign;

 protected:
  void _on_ConfirmButton_pressed_do_something() override { hide_menu(); }
};

}  // namespace sandtable
