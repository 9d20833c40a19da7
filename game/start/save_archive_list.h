#pragma once

#include <string>

#include "engine/core/variant.h"

// The sandbox saves of the save folder as the save menu lists them.
namespace sandtable::SaveArchiveList {

// The row record of one save file's content, or null when the content is no whole sandbox
// save (the reason is printed).
engine::Variant row_record(const std::string& file_name, const engine::Variant& content);
// One row record per ".sav" file of the save folder, newest save time first; equal times by
// file name. Folders, other files and saves that are not whole are left out.
engine::Array read_records();

}  // namespace sandtable::SaveArchiveList
