#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using Environment = std::map<std::string, std::string>;

// The output and exit status of a command run to its end.
struct CommandResult {
  int exit_code = -1;
  std::string output;
};

// Runs `argv` with the variables of `environment` added, standard output captured.
CommandResult run_command(const std::vector<std::string>& argv, const Environment& environment = {});

// A program running in the background, its output going to a log file; ended by its pid.
class Process {
 public:
  // The file descriptor `keep_fd`, when not negative, stays open in the child.
  Process(const std::vector<std::string>& argv, const Environment& environment, const std::filesystem::path& log,
          int keep_fd = -1);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  bool is_running();
  // The exit code once it has ended (a signal gives 128 + its number), else nothing.
  std::optional<int> exit_code();
  // Waits up to `timeout` for the end; the exit code if it came.
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
  // SIGTERM, then SIGKILL after 15 s; returns once the program is gone.
  void stop();

 private:
  pid_t pid_ = -1;
  std::optional<int> exit_code_;
};

}  // namespace e2e
