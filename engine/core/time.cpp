/*
 * Reads the wall clock for timestamps and a steady clock for elapsed time.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace engine::Time {

namespace {
// Steady, so a change of the system time cannot make ticks jump or run backwards.
const auto process_start = std::chrono::steady_clock::now();
}

int64_t get_unix_time_msec() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t get_ticks_msec() { return static_cast<int64_t>(get_ticks_usec() / 1000); }

uint64_t get_ticks_usec() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now() - process_start).count());
}

std::string get_datetime_string() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The text takes 19 characters and a terminator, so it fits.
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  return buffer;
}

}  // namespace engine::Time
