#pragma once

#include <string>

#include "engine/core/variant.h"

namespace engine {

void write_debug_line(const std::string& line);
void write_error_line(const std::string& line);
// Debug prints are on by default; tests and benchmarks may switch them off.
void set_debug_print_enabled(bool enabled);
bool debug_print_enabled();

// Developer output: every argument in its readable form, joined without separators.
template <typename... Args>
void print_debug(const Args&... args) {
  if (!debug_print_enabled()) return;
  std::string line;
  (line += ... += Variant(args).as_string());
  write_debug_line(line);
}

// Missing data and failures, to standard error.
template <typename... Args>
void print_error(const Args&... args) {
  std::string line;
  (line += ... += Variant(args).as_string());
  write_error_line(line);
}

}  // namespace engine
