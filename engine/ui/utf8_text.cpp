/*
 * Walks UTF-8 text by code points and encodes code points back into bytes. Counting, cutting and
 * cleaning share next_code_point, which moves the byte position forward, so they agree on what one
 * character is.
 */
#include "engine/ui/utf8_text.h"

#include "engine/render/text_wrap.h"

namespace engine::utf8 {

size_t count(std::string_view text) {
  size_t n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) next_code_point(text, pos);
  return n;
}

// In "a中b" index 2 gives offset 4, since the middle character takes three bytes.
size_t byte_offset(std::string_view text, size_t index) {
  size_t pos = 0;
  for (size_t i = 0; i < index && pos < text.size(); ++i) next_code_point(text, pos);
  return pos;
}

// The result is a view into the caller's bytes, so they must outlive it.
std::string_view prefix(std::string_view text, size_t n) { return text.substr(0, byte_offset(text, n)); }

// U+4E2D takes the three-byte branch and becomes E4 B8 AD.
void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string single_line(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = next_code_point(text, pos);
    // Tabs go too, being below 0x20.
    if (c < 0x20 || c == 0x7F) continue;
    append(out, c);
  }
  return out;
}

}  // namespace engine::utf8
