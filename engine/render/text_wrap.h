#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Breaks text into lines no wider than `width` as `measure` counts width. Latin words break
// at spaces; Chinese and other CJK text breaks between any two characters, except before
// closing punctuation ("，" "。" "）") and after opening punctuation ("（" "《"). A word wider than
// a whole line is cut between characters. "\n" always breaks.
std::vector<std::string> wrap_text(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measure);

// The next code point of UTF-8 text at `pos`, moving `pos` past it; bad bytes count as one.
char32_t next_code_point(std::string_view text, size_t& pos);

}  // namespace engine
