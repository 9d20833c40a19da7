/*
 * Checks that a user folder writes, reads, lists, removes and sets aside files without losing what
 * is already there. The fixture points SANDTABLE_DATA_DIR at a folder of its own, and each test
 * opens the folder "save" below it. Some tests then use the file system directly, to plant odd
 * entries or to see what is really on disk. Failures are expected as results with a reason, not as
 * exceptions.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/user_files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UserFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs and tests apart. The folder is cleared but not
    // created, so that the first write has to make it.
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
  // The uid texts alone come to 22,890 characters, far more than the 4096 bytes that the failing
  // write is allowed.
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
  // Every operation is tried with each name, since each has to refuse it for itself.
  for (const char* name : {"../escape", "a/b", "..", ".", "", "/etc/passwd", "x\\y"}) {
    EXPECT_FALSE(UserFolder::is_plain_file_name(name)) << name;
    EXPECT_FALSE(save.write_value(name, 1)) << name;
    EXPECT_FALSE(save.read_value(name).ok()) << name;
    EXPECT_FALSE(save.remove(name)) << name;
  }
  // From inside "save", the name "../escape" would have landed here.
  EXPECT_FALSE(fs::exists(dir_ / "escape"));
  EXPECT_TRUE(UserFolder::is_plain_file_name("cm_data"));
}

TEST_F(UserFilesTest, CorruptFileIsReportedAndLeftAlone) {
  UserFolder save("save");
  fs::create_directories(dir_ / "save");
  { std::ofstream(dir_ / "save" / "cm_data", std::ios::binary) << "\xdd\xff\xff"; }
  // The block above has closed its stream, so the three bytes are on disk before they are read.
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
  // By default this signal ends the process when a write passes the limit; ignored, the write
  // fails with an error instead.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Just the soft limit is lowered, as a lowered hard limit could not be raised again without
  // privileges.
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  // The result is kept and checked later, so that the limit and the handler are put back before
  // any check can fail.
  const bool written = save.write_value("savegame_1.sav", big_record(), &error);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(fs::file_size(dir_ / "save" / "savegame_1.sav"), old_size);
  EXPECT_EQ(save.read_value("savegame_1.sav").value.as_dictionary()["money"].as_int(), 1);
  // One entry is left, the old save: the failed write has cleared away whatever it had begun.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "save"), fs::directory_iterator()), 1);
}

// None of these may throw, hang or be read as a value; the reason says what stands there.
TEST_F(UserFilesTest, WhatIsNoReadableFileIsRefusedWithItsReason) {
  UserFolder save("save");
  fs::create_directories(dir_ / "save" / "a_folder");
  // Nobody writes to this pipe, so a plain blocking open for reading would wait forever.
  ASSERT_EQ(::mkfifo((dir_ / "save" / "a_pipe").c_str(), 0600), 0);
  // Reading this device never comes to an end, so it must be refused by its kind and not by its
  // size.
  fs::create_symlink("/dev/zero", dir_ / "save" / "a_device");
  fs::create_symlink("a_loop", dir_ / "save" / "a_loop");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = (dir_ / "save" / "a_socket").string();
  // The path has to fit a fixed array with room for a closing zero, which the zeroed address
  // supplies.
  ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
  std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  // Reading this process's memory at offset 0 fails with EIO, as a bad sector does.
  fs::create_symlink("/proc/self/mem", dir_ / "save" / "user_setting_data");
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"a_folder", "a folder"},
      {"a_pipe", "a pipe"},
      {"a_device", "a character device"},
      {"a_loop", "symbolic links"},
      {"a_socket", "a socket"},
      {"user_setting_data", "Input/output error"},
      {"missing", "No such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileReadResult read;
    EXPECT_NO_THROW(read = save.read_value(c.name));
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find(c.name), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    EXPECT_TRUE(read.value.is_nil());
    // The link to itself leads nowhere and yet counts as existing, so a name is taken as soon as
    // an entry bears it.
    EXPECT_EQ(save.exists(c.name), std::string_view(c.name) != "missing");
  }
  ::close(listener);
}

TEST_F(UserFilesTest, ASetAsideFileKeepsItsBytesAndNeverReplacesAnother) {
  UserFolder save("save");
  ASSERT_TRUE(save.write_value("cm_data", Dictionary{{"level_max", 1}}));
  const FileBytesResult first = save.read_bytes("cm_data");
  EXPECT_EQ(save.set_aside("cm_data", "refused-7"), std::optional<std::string>("cm_data.refused-7"));
  EXPECT_FALSE(save.exists("cm_data"));

  ASSERT_TRUE(save.write_value("cm_data", Dictionary{{"level_max", 2}}));
  // The first free name is used: "refused-7" is taken by now, so "-2" is added and the earlier
  // copy keeps its bytes, as the next check shows.
  EXPECT_EQ(save.set_aside("cm_data", "refused-7"), std::optional<std::string>("cm_data.refused-7-2"));
  EXPECT_EQ(save.read_bytes("cm_data.refused-7").bytes, first.bytes);
  EXPECT_EQ(save.read_value("cm_data.refused-7-2").value.as_dictionary()["level_max"].as_int(), 2);
  EXPECT_EQ(save.set_aside("missing", "refused-7"), std::nullopt);
  EXPECT_EQ(save.set_aside("../cm_data", "refused-7"), std::nullopt);
}

TEST_F(UserFilesTest, OpeningRemovesOnlyTheLeftoversOfKilledWrites) {
  UserFolder save("save");
  ASSERT_TRUE(save.write_value("savegame_1.sav", Dictionary{{"money", 1}}));
  // A leftover is a file name, then ".tmp-", then exactly six letters or digits.
  const char* leftovers[] = {"savegame_1.sav.tmp-a1B2c3", "cm_data.tmp-ZZZZZZ"};
  // These miss that pattern by one character, by seven, and by having no name in front. They are
  // aged like the leftovers, so it is their names that save them.
  const char* kept[] = {"notes.tmp-1", "savegame_2.sav.tmp-abcdefg", ".tmp-abcdef"};
  // Another run of the game may be writing this one right now.
  const char* in_flight = "savegame_3.sav.tmp-Qw3rty";
  // Eleven minutes: past any write, which lasts seconds at most.
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::minutes(11);
  for (const char* name : leftovers) std::ofstream(dir_ / "save" / name) << "partial";
  for (const char* name : kept) std::ofstream(dir_ / "save" / name) << "foreign";
  for (const char* name : leftovers) fs::last_write_time(dir_ / "save" / name, long_ago);
  for (const char* name : kept) fs::last_write_time(dir_ / "save" / name, long_ago);
  std::ofstream(dir_ / "save" / in_flight) << "half";
  // The name fits the pattern, so its age alone spares it: nine minutes is kept where eleven is
  // removed.
  fs::last_write_time(dir_ / "save" / in_flight, fs::file_time_type::clock::now() - std::chrono::minutes(9));
  fs::create_directories(dir_ / "save" / "folder.tmp-abcdef");

  EXPECT_EQ(save.remove_stale_temporary_files(), 2);
  for (const char* name : leftovers) EXPECT_FALSE(fs::exists(dir_ / "save" / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(dir_ / "save" / name)) << name;
  EXPECT_TRUE(fs::exists(dir_ / "save" / in_flight));
  EXPECT_TRUE(fs::exists(dir_ / "save" / "folder.tmp-abcdef"));
  EXPECT_EQ(save.read_value("savegame_1.sav").value.as_dictionary()["money"].as_int(), 1);
}
