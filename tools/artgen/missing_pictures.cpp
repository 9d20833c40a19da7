/*
 * Prints the noted paths in sorted order, without duplicates, and cuts the list short after a
 * fixed number.
 */
#include "tools/artgen/missing_pictures.h"

#include <iostream>

namespace artgen {

namespace {
constexpr size_t kNamed = 8;
}

bool MissingPictures::report(const std::filesystem::path& root) const {
  if (paths_.empty()) return true;
  std::cerr << "artgen: " << paths_.size() << " pictures are not drawn under " << root.string()
            << " (run artgen with this --root first):\n";
  size_t named = 0;
  for (const std::string& path : paths_) {
    // With 10 paths, eight are named and the ninth pass prints "and 2 more"; with exactly 8 this
    // line never comes.
    if (named++ == kNamed) {
      std::cerr << "  and " << paths_.size() - kNamed << " more\n";
      break;
    }
    std::cerr << "  " << path << "\n";
  }
  return false;
}

}  // namespace artgen
