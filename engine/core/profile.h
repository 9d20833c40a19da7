#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Where a step's time goes, for benchmarks and tools: named totals of nanoseconds that scopes
// add to while profiling is on. Off (the default) a scope costs one test of a flag.
class ProfileCounter {
 public:
  // Counters live for the whole run: declare them static.
  explicit ProfileCounter(std::string_view name);
  ProfileCounter(const ProfileCounter&) = delete;
  ProfileCounter& operator=(const ProfileCounter&) = delete;

  std::string_view name() const { return name_; }
  int64_t nanoseconds() const { return nanoseconds_; }
  void add(int64_t nanoseconds) { nanoseconds_ += nanoseconds; }

  static bool enabled() { return enabled_; }
  static void set_enabled(bool enabled) { enabled_ = enabled; }
  // Nanoseconds of the counter of that name so far; 0 when none is declared.
  static int64_t total(std::string_view name);
  static void reset_all();

 private:
  static std::vector<ProfileCounter*>& all();
  static inline bool enabled_ = false;
  std::string_view name_;
  int64_t nanoseconds_ = 0;
};

class ProfileScope {
 public:
  explicit ProfileScope(ProfileCounter& counter) : counter_(ProfileCounter::enabled() ? &counter : nullptr) {
    if (counter_) start_ = std::chrono::steady_clock::now();
  }
  ~ProfileScope() {
    if (counter_) counter_->add(std::chrono::nanoseconds(std::chrono::steady_clock::now() - start_).count());
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  ProfileCounter* counter_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
