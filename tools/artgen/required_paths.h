#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/artgen/job_registry.h"

namespace artgen {

struct RequiredPath {
  std::string path;
  AssetKind kind = AssetKind::PICTURE;
};

// Every picture and sound path the game can read, walked from the reading side: the
// catalogues through the game's own path rules, every scene of the scene library as built,
// the sound and picture constants, and the paths the coming screens are given.
std::vector<RequiredPath> required_paths();

// The required paths that no job writes (a file may stand in with another extension of its
// kind, as the game's loader allows).
std::vector<RequiredPath> unwritten_paths(const JobRegistry& registry, const std::vector<RequiredPath>& required);

// Prints the counts and every unwritten path; true when there is none.
bool report_unwritten_paths(const JobRegistry& registry, std::ostream& out);

}  // namespace artgen
