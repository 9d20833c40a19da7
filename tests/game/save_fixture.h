/*
 * Gives each test that touches saved files an empty data folder of its own and a scene tree whose
 * message list takes the notices. SetUp points an environment variable at the folder and TearDown
 * undoes this before deleting it. The user settings are one shared instance, so they are reset on
 * both sides of a test. The file helpers work straight on the disk, beside the save layer, so a
 * test can plant bytes that the save layer would not write.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "private_data_dir.h"
#include "engine/core/codec.h"
#include "engine/scene/scene_tree.h"
#include "game/state/global_user_setting.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "unit_fixture.h"

namespace sandtable::test_support {

// The registries of start-up, a private data folder and a tree with the message list.
class SaveTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    GlobalUserSetting::instance().reset();
    // The process id separates test processes that run at once, the counter the tests within one:
    // the third fixture of process 812 gets "sandtable_save_test_812_2".
    data_dir_ = std::filesystem::temp_directory_path() /
                ("sandtable_save_test_" + std::to_string(::getpid()) + "_" + std::to_string(next_dir_++));
    // A folder left over from an earlier process with the same id would bring old files into the
    // test.
    std::filesystem::remove_all(data_dir_);
    std::filesystem::create_directories(data_dir_);
    set_data_dir(data_dir_);
    // As start-up does: the notices of the save layer show in this tree's message list.
    MessageListInterface::install(&tree_);
  }
  void TearDown() override {
    use_process_data_dir();
    std::filesystem::remove_all(data_dir_);
    GlobalUserSetting::instance().reset();
    UnitTest::TearDown();
  }

  // The 1 lets setenv replace a value that is already set.
  static void set_data_dir(const std::filesystem::path& dir) { ::setenv("SANDTABLE_DATA_DIR", dir.c_str(), 1); }

  std::filesystem::path save_path(const std::string& name) const { return data_dir_ / "save" / name; }

  void write_raw(const std::string& name, const engine::Bytes& bytes) const {
    std::filesystem::create_directories(data_dir_ / "save");
    std::ofstream out(save_path(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened gives empty bytes, so a missing and an empty file look alike
  // here.
  engine::Bytes read_raw(const std::string& name) const {
    std::ifstream in(save_path(name), std::ios::binary);
    return engine::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static engine::Bytes encoded(const engine::Variant& value) { return engine::codec::encode(value).bytes; }
  // The files that a refused `name` was moved to: "<name>.refused-<milliseconds>[-<n>]", sorted.
  std::vector<std::string> set_aside_files(const std::string& name) const {
    std::vector<std::string> names;
    // The iterator throws if the save folder does not exist, and it gives no fixed order, hence
    // the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(data_dir_ / "save")) {
      const std::string file = entry.path().filename().string();
      if (file.starts_with(name + ".refused-")) names.push_back(file);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The notices now shown, top first.
  static std::vector<std::string> notices() {
    std::vector<std::string> texts;
    for (MessageItem* item : MessageListInterface::instance().get_items()) texts.push_back(item->get_content_text());
    return texts;
  }
  // Walks the items in the same order as notices(), so index i means the same notice in both.
  static std::vector<bool> notice_kinds_warn() {
    std::vector<bool> kinds;
    for (MessageItem* item : MessageListInterface::instance().get_items()) kinds.push_back(item->is_warn());
    return kinds;
  }

  engine::SceneTree tree_;
  std::filesystem::path data_dir_;
  static inline int next_dir_ = 0;
};

}  // namespace sandtable::test_support
