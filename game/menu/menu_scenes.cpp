/*
 * Fills the scene library with the menu widgets, so that other code can create a screen or a card
 * from its key without building the class directly. Each entry ties one key to one widget class.
 * Some keys are constants held by a class, some are scene paths written out here, and some are
 * bare class names. It has to run before the first of these scenes is asked for.
 */
#include "game/menu/menu_scenes.h"

#include "game/menu/army_detail_box.h"
#include "game/menu/build_annex_item_interface.h"
#include "game/menu/build_hero_item_interface.h"
#include "game/menu/castle_menu.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/conscription_unit_interface.h"
#include "game/menu/character_attribute_interface.h"
#include "game/menu/character_menu.h"
#include "game/menu/character_part_options.h"
#include "game/menu/create_character_interface.h"
#include "game/menu/character_whole_module.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/goods_menu_charactar_interface.h"
#include "game/menu/goods_panels.h"
#include "game/menu/hero_select_list_interface.h"
#include "game/menu/hero_upgrade_interface.h"
#include "game/menu/location_detail_interface.h"
#include "game/menu/location_option_detail_build_annex_interface.h"
#include "game/menu/location_option_detail_interface.h"
#include "game/menu/shortcut_num_set_big_interface.h"
#include "game/menu/skill_learn_interface.h"
#include "game/menu/soldier_upgrade_interface.h"
#include "game/menu/tag_base.h"
#include "game/menu/team_info_box.h"
#include "game/menu/team_meet_dialog_menu.h"
#include "game/menu/team_meet_option.h"
#include "game/menu/team_menu.h"
#include "game/menu/team_menu_idle_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/ui/ui_scenes.h"

namespace sandtable {

void register_menu_scenes() {
  // The work sits in the initialiser of a static local, so it runs on the first call and later
  // calls pass straight over it. The language also makes a second thread wait until the first has
  // finished.
  static const bool registered = [] {
    TagBase::register_methods();
    register_widget<TagBase>(TagBase::SCENE_PATH);
    register_widget<CharacterWholeModule>("tscn/interface/CharacterWholeModule");
    // The key belongs to UnitPortrait but the widget made for it is TagAvatar, so the two names on
    // this line are meant to differ.
    register_widget<TagAvatar>(UnitPortrait::SCENE_PATH);
    register_widget<EquipmentItemModule>(EquipmentItemModule::SCENE_PATH);
    register_widget<EquipmentDetailInterface>("tscn/interface/EquipmentDetailInterface");
    register_widget<EquipmentOptionsInterface>("tscn/interface/EquipmentOptionsInterface");
    register_widget<CharacterAttributeInterface>("tscn/interface/CharacterAttributeInterface");
    register_widget<CharacterMenu>("tscn/interface/CharacterMenu");
    register_widget<GoodInterface>(GoodInterface::SCENE_PATH);
    register_widget<GoodRightInterface>(GoodRightInterface::SCENE_PATH);
    register_widget<EquipmentMoveTag>(EquipmentMoveTag::SCENE_PATH);
    // Keys written out as text must match, letter for letter, the text used to ask for the scene.
    // Renaming the class does not change them, and the compiler cannot notice a mismatch.
    register_widget<MyGoodsInterface>("tscn/interface/good/MyGoodsInterface");
    register_widget<OtherGoodsInterface>("tscn/interface/good/OtherGoodsInterface");
    register_widget<GoodsMenuCharactarInterface>("tscn/interface/good/GoodsMenuCharactarInterface");
    // Here and for several screens below, the key comes from a separate Screen name and not from
    // the widget class itself.
    register_widget<GoodsExchangeInterface>(GoodsExchangeScreen::SCENE_PATH);
    register_widget<TrophyExchangeInterface>(TrophyExchangeScreen::SCENE_PATH);
    register_widget<HeroSelectInterface>(HeroSelectInterface::SCENE_PATH);
    register_widget<HeroSelectListInterface>("tscn/interface/HeroSelectListInterface");
    register_widget<SoldierPartChooseBox>(SoldierPartChooseBox::SCENE_PATH);
    register_widget<CreateCharacterInterface02>("tscn/interface/CreateCharacterInterface02");
    register_widget<TeamMenuSoldierItem>(TeamMenuSoldierItem::SCENE_PATH);
    register_widget<SkillLearnItemBox>(SkillLearnItemBox::SCENE_PATH);
    register_widget<SoldierBox>(SoldierBox::SCENE_PATH);
    register_widget<TeamMeetOption>(TeamMeetOption::SCENE_PATH);
    // The team screens, which the scene index names by class.
    register_widget<TeamMenu>(TeamMenuScreen::SCENE_PATH);
    // These entries use the bare class name with no folder in front, so a path such as those above
    // would be a different key.
    register_widget<TeamMenuMyTeam>("TeamMenuMyTeam");
    register_widget<TeamMenuIdleInterface>("TeamMenuIdleInterface");
    register_widget<ShortcutNumSetBigInterface>("ShortcutNumSetBigInterface");
    register_widget<TeamInfoBox>("TeamInfoBox");
    register_widget<HeroUpgradeInterface>("HeroUpgradeInterface");
    register_widget<HeroPlusPointBox>("HeroPlusPointBox");
    register_widget<SkillLearnInterface>("SkillLearnInterface");
    register_widget<SoldierUpgradeInterface>("SoldierUpgradeInterface");
    register_widget<CharacterAndValuesInterface>("CharacterAndValuesInterface");
    register_widget<Avatar02>("Avatar02");
    // The castle menu's pages and their cards.
    register_widget<BuildAnnexItemInterface>(BuildAnnexItemInterface::SCENE_PATH);
    register_widget<BuildHeroItemInterface>(BuildHeroItemInterface::SCENE_PATH);
    register_widget<BuildStarIcon>(BuildStarIcon::SCENE_PATH);
    // LocationOptionDetailInterface creates its recruit cards through this same constant, so this
    // entry must exist before that page fills its lists.
    register_widget<ConscriptionUnitInterface>(ConscriptionUnitInterface::SCENE_PATH);
    register_widget<CastleMenu>(CastleMenuScreen::SCENE_PATH);
    register_widget<LocationDetailInterface>(LocationDetailScreen::SCENE_PATH);
    // The world's other screens.
    register_widget<ArmyDetailBox>(ArmyDetailScreen::SCENE_PATH);
    register_widget<TeamMeetDialogMenu>(TeamMeetScreen::SCENE_PATH);
    register_widget<LocationOptionDetailInterface>("LocationOptionDetailInterface");
    register_widget<LocationOptionDetailBuildAnnexInterface>("LocationOptionDetailBuildAnnexInterface");
    // The value carries no result; it only gives the static something to hold once the entries are
    // made.
    return true;
  }();
  (void)registered;
}

}  // namespace sandtable
