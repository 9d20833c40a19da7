#pragma once

#include <cstdint>
#include <string>

namespace engine::Time {

// Wall clock, in milliseconds since the Unix epoch.
int64_t get_unix_time_msec();
// Monotonic milliseconds since the process started.
int64_t get_ticks_msec();
uint64_t get_ticks_usec();
// Local time as "YYYY-MM-DD HH:MM:SS".
std::string get_datetime_string();

}  // namespace engine::Time
