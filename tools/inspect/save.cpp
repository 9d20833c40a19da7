#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/user_files.h"
#include "game/state/save_game_constants.h"
#include "tools/inspect/subcommands.h"
#include "tools/json/variant_json.h"

namespace inspect {

namespace {

// A path as given; a bare name that names nothing here is looked up in the game's save folder.
std::filesystem::path locate(const std::string& argument) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(argument, error)) ||
      !engine::UserFolder::is_plain_file_name(argument)) {
    return argument;
  }
  return engine::UserFolder(std::string(sandtable::SaveGameConstants::SAVE_DIR)).path() / argument;
}

}  // namespace

// Read with the game's own limits, so a file the game refuses is refused here too.
int run_save(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::fputs("usage: inspect save <file>\n", stderr);
    return 2;
  }
  const engine::FileReadResult read = engine::read_value_file(locate(arguments[0]));
  if (!read.ok()) {
    std::fprintf(stderr, "inspect: not a save: %s\n", read.error.c_str());
    return 1;
  }
  std::printf("%s\n", variant_json::dump(read.value).c_str());
  return 0;
}

}  // namespace inspect
