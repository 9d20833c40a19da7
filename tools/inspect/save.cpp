#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/user_files.h"
#include "game/state/save_game_constants.h"
#include "tools/inspect/json_writer.h"
#include "tools/inspect/subcommands.h"

namespace inspect {

namespace {

// A path as given; a bare name that is no file here is looked up in the game's save folder.
std::filesystem::path locate(const std::string& argument) {
  std::error_code error;
  if (std::filesystem::is_regular_file(argument, error) || !engine::UserFolder::is_plain_file_name(argument)) {
    return argument;
  }
  return engine::UserFolder(std::string(sandtable::SaveGameConstants::SAVE_DIR)).path() / argument;
}

}  // namespace

int run_save(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::fputs("usage: inspect save <file>\n", stderr);
    return 2;
  }
  const std::filesystem::path file = locate(arguments[0]);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "inspect: cannot open %s\n", file.string().c_str());
    return 1;
  }
  const engine::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const engine::DecodeResult decoded = engine::codec::decode(bytes);
  if (!decoded.ok()) {
    std::fprintf(stderr, "inspect: %s is not a save: %s\n", file.string().c_str(), decoded.error.c_str());
    return 1;
  }
  std::printf("%s\n", to_json(decoded.value).c_str());
  return 0;
}

}  // namespace inspect
