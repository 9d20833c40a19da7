#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text in UTF-8 counted and cut by code points, so that one Chinese character is one step.
namespace utf8 {

size_t count(std::string_view text);
// The byte offset of code point `index`; the text's size when it has fewer.
size_t byte_offset(std::string_view text, size_t index);
// The first `n` code points.
std::string_view prefix(std::string_view text, size_t n);
void append(std::string& out, char32_t code_point);
// One line of text as typed or pasted: bad bytes become U+FFFD, control characters and
// line breaks are dropped.
std::string single_line(std::string_view text);

}  // namespace utf8
}  // namespace engine
