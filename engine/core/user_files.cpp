/*
 * Stores encoded values as files in a per-user folder and reads them back, reporting failures
 * through results and error strings. A write checks the name, encodes the value, creates the
 * folder, then goes through a temporary file that is renamed over the target. A read checks the
 * name, loads the bytes under a size limit and decodes them. Writing, listing and clean-up share
 * one pattern for temporary names, so a change to it must suit them all.
 */
#include "engine/core/user_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp-";
// mkstemp requires these six characters at the end of the path and replaces them in place.
constexpr std::string_view kTempTemplate = "XXXXXX";

// Callers may pass null when they do not want the reason.
void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// A single write may take fewer bytes than asked, so the pointer and the size advance by what was
// taken until nothing is left. A call interrupted by a signal is repeated.
bool write_all(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// "<plain name>.tmp-" and the six characters mkstemp chose.
bool is_own_temporary_file(std::string_view name) {
  // Searched from the end, since the plain name may hold the marker too. In "save.tmp-Ab12Cd" the
  // marker is at 4 and the suffix has six characters, so it matches; ".tmp-Ab12Cd" has no name
  // before the marker and does not.
  const size_t marker = name.rfind(kTempMarker);
  if (marker == std::string_view::npos || marker == 0) return false;
  const std::string_view suffix = name.substr(marker + kTempMarker.size());
  return suffix.size() == kTempTemplate.size() &&
         std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A rename is only lasting once the folder that holds the new name is flushed.
bool sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot flush a folder at all; their renames are as safe as they get.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

// What stands at a path when it is no regular file, in the words of a reason.
const char* kind_of_entry(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder, not a file";
  if (S_ISFIFO(mode)) return "a pipe (FIFO), not a file";
  if (S_ISSOCK(mode)) return "a socket, not a file";
  if (S_ISCHR(mode)) return "a character device, not a file";
  if (S_ISBLK(mode)) return "a block device, not a file";
  return "not a regular file";
}

// Closes the descriptor on each way out of the reader. Copying is deleted because two owners would
// close the same number twice, perhaps after it had been reused for another file.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileBytesResult read_file_bytes(const fs::path& file) {
  FileBytesResult result;
  const auto fail = [&result, &file](const std::string& why) {
    // Bytes read before the failure are dropped, so an error never comes with partial content.
    result.bytes.clear();
    result.error = "cannot read " + file.string() + ": " + why;
    return result;
  };
  // Non-blocking, so that opening a pipe never waits for a writer.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    // A socket cannot be opened at all: say what it is rather than why the open failed.
    const int open_errno = errno;
    struct stat entry {};
    if (::stat(file.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) return fail(kind_of_entry(entry.st_mode));
    // The stat above may have overwritten errno, so the reason comes from the saved value.
    return fail(std::strerror(open_errno));
  }
  // Asks about the open descriptor rather than the path, so the answer holds for the file being
  // read even if the name is replaced meanwhile.
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(kind_of_entry(info.st_mode));
  // The size a file claims may be wrong (those of /proc claim 0), so the limit is kept while reading.
  if (static_cast<uintmax_t>(info.st_size) > codec::kMaxInputSize) return fail("larger than a stored value may be");
  // The extra byte leaves room for the read that finds the end. A 100-byte file gets a buffer of
  // 101: one read can fill 100, and the next returns 0 without the buffer growing.
  result.bytes.resize(static_cast<size_t>(info.st_size) + 1);
  size_t filled = 0;
  while (true) {
    // A full buffer means the file holds at least what was claimed, so it doubles: a claim of 0
    // starts at 1 byte, then 2, 4, 8. Growth stops one byte past the limit, and filling that byte
    // proves the file too large.
    if (filled == result.bytes.size()) {
      if (filled > codec::kMaxInputSize) return fail("larger than a stored value may be");
      result.bytes.resize(std::min(filled * 2, codec::kMaxInputSize + 1));
    }
    const ssize_t n = ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::strerror(errno));
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  result.bytes.resize(filled);
  return result;
}

namespace {

FileReadResult decode_file(FileBytesResult read, const fs::path& file) {
  FileReadResult result;
  // A failed read passes through with its own message, so a refused name or a missing file is
  // never reported as a decoding error.
  if (!read.ok()) {
    result.error = std::move(read.error);
    return result;
  }
  DecodeResult decoded = codec::decode(read.bytes);
  if (!decoded.ok()) {
    result.error = file.string() + ": " + decoded.error;
    return result;
  }
  result.value = std::move(decoded.value);
  return result;
}

}  // namespace

FileReadResult read_value_file(const fs::path& file) { return decode_file(read_file_bytes(file), file); }

UserFolder::UserFolder(std::string folder) : folder_(std::move(folder)) {}

// The environment is read at each call, so a changed variable takes effect at once. A variable set
// to an empty string counts as unset. Without HOME the path becomes relative to the working
// directory.
fs::path UserFolder::data_directory() {
  if (const char* dir = std::getenv("SANDTABLE_DATA_DIR"); dir && *dir) return fs::path(dir);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "sandtable";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "sandtable";
}

// Refuses whatever could lead out of the folder: "a/b" and ".." fail, while "..a" is an ordinary
// name. A zero character is refused because system calls would end the name there.
bool UserFolder::is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

fs::path UserFolder::path() const { return data_directory() / folder_; }

bool UserFolder::write_bytes_atomically(const fs::path& target, const Bytes& bytes, std::string* error) {
  // Made in the target's own folder because rename cannot cross file systems.
  std::string temp = (target.parent_path() / (target.filename().string() + std::string(kTempMarker) + std::string(kTempTemplate))).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    set_error(error, "cannot create a temporary file beside " + target.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = write_all(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // Kept before close, which may overwrite errno.
  const int saved_errno = errno;
  const bool closed = ::close(fd) == 0;
  // The order matters: the rename is tried only after the bytes are flushed and the descriptor
  // closed. Renaming earlier could put a name whose content is incomplete after a crash in place
  // of the old file.
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    set_error(error, "cannot write " + target.string() + ": " + std::strerror(written && closed ? errno : saved_errno));
    ::unlink(temp.c_str());
    return false;
  }
  // The new content already stands at the target here, so this false means doubtful durability,
  // not an unchanged file.
  if (!sync_folder(target.parent_path())) {
    set_error(error, "written, but a power loss may lose " + target.string() + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

bool UserFolder::write_value(std::string_view name, const Variant& value, std::string* error) const {
  if (!is_plain_file_name(name)) {
    set_error(error, "not a plain file name: " + std::string(name));
    return false;
  }
  // Encoded before the disk is touched: a value that cannot be encoded creates neither folder nor
  // file.
  EncodeResult encoded = codec::encode(value);
  if (!encoded.ok()) {
    set_error(error, encoded.error);
    return false;
  }
  std::error_code ec;
  fs::create_directories(path(), ec);
  if (ec) {
    set_error(error, "cannot create " + path().string() + ": " + ec.message());
    return false;
  }
  return write_bytes_atomically(path() / std::string(name), encoded.bytes, error);
}

FileReadResult UserFolder::read_value(std::string_view name) const {
  // A refused name arrives here as a failed read, and decode_file returns that error without using
  // the path.
  return decode_file(read_bytes(name), path() / std::string(name));
}

FileBytesResult UserFolder::read_bytes(std::string_view name) const {
  if (!is_plain_file_name(name)) {
    FileBytesResult refused;
    refused.error = "not a plain file name: " + std::string(name);
    return refused;
  }
  return read_file_bytes(path() / std::string(name));
}

bool UserFolder::exists(std::string_view name) const {
  std::error_code ec;
  // The link itself is examined, so one whose target is gone still counts as existing.
  return is_plain_file_name(name) && fs::exists(fs::symlink_status(path() / std::string(name), ec));
}

std::optional<std::string> UserFolder::set_aside(std::string_view name, std::string_view tag) const {
  if (!is_plain_file_name(name)) return std::nullopt;
  const fs::path from = path() / std::string(name);
  // The first free name of "<name>.<tag>", "<name>.<tag>-2", ...; a file set aside is never replaced.
  for (int attempt = 1; attempt < 1000; ++attempt) {
    std::string aside = std::string(name) + "." + std::string(tag);
    if (attempt > 1) aside += "-" + std::to_string(attempt);
    // Checked again because the tag may hold a separator or push the name past 255 characters.
    if (!is_plain_file_name(aside)) return std::nullopt;
    const fs::path to = path() / aside;
    int moved = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // File systems that cannot promise no replacement: the name is looked at first.
    if (moved != 0 && errno == EINVAL) {
      std::error_code ec;
      // errno is set by hand so that the test below treats the name as taken and tries the next
      // number.
      moved = fs::exists(fs::symlink_status(to, ec)) ? (errno = EEXIST, -1) : ::rename(from.c_str(), to.c_str());
    }
    if (moved == 0) {
      // Moved either way; a folder that cannot be flushed is as safe as it gets.
      sync_folder(path());
      return aside;
    }
    // Only a taken name is worth another try; a missing source, for instance, would fail the same
    // way each time.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool UserFolder::remove(std::string_view name) const {
  std::error_code ec;
  // False covers a refused name, a missing file and a failed removal alike.
  return is_plain_file_name(name) && fs::remove(path() / std::string(name), ec);
}

std::vector<std::string> UserFolder::list() const {
  std::vector<std::string> names;
  std::error_code ec;
  // Errors go to ec instead of being thrown: a folder that does not exist yet gives an empty list,
  // and a failure part-way ends the walk with the names found so far.
  for (fs::directory_iterator it(path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (name.find(kTempMarker) == std::string::npos) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

int UserFolder::remove_stale_temporary_files() const {
  int removed = 0;
  std::error_code ec;
  // Taken from the file clock so that it compares directly with last_write_time.
  const fs::file_time_type written_before = fs::file_time_type::clock::now() - kTemporaryFileLifetime;
  for (fs::directory_iterator it(path(), ec), end; !ec && it != end; it.increment(ec)) {
    // Separate from ec, so trouble with one file skips that file and the walk goes on.
    std::error_code entry_error;
    if (!it->is_regular_file(entry_error) || !is_own_temporary_file(it->path().filename().string())) continue;
    // A younger one may be another run's write in progress.
    const fs::file_time_type written = it->last_write_time(entry_error);
    if (entry_error || written > written_before) continue;
    // Counts only files this call deleted; one that another run removed first adds 0.
    removed += fs::remove(it->path(), entry_error) ? 1 : 0;
  }
  return removed;
}

}  // namespace engine
