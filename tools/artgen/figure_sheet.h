#pragma once

#include <filesystem>

namespace artgen {

// Every soldier kind of the registry drawn as the game stacks it: the written layer sheets of
// its look and equipment, tinted, frame 0 of idle, with the kind's uid under it. For review.
// False, writing nothing, when a layer is not drawn under `root` (they are named on standard error).
bool write_figure_sheet(const std::filesystem::path& root, const std::filesystem::path& sheet_file);

}  // namespace artgen
