#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/variant.h"

namespace sandtable {

// The members of the campaign state that the campaign file keeps. The campaign state hands
// them over once it exists (SaveGameUtils::set_campaign_file_state) and takes them back when
// it goes (unset_campaign_file_state).
struct CampaignFileState {
  int64_t* level_max = nullptr;
  engine::Array* cm_hero_list = nullptr;
  engine::Dictionary* cm_level_data = nullptr;
  // Enters every record of cm_hero_list into the hero dictionary.
  std::function<void()> cm_hero_list_add_to_memory;
};

}  // namespace sandtable
