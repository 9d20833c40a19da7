#pragma once

#include "engine/core/variant.h"
#include "game/state/debug_config.h"
#include "game/ui/message_list_interface.h"

namespace sandtable {

// A developer line about the battle's input, while battle debug text is on.
inline void battle_input_debug(const engine::String& line) {
  if (DebugConfig::IS_BS_DEBUG_INFO_SHOW) MessageListInterface::instance().add_debug_info(engine::Variant(line));
}

}  // namespace sandtable
