#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include "engine/core/user_files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UserFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sandtable_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    ::setenv("SANDTABLE_DATA_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("SANDTABLE_DATA_DIR");
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

Variant big_record() {
  Array rows;
  for (int i = 0; i < 2000; ++i) rows.append(Dictionary{{"uid", "soldier_" + std::to_string(i)}, {"hp", i}});
  return Dictionary{{"team_data", rows}};
}

}  // namespace

TEST_F(UserFilesTest, WritesCreateTheFolderAndReadBack) {
  UserFolder save("save");
  ASSERT_TRUE(save.write_value("savegame_1.sav", Dictionary{{"money", 5000}}));
  EXPECT_TRUE(fs::is_directory(dir_ / "save"));
  const FileReadResult r = save.read_value("savegame_1.sav");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.value.as_dictionary()["money"].as_int(), 5000);
  EXPECT_EQ(save.list(), std::vector<std::string>{"savegame_1.sav"});
  EXPECT_TRUE(save.remove("savegame_1.sav"));
  EXPECT_TRUE(save.list().empty());
  EXPECT_FALSE(save.read_value("savegame_1.sav").ok());
}

TEST_F(UserFilesTest, OnlyPlainNamesInsideTheFolder) {
  UserFolder save("save");
  for (const char* name : {"../escape", "a/b", "..", ".", "", "/etc/passwd", "x\\y"}) {
    EXPECT_FALSE(UserFolder::is_plain_file_name(name)) << name;
    EXPECT_FALSE(save.write_value(name, 1)) << name;
    EXPECT_FALSE(save.read_value(name).ok()) << name;
    EXPECT_FALSE(save.remove(name)) << name;
  }
  EXPECT_FALSE(fs::exists(dir_ / "escape"));
  EXPECT_TRUE(UserFolder::is_plain_file_name("cm_data"));
}

TEST_F(UserFilesTest, CorruptFileIsReportedAndLeftAlone) {
  UserFolder save("save");
  fs::create_directories(dir_ / "save");
  { std::ofstream(dir_ / "save" / "cm_data", std::ios::binary) << "\xdd\xff\xff"; }
  const FileReadResult r = save.read_value("cm_data");
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(fs::file_size(dir_ / "save" / "cm_data"), 3u);
}

TEST_F(UserFilesTest, FailedWriteLeavesTheOldFileIntact) {
  UserFolder save("save");
  ASSERT_TRUE(save.write_value("savegame_1.sav", Dictionary{{"money", 1}}));
  const auto old_size = fs::file_size(dir_ / "save" / "savegame_1.sav");

  // A file-size limit makes the write fail midway, as a full disk would.
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  const bool written = save.write_value("savegame_1.sav", big_record(), &error);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(fs::file_size(dir_ / "save" / "savegame_1.sav"), old_size);
  EXPECT_EQ(save.read_value("savegame_1.sav").value.as_dictionary()["money"].as_int(), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "save"), fs::directory_iterator()), 1);
}
