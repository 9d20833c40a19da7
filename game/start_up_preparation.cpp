/*
 * Brings the program to the state the first screen needs, in a fixed order: scene builders, then
 * the singletons in the tree, then the random streams, and last the data and settings. The weather
 * draw has to stay behind the seeding, or a fixed seed would not repeat it. Registration stands
 * apart from run(), so the scene library can be filled without a tree.
 */
#include "game/start_up_preparation.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/interface/battle_interface_scenes.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/campaign/battle_tool.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/cm_main_scenes.h"
#include "game/campaign/interface/cm_setup_scenes.h"
#include "game/menu/menu_scenes.h"
#include "game/start/start_scenes.h"
#include "game/state/campaign_calls.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data.h"
#include "game/state/global_sound.h"
#include "game/state/save_game_utils.h"
#include "game/ui/message_list_interface.h"
#include "game/ui/ui_scenes.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/world/world_scenes.h"

namespace sandtable::StartUpPreparation {

void register_scenes() {
  // Before the shared widgets, whose hexagon buttons instance the novice tip.
  register_menu_scenes();
  register_ui_scenes();
  register_world_scenes();
  register_battle_unit_scenes();
  register_cm_setup_scenes();
  register_cm_main_scenes();
  BattleTool::register_scene();
  register_battle_interface_scenes();
  BattleScene::register_scene();
  register_start_scenes();
}

void run(engine::SceneTree& tree, std::optional<uint64_t> seed) {
  register_scenes();
  MessageListInterface::install(&tree);
  GlobalSound::install(&tree);
  GlobalCMData::install(&tree);
  // Hands the campaign's functions over as callbacks. The save looks the singleton up only when
  // called, and by then it has been installed above.
  CampaignCalls::serve({&GlobalCMData::random_weather, [] { GlobalCMData::instance().save_async(); }});

  engine::print_debug("游戏启动, 预处理数据");
  // A fixed seed makes every draw of the run repeat, the weather and the enemy groups too.
  if (seed) {
    engine::global_random().set_seed(*seed);
  } else {
    engine::global_random().randomize();
  }
  // A stream of its own, randomized even when a seed is given, so cosmetic draws vary between runs
  // without shifting the logic draws.
  CommonUtils::cosmetic_random().randomize();
  CataloguePreparation::run();
  SaveGameUtils::load_user_setting();
  GlobalCMData::random_weather();
  // The roster gets the function that adds a hero's data along with the list.
  GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
  engine::print_debug("游戏启动, 预处理数据完成");
}

}  // namespace sandtable::StartUpPreparation
