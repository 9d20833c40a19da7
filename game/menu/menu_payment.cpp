/*
 * Charges a price to the player's money and reports the result in the message list, returning
 * whether the charge went through.
 */
#include "game/menu/menu_payment.h"

#include "game/state/global_data_utils.h"
#include "game/ui/message_list_interface.h"

namespace sandtable::MenuPayment {

bool pay(int64_t price) {
  // Read before the charge, so that a refusal can name the sum the player has. The success message
  // reads the money again to show what is left.
  const int64_t money = GlobalDataUtils::get_money();
  if (!GlobalDataUtils::money_enough(price) || !GlobalDataUtils::subtract_player_money(price)) {
    MessageListInterface::instance().add_simple_warn_special("斐隆不足, 需要 #{0}, 剩余 #{1}", engine::Array{price, money});
    return false;
  }
  MessageListInterface::instance().add_simple_special("消耗 #{0} 斐隆, 剩余 #{1}",
                                                      engine::Array{price, GlobalDataUtils::get_money()});
  return true;
}

}  // namespace sandtable::MenuPayment
