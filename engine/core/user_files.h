#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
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

struct FileBytesResult {
  Bytes bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// The whole of a regular file no larger than a stored value may be. A pipe, a folder, a
// socket, a device or a read error is an error that names it, never an exception or a wait.
FileBytesResult read_file_bytes(const std::filesystem::path& file);
// read_file_bytes, then codec::decode.
FileReadResult read_value_file(const std::filesystem::path& file);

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
  // Written to a temporary file beside the target, flushed and renamed over it, and the
  // folder flushed, so a failure leaves the old file as it was. The folder is created first.
  bool write_value(std::string_view name, const Variant& value, std::string* error = nullptr) const;
  FileReadResult read_value(std::string_view name) const;
  FileBytesResult read_bytes(std::string_view name) const;
  // Whether anything (a file, a folder, a pipe, a link) stands at the name.
  bool exists(std::string_view name) const;
  // Renames the file to "<name>.<tag>" beside it (a number follows when that is taken, and no
  // file is ever replaced); the new name, or nothing when it could not be moved.
  std::optional<std::string> set_aside(std::string_view name, std::string_view tag) const;
  bool remove(std::string_view name) const;
  // Plain file names in the folder, sorted by name; temporary files are left out.
  std::vector<std::string> list() const;
  // Far longer than any write takes, flush included.
  static constexpr std::chrono::minutes kTemporaryFileLifetime{10};
  // Deletes what writes killed part-way left: "<name>.tmp-XXXXXX" files last written longer
  // than kTemporaryFileLifetime ago; a younger one may be another run's write in progress.
  // Returns how many.
  int remove_stale_temporary_files() const;

  static bool write_bytes_atomically(const std::filesystem::path& target, const Bytes& bytes,
                                     std::string* error);

 private:
  std::string folder_;
};

}  // namespace engine
