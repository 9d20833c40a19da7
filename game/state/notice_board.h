#pragma once

#include <functional>
#include <string_view>

#include "engine/core/variant.h"
#include "game/state/message_constants.h"

// Notices to the player from the state layer, which does not know the message list: it posts
// the text and its kind here, and whatever shows notices (the message list, at start-up)
// takes them. Until something does, a notice goes nowhere, as in the headless tools.
namespace sandtable::NoticeBoard {

using Kind = MessageConstants::MESSAGE_TYPE_ENUM::Value;
// `content` with "#{0}", "#{1}" ... to be filled by `words` in order.
using Sink = std::function<void(const engine::String& content, const engine::Array& words, Kind kind)>;

// An empty sink silences the board again.
void set_sink(Sink sink);
void post(std::string_view content, Kind kind, const engine::Array& words = engine::Array());

}  // namespace sandtable::NoticeBoard
