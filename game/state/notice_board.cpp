/*
 * Keeps one program-wide sink and hands each posted notice to it at once; while the sink is empty,
 * posting does nothing.
 */
#include "game/state/notice_board.h"

namespace sandtable::NoticeBoard {

namespace {

Sink& current_sink() {
  static Sink sink;
  return sink;
}

}  // namespace

void set_sink(Sink sink) { current_sink() = std::move(sink); }

void post(std::string_view content, Kind kind, const engine::Array& words) {
  if (const Sink& sink = current_sink()) sink(engine::String(content), words, kind);
}

}  // namespace sandtable::NoticeBoard
