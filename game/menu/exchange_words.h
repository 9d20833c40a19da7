#pragma once

#include "game/state/menu_constants.h"

namespace sandtable {

// What the exchange screen calls moving an item across: a shop sells, trophies and the
// discard pile are free, so there nothing is bought or sold.
struct ExchangeWords {
  const char* take;      // from the other side to the player
  const char* give;      // from the player to the other side
  const char* take_all;
  const char* give_all;
};

constexpr ExchangeWords exchange_words(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::Value type) {
  using namespace MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM;
  switch (type) {
    case TROPHY:
      return {"拿取", "留下", "全部拿取", "全部留下"};
    case MY_GOODS:
      return {"拿回", "丢弃", "全部拿回", "全部丢弃"};
    case EXCHANGE_GOODS:
      break;
  }
  return {"买入", "卖出", "全部买入", "全部卖出"};
}

}  // namespace sandtable
