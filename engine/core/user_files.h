#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/codec.h"

namespace engine {

struct FileReadResult {
  Variant value;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// One folder of the per-user data directory; each file in it holds one serialized value.
// Names from outside are taken only when they are plain file names inside the folder.
class UserFolder {
 public:
  // `folder` is relative to the data directory, such as "save".
  explicit UserFolder(std::string folder);

  // SANDTABLE_DATA_DIR, else $XDG_DATA_HOME/sandtable, else ~/.local/share/sandtable.
  static std::filesystem::path data_directory();
  static bool is_plain_file_name(std::string_view name);

  std::filesystem::path path() const;
  // Written to a temporary file beside the target, flushed and renamed over it, so a
  // failure leaves the old file as it was. The folder is created first.
  bool write_value(std::string_view name, const Variant& value, std::string* error = nullptr) const;
  FileReadResult read_value(std::string_view name) const;
  bool exists(std::string_view name) const;
  bool remove(std::string_view name) const;
  // Plain file names in the folder, sorted by name; temporary files are left out.
  std::vector<std::string> list() const;

  static bool write_bytes_atomically(const std::filesystem::path& target, const Bytes& bytes,
                                     std::string* error);

 private:
  std::string folder_;
};

}  // namespace engine
