// The campaign file from arbitrary bytes, then what the player opens next: the campaign main
// screen and the level set-up, built and run for some frames headless. Refused or loaded, the
// screens never crash, hang or blow up memory on what the file held.
#include <cstddef>
#include <cstdint>

#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "fuzz/support/game_fixture.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/campaign_mode_init_interface.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/state/common_constants.h"
#include "game/state/global_common_data.h"
#include "game/state/save_game_utils.h"

namespace {

constexpr int kFrames = 20;

void run(engine::SceneTree& tree) {
  for (int frame = 0; frame < kFrames; ++frame) tree.advance_frame(1.0 / 60.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sandtable;
  fuzz_support::prepare_scenes();
  fuzz_support::reset_game_state();
  // The campaign state lives in the tree: a fresh tree, a fresh campaign.
  engine::SceneTree tree;
  GlobalCMData& campaign = GlobalCMData::instance();
  SaveGameUtils::load_cm_data_from_bytes(engine::Bytes(data, data + size));
  campaign.cm_hero_list_add_to_memory();
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  auto* layer = tree.get_root()->create_child<engine::CanvasLayer>();
  auto* main_screen = layer->create_child<CMMainInterface>();
  main_screen->show_menu();
  run(tree);
  auto* set_up = layer->create_child<CampaignModeInitInterface>();
  set_up->show_menu();
  set_up->update_level(campaign.get_current_level());
  run(tree);
  return 0;
}
