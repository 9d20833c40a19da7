#include "engine/core/user_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp-";
constexpr uintmax_t kMaxReadSize = 256u * 1024u * 1024u;

void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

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

}  // namespace

UserFolder::UserFolder(std::string folder) : folder_(std::move(folder)) {}

fs::path UserFolder::data_directory() {
  if (const char* dir = std::getenv("SANDTABLE_DATA_DIR"); dir && *dir) return fs::path(dir);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "sandtable";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "sandtable";
}

bool UserFolder::is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

fs::path UserFolder::path() const { return data_directory() / folder_; }

bool UserFolder::write_bytes_atomically(const fs::path& target, const Bytes& bytes, std::string* error) {
  std::string temp = (target.parent_path() / (target.filename().string() + std::string(kTempMarker) + "XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    set_error(error, "cannot create a temporary file beside " + target.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = write_all(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  const int saved_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    set_error(error, "cannot write " + target.string() + ": " + std::strerror(written && closed ? errno : saved_errno));
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

bool UserFolder::write_value(std::string_view name, const Variant& value, std::string* error) const {
  if (!is_plain_file_name(name)) {
    set_error(error, "not a plain file name: " + std::string(name));
    return false;
  }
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
  FileReadResult result;
  if (!is_plain_file_name(name)) {
    result.error = "not a plain file name: " + std::string(name);
    return result;
  }
  const fs::path file = path() / std::string(name);
  std::error_code ec;
  const uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    result.error = "cannot read " + file.string() + ": " + ec.message();
    return result;
  }
  if (size > kMaxReadSize) {
    result.error = "file too large: " + file.string();
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    result.error = "cannot read " + file.string();
    return result;
  }
  DecodeResult decoded = codec::decode(bytes);
  if (!decoded.ok()) {
    result.error = file.string() + ": " + decoded.error;
    return result;
  }
  result.value = std::move(decoded.value);
  return result;
}

bool UserFolder::exists(std::string_view name) const {
  std::error_code ec;
  return is_plain_file_name(name) && fs::is_regular_file(path() / std::string(name), ec);
}

bool UserFolder::remove(std::string_view name) const {
  std::error_code ec;
  return is_plain_file_name(name) && fs::remove(path() / std::string(name), ec);
}

std::vector<std::string> UserFolder::list() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (name.find(kTempMarker) == std::string::npos) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
