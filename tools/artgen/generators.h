#pragma once

#include "tools/artgen/job_registry.h"

// Each generator adds the jobs of one part of the set.
namespace artgen {

void add_unit_sheets(JobRegistry& jobs);
void add_item_icons(JobRegistry& jobs);
void add_world_map(JobRegistry& jobs);
void add_world_pieces(JobRegistry& jobs);
void add_battle_pieces(JobRegistry& jobs);
void add_interface_pieces(JobRegistry& jobs);
void add_world_menu_pieces(JobRegistry& jobs);
void add_battle_interface_pieces(JobRegistry& jobs);
// The sounds: the sound set's library, when it is linked in.
void add_sounds(JobRegistry& jobs);

}  // namespace artgen
