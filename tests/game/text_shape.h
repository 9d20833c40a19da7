#pragma once

#include <cctype>
#include <string_view>

namespace sandtable::test_support {

// Whether the text has the shape of the pattern, in which '#' stands for any digit.
inline bool has_shape(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (pattern[i] == '#' ? !digit : text[i] != pattern[i]) return false;
  }
  return true;
}

inline constexpr std::string_view kDateTimeShape = "####-##-## ##:##:##";

}  // namespace sandtable::test_support
