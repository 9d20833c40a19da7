/*
 * Writes finished log lines, debug to standard output and errors to standard error, and holds the
 * process-wide debug switch.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
bool debug_enabled = true;
}

// Does not look at the switch; print_debug tests it before building the line.
void write_debug_line(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void write_error_line(const std::string& line) {
  std::fputs("错误: ", stderr);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

void set_debug_print_enabled(bool enabled) { debug_enabled = enabled; }
bool debug_print_enabled() { return debug_enabled; }

}  // namespace engine
