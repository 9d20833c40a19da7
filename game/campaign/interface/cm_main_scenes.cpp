/*
 * Registers the campaign main screen, its pages and its small widgets with the scene library by
 * handing each class to register_widget together with a key. CMLevelCard and WeaponTypePic go in
 * under their SCENE_PATH, the others under their class name, so a lookup has to use the matching
 * kind of key.
 */
#include "game/campaign/interface/cm_main_scenes.h"

#include "game/campaign/interface/cm_create_hero_interface.h"
#include "game/campaign/interface/cm_goods_exchange_interface.h"
#include "game/campaign/interface/cm_level_card.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/campaign/interface/cm_team_menu.h"
#include "game/campaign/interface/cm_widgets.h"
#include "game/campaign/interface/level_info_interface.h"
#include "game/campaign/interface/trophy_show_interface.h"
#include "game/ui/ui_scenes.h"

namespace sandtable {

void register_cm_main_scenes() {
  // A function-local static is initialised on the first call only, so the lambda runs once and
  // later calls register nothing.
  static const bool registered = [] {
    register_widget<CMLevelCard>(CMLevelCard::SCENE_PATH);
    register_widget<WeaponTypePic>(WeaponTypePic::SCENE_PATH);
    // The screens the scene index names by class.
    register_widget<CMMainInterface>("CMMainInterface");
    register_widget<LevelInfoInterface>("LevelInfoInterface");
    register_widget<TrophyShowInterface>("TrophyShowInterface");
    register_widget<CMButton>("CMButton");
    register_widget<CMButton02>("CMButton02");
    register_widget<CMTeamMenu>("CMTeamMenu");
    register_widget<AddHeroButton>("AddHeroButton");
    register_widget<CMCreateHeroInterface>("CMCreateHeroInterface");
    register_widget<CMGoodsExchangeInterface>("CMGoodsExchangeInterface");
    return true;
  }();
  (void)registered;
}

}  // namespace sandtable
