#pragma once

#include <string>

namespace engine {

// The system clipboard's text; empty when there is none or no video system to ask.
std::string get_clipboard_text();

}  // namespace engine
