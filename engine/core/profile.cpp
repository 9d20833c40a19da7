/*
 * Keeps a registry that counters join when constructed, then sums or zeroes them by walking it.
 */
#include "engine/core/profile.h"

namespace engine {

ProfileCounter::ProfileCounter(std::string_view name) : name_(name) { all().push_back(this); }

// Function-local, so static counters in other files can register whatever the initialization
// order.
std::vector<ProfileCounter*>& ProfileCounter::all() {
  static std::vector<ProfileCounter*> counters;
  return counters;
}

int64_t ProfileCounter::total(std::string_view name) {
  int64_t sum = 0;
  for (const ProfileCounter* counter : all()) {
    // Counters may share a name; their times add up.
    if (counter->name_ == name) sum += counter->nanoseconds_;
  }
  return sum;
}

void ProfileCounter::reset_all() {
  for (ProfileCounter* counter : all()) counter->nanoseconds_ = 0;
}

}  // namespace engine
