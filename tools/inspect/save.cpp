#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/user_files.h"
#include "game/state/save_game_constants.h"
#include "game/state/save_game_utils.h"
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

// Read with the game's own limits and checks, so a file the game refuses is refused here
// too, with the reason the game gives. The kind of file comes from its name, as in the game.
int run_save(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::fputs("usage: inspect save <file>\n", stderr);
    return 2;
  }
  const std::filesystem::path path = locate(arguments[0]);
  const engine::FileBytesResult read = engine::read_file_bytes(path);
  if (!read.ok()) {
    std::fprintf(stderr, "inspect: not a save: %s\n", read.error.c_str());
    return 1;
  }
  const std::string name = path.filename().string();
  const std::string refusal =
      sandtable::SaveGameUtils::refusal_of_bytes(read.bytes, name, sandtable::SaveGameUtils::kind_of_file_name(name));
  if (!refusal.empty()) {
    std::fprintf(stderr, "inspect: refused as the game refuses it: %s\n", refusal.c_str());
    return 1;
  }
  std::printf("%s\n", variant_json::dump(engine::codec::decode(read.bytes).value).c_str());
  return 0;
}

}  // namespace inspect
