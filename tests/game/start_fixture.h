#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "private_data_dir.h"
#include "engine/core/user_files.h"
#include "game/state/global_player_data.h"
#include "game/state/save_game_utils.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "menu_fixture.h"

namespace sandtable::test_support {

// The menu screen over a private data folder, with saves written at chosen times.
class StartScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    data_dir_ = std::filesystem::temp_directory_path() /
                ("sandtable_start_test_" + std::to_string(::getpid()) + "_" + std::to_string(next_dir_++));
    std::filesystem::remove_all(data_dir_);
    ::setenv("SANDTABLE_DATA_DIR", data_dir_.c_str(), 1);
  }
  void TearDown() override {
    use_process_data_dir();
    std::filesystem::remove_all(data_dir_);
    MenuTest::TearDown();
  }

  std::filesystem::path save_path(const std::string& name) const { return data_dir_ / "save" / name; }

  // The present game saved as `name`, its save time then set to `save_time`.
  void write_save(const std::string& name, const std::string& save_time) const {
    ASSERT_TRUE(SaveGameUtils::save_game(name));
    engine::Dictionary save = SaveGameUtils::load_data_from_file(name).as_dictionary();
    save["save_info"] = engine::Dictionary{{"save_time", save_time}};
    ASSERT_TRUE(engine::UserFolder("save").write_value(name, save));
  }
  void write_raw(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(data_dir_ / "save");
    std::ofstream(save_path(name), std::ios::binary) << bytes;
  }
  // A folder where the file was: it can be neither written over nor removed.
  void block_file(const std::string& name) const {
    std::filesystem::remove(save_path(name));
    std::filesystem::create_directories(save_path(name) / "inside");
  }

  static std::vector<std::string> notices() {
    std::vector<std::string> texts;
    for (MessageItem* item : MessageListInterface::instance().get_items()) texts.push_back(item->get_content_text());
    return texts;
  }

  std::filesystem::path data_dir_;
  static inline int next_dir_ = 0;
};

}  // namespace sandtable::test_support
