#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A data folder of the run's own, so a bench never writes into the player's; gone at the end.
class BenchDataFolder {
 public:
  explicit BenchDataFolder(const std::string& bench_name)
      : dir_(std::filesystem::temp_directory_path() / ("sandtable_" + bench_name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ::setenv("SANDTABLE_DATA_DIR", dir_.c_str(), 1);
  }
  ~BenchDataFolder() { std::filesystem::remove_all(dir_); }
  BenchDataFolder(const BenchDataFolder&) = delete;
  BenchDataFolder& operator=(const BenchDataFolder&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};
