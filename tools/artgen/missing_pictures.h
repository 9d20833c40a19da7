#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace artgen {

// The pictures a review sheet wanted and did not find under the root: a sheet with holes in
// it would pass for a look at the set, so the sheets name them and fail.
class MissingPictures {
 public:
  void note(const std::string& path) { paths_.insert(path); }
  bool any() const { return !paths_.empty(); }
  // Names the first few on standard error; true when nothing was missing.
  bool report(const std::filesystem::path& root) const;

 private:
  std::set<std::string> paths_;
};

}  // namespace artgen
