#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Polls `condition` until it holds or the time is up; whether it held.
template <typename Condition>
bool wait_until(std::chrono::milliseconds timeout, Condition&& condition) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace e2e
