#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/state/campaign_file_state.h"

// What the save layer's loaders need before they run, for the fuzz targets and the seed writer.
namespace fuzz_support {

// Start-up's catalogue steps and the hero roster; done on the first call only.
void prepare_game();
// prepare_game, and what building scenes from loaded data needs: a headless engine, the scene
// library and the animation properties; done on the first call only.
void prepare_scenes();
// The state of program start, seeded streams and no notices, so that one input cannot shape
// how the next one loads, and notices do not pile up over a long run.
void reset_game_state();

// The campaign state's members, as the campaign screens hand them to the campaign file.
struct CampaignMembers {
  int64_t level_max = 0;
  engine::Array cm_hero_list;
  engine::Dictionary cm_level_data;

  // Points at these members; heroes read from a file enter the hero dictionary.
  sandtable::CampaignFileState file_state();
};

}  // namespace fuzz_support
