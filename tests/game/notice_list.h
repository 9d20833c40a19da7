#pragma once

#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"

namespace sandtable::test_support {

// Takes the shown notices away, so that the next post shows a fresh one even when it repeats
// a text (a repeat of a shown notice stays one notice).
inline void clear_notices() {
  for (MessageItem* item : MessageListInterface::instance().get_items()) item->queue_free();
}

}  // namespace sandtable::test_support
