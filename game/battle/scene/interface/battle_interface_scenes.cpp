#include "game/battle/scene/interface/battle_interface_scenes.h"

#include "game/battle/scene/interface/battle_end_count_statistics_interface.h"
#include "game/battle/scene/interface/organize_item.h"
#include "game/ui/ui_scenes.h"

namespace sandtable {

void register_battle_interface_scenes() {
  static const bool registered = [] {
    // The hexagon buttons' tip and the shared widgets the panels are made of.
    register_ui_scenes();
    register_widget<OrganizeItem>(OrganizeItem::SCENE_PATH);
    register_widget<BattleEndCountStatisticsInterface>(BattleEndCountStatisticsInterface::SCENE_PATH);
    register_widget<StatisticsSoldierInterface>(StatisticsSoldierInterface::SCENE_PATH);
    return true;
  }();
  (void)registered;
}

}  // namespace sandtable
