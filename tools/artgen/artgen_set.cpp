#include "tools/artgen/generators.h"
#include "tools/artgen/job_registry.h"

namespace artgen {

// In order of value: a run that is stopped early has drawn the figures first.
JobRegistry build_registry() {
  JobRegistry jobs;
  add_unit_sheets(jobs);
  add_item_icons(jobs);
  add_world_map(jobs);
  add_world_pieces(jobs);
  add_battle_pieces(jobs);
  add_interface_pieces(jobs);
  add_world_menu_pieces(jobs);
  add_battle_interface_pieces(jobs);
  add_sounds(jobs);
  return jobs;
}

}  // namespace artgen
