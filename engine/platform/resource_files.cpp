/*
 * Finds resource files on disk below one root folder. The root is settled at each request: a
 * chosen folder, then the environment, then the executable's folder. find_file cleans the path,
 * puts the root before a relative one, and tries the exact name before the listed extensions.
 */
#include "engine/platform/resource_files.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine::Resources {

namespace fs = std::filesystem;

namespace {

// A static inside a function is made at first use, so the root can be set even while other globals
// are still being initialised.
std::optional<fs::path>& chosen_root() {
  static std::optional<fs::path> root;
  return root;
}

fs::path executable_folder() {
  char* base = SDL_GetBasePath();
  // SDL returns null when it can't tell the folder. Otherwise the string is the caller's to free,
  // which is done once the path has its own copy.
  if (!base) return fs::current_path();
  fs::path folder(base);
  SDL_free(base);
  return folder;
}

bool is_file(const fs::path& p) {
  // The error code overload doesn't throw on a file system error; such a path simply counts as no
  // file.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

void set_root(fs::path root) { chosen_root() = std::move(root); }

fs::path get_root() {
  if (chosen_root()) return *chosen_root();
  // An empty variable counts as unset. It is read at each call, while the executable's folder
  // below is looked up once.
  if (const char* dir = std::getenv("SANDTABLE_RESOURCE_DIR"); dir && *dir) return fs::path(dir);
  static const fs::path beside_executable = executable_folder();
  return beside_executable;
}

void use_parent_resources_if_missing() {
  const fs::path root = get_root();
  // Purely textual: "/a/build/tools" gives "/a/build/". The parent is then stored as a chosen
  // root, so it also outranks the environment variable from here on.
  const fs::path parent = (root / "..").lexically_normal();
  std::error_code ec;
  if (!fs::exists(root / "resource", ec) && fs::exists(parent / "resource", ec)) set_root(parent);
}

std::string normalize_path(std::string_view path) {
  constexpr std::string_view kScheme = "res://";
  if (path.starts_with(kScheme)) path.remove_prefix(kScheme.size());
  while (!path.empty() && (path.back() == '.' || path.back() == ' ')) path.remove_suffix(1);
  return std::string(path);
}

fs::path find_file(std::string_view path, std::initializer_list<std::string_view> extensions) {
  const std::string clean = normalize_path(path);
  if (clean.empty()) return {};
  fs::path wanted(clean);
  if (wanted.is_relative()) wanted = get_root() / wanted;
  if (is_file(wanted)) return wanted;
  fs::path stem = wanted;
  for (std::string_view ext : extensions) {
    // Only a listed extension is taken off. With ".png" and ".wav", "ship.wav" is tried as
    // "ship.png" first, while "ship.v2" keeps its ending and becomes "ship.v2.png".
    if (stem.extension() == ext) {
      stem.replace_extension();
      break;
    }
  }
  for (std::string_view ext : extensions) {
    fs::path candidate = stem;
    // Appends to the name itself; `/` would look inside a folder, and replace_extension would cut
    // the ".v2" of "ship.v2".
    candidate += ext;
    if (is_file(candidate)) return candidate;
  }
  return {};
}

}  // namespace engine::Resources
