// The control-group loader on arbitrary bytes, from the state of program start: it refuses or loads, never crashes.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/game_fixture.h"
#include "game/state/save_game_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_game();
  fuzz_support::reset_game_state();
  sandtable::SaveGameUtils::load_control_group_from_bytes(engine::Bytes(data, data + size));
  return 0;
}
