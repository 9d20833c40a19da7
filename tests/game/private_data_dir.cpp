/*
 * Gives each test process its own data folder, named after the process id, which is emptied and
 * selected before the tests and removed after them.
 */
#include "private_data_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sandtable::test_support {

namespace {

const std::filesystem::path& process_data_dir() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sandtable_tests_" + std::to_string(::getpid()));
  return dir;
}

class PrivateDataDir : public ::testing::Environment {
 public:
  void SetUp() override {
    std::filesystem::remove_all(process_data_dir());
    std::filesystem::create_directories(process_data_dir());
    use_process_data_dir();
  }
  void TearDown() override { std::filesystem::remove_all(process_data_dir()); }
};

// Registered while globals are initialised, before the tests run. GoogleTest takes ownership of
// the object and deletes it itself.
[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new PrivateDataDir);

}  // namespace

void use_process_data_dir() { ::setenv("SANDTABLE_DATA_DIR", process_data_dir().c_str(), 1); }

}  // namespace sandtable::test_support
