// The campaign file loader on arbitrary bytes, from the state of program start: it refuses or
// loads, never crashes.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/game_fixture.h"
#include "game/state/save_game_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_game();
  fuzz_support::reset_game_state();
  fuzz_support::CampaignMembers campaign;
  sandtable::SaveGameUtils::set_campaign_file_state(campaign.file_state());
  sandtable::SaveGameUtils::load_cm_data_from_bytes(engine::Bytes(data, data + size));
  sandtable::SaveGameUtils::set_campaign_file_state({});
  return 0;
}
