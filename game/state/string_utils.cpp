/*
 * Counts and cuts UTF-8 text by character. A byte of the form 10xxxxxx continues a character, so
 * each other byte starts one.
 */
#include "game/state/string_utils.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sandtable::StringUtils {

namespace {

bool is_continuation_byte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Byte offset of the character at the index; the text's end when the index lies beyond it.
size_t byte_offset(const engine::String& text, int64_t index) {
  // Each round steps over one lead byte and its continuation bytes: in "a中b", index 2 gives byte
  // 4.
  size_t offset = 0;
  for (int64_t passed = 0; passed < index && offset < text.size(); ++passed) {
    ++offset;
    while (offset < text.size() && is_continuation_byte(text[offset])) ++offset;
  }
  return offset;
}

}  // namespace

bool isEmpty(const engine::Variant& text) { return text.is_nil() || (text.is_string() && text.string_ref().empty()); }

bool isNotEmpty(const engine::Variant& text) { return !isEmpty(text); }

int64_t length(const engine::String& text) {
  return static_cast<int64_t>(std::count_if(text.begin(), text.end(), [](char c) { return !is_continuation_byte(c); }));
}

engine::String substring(const engine::String& text, int64_t start, int64_t end) {
  // Tested before negative indices are raised to 0, so `from` never passes `to` and the length
  // below cannot wrap. A range of -3 to 2 gives the first two characters.
  if (end < start) {
    engine::print_error("子串结束位置在开始位置之前: ", start, " > ", end);
    return {};
  }
  const size_t from = byte_offset(text, std::max<int64_t>(start, 0));
  const size_t to = byte_offset(text, std::max<int64_t>(end, 0));
  return text.substr(from, to - from);
}

}  // namespace sandtable::StringUtils
