#pragma once

#include <filesystem>
#include <vector>

#include "tools/artgen/job_registry.h"

namespace artgen {

// Tiles the written pictures of the jobs, each scaled into a square with its name under it,
// into one PNG for review. False, writing nothing, when a picture is not drawn under `root`
// (they are named on standard error), when there is none to show, or the sheet is not written.
bool write_contact_sheet(const std::vector<const Job*>& jobs, const std::filesystem::path& root,
                         const std::filesystem::path& sheet_file);

}  // namespace artgen
