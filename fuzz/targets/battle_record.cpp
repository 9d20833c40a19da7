// A developer battle record from arbitrary JSON text: refused with its reason, or set up in the
// battle scene and fought for a few seconds headless, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/scene_tree.h"
#include "fuzz/support/game_fixture.h"
#include "game/dev/dev_battle_record.h"
#include "game/dev/dev_battle_scene.h"
#include "tools/json/variant_json.h"

namespace {
constexpr int kSteps = 120;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_scenes();
  fuzz_support::reset_game_state();
  std::string error;
  const std::optional<engine::Variant> json =
      variant_json::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!json || !json->is_dictionary()) return 0;
  std::optional<sandtable::DevBattleRecord> record = sandtable::DevBattleRecord::parse(json->as_dictionary(), error);
  if (!record) return 0;
  engine::SceneTree tree;
  tree.get_root()->add_child(std::make_unique<sandtable::DevBattleScene>(std::move(*record)));
  for (int step = 0; step < kSteps && !tree.is_quit_requested(); ++step) tree.advance_frame(1.0 / 60.0);
  return 0;
}
