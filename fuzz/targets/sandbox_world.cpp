// A sandbox save from arbitrary bytes and, when it loads, the world map it opens on, run for
// some frames headless: teams, locations and the player's team built from what the file held
// never crash, hang or blow up memory.
#include <cstddef>
#include <cstdint>

#include "engine/scene/scene_tree.h"
#include "fuzz/support/game_fixture.h"
#include "game/start/first_menu.h"
#include "game/state/save_game_utils.h"

namespace {
constexpr int kFrames = 30;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_scenes();
  fuzz_support::reset_game_state();
  if (!sandtable::SaveGameUtils::load_game_from_bytes(engine::Bytes(data, data + size))) return 0;
  engine::SceneTree tree;
  if (!sandtable::enter_main_world()) return 0;
  for (int frame = 0; frame < kFrames; ++frame) tree.advance_frame(1.0 / 60.0);
  return 0;
}
