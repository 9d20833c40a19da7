/*
 * Shows the equipment catalogues in a goods exchange screen, with worn gear and horses on the left
 * and weapons and shields on the right, and prints the uid of the item last reported. The
 * catalogues are turned into stacks of one common-quality item each and handed to init_data with a
 * single hero. Both the hero panel and the detail popup report uids through the same handler, so
 * the label holds whichever came last.
 */
#include "game/start/dev/goods_list.h"

#include <initializer_list>

#include "engine/ui/label.h"
#include "game/equipment/equipment_list_armour.h"
#include "game/equipment/equipment_list_helmet.h"
#include "game/equipment/equipment_list_horse.h"
#include "game/equipment/equipment_list_main_weapon.h"
#include "game/equipment/equipment_list_offhand_weapon.h"
#include "game/equipment/equipment_list_shoes.h"
#include "game/equipment/weapon_constant.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/goods_menu_charactar_interface.h"
#include "game/state/global_army_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"

namespace sandtable {

namespace {

using Catalogue = const engine::Dictionary& (*)();

// Items such as a ballista's bolt belong to machines, never to a hero.
constexpr std::string_view kMachineOnlyMark = "_special";

// Stacks come out in the order the catalogues are listed, then in each one's key order, so
// reordering the arguments reorders the screen. An empty catalogue adds nothing.
engine::Array stacks_of(std::initializer_list<Catalogue> catalogues) {
  engine::Array stacks;
  for (const Catalogue catalogue : catalogues) {
    for (const engine::Variant& key : catalogue().keys()) {
      const engine::String uid = key.as_string();
      // The mark is matched anywhere in the uid, not just at its end.
      if (uid.find(kMachineOnlyMark) != engine::String::npos) continue;
      stacks.append(engine::Dictionary{
          {"weapon_dic", engine::Dictionary{{"uid", uid}, {"quality", WeaponConstant::EQUIPMENT_QUALITY_ENUM::COMMON}}},
          {"count", 1}});
    }
  }
  return stacks;
}

}  // namespace

GoodsList::GoodsList() {
  set_name("GoodsList");
  equipment_uid_node = create_child<engine::Label>();
  equipment_uid_node->set_name("EquipmentUid");
  equipment_uid_node->set_rect({236.0, 340.0, 160.0, 14.0});
  equipment_uid_node->set_font_size(10);
  // The label lies over the screen, so it must let the mouse through to whatever is beneath it.
  equipment_uid_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  const auto show_uid = [this](const engine::String& uid) { _on_GoodsMenuCharactarInterface_send_uid_sign(uid); };
  // Connecting here relies on the base constructor having already made the hero panel and the
  // detail popup.
  get_hero_panel()->send_uid_sign.connect(*this, show_uid);
  // The lists' own popup reports too, so every item shown leaves its uid.
  get_detail()->send_uid_sign.connect(*this, show_uid);
}

engine::Array GoodsList::left_goods() {
  return stacks_of({EquipmentListArmour::ARMOUR_LIST, EquipmentListHelmet::HELMET_LIST,
                    EquipmentListShoes::SHOES_LIST, EquipmentListHorse::HORSE_LIST});
}

engine::Array GoodsList::right_goods() {
  namespace main = EquipmentListMainWeapon;
  namespace offhand = EquipmentListOffhandWeapon;
  return stacks_of({main::OH_SWORD_LIST, main::OH_AXE_LIST, main::TH_BOW_LIST, main::OH_LANCE_LIST,
                    main::OH_FIRELOCK_LIST, main::OH_POLE_LIST, main::TH_POLE_LIST, main::TH_CROSSBOW_LIST,
                    main::TH_SWORD_LIST, main::TH_AXE_LIST, main::OH_THROW_LIST, offhand::SHIELD_LIST,
                    offhand::H_SHIELD_LIST});
}

void GoodsList::_ready() {
  // The base class gets ready first, before this scene fills it with data. The roster follows, so
  // that it is in place when init_data receives a hero described only by uid and unit type.
  GoodsExchangeInterface::_ready();
  GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
  // Takes the first entry without a check, so the hero list must not be empty.
  const engine::Variant first_hero_uid = InitHeroConstants::HERO_LIST()[0].as_dictionary().get("hero_uid");
  init_data(left_goods(), right_goods(),
            engine::Array{engine::Dictionary{{"hero_uid", first_hero_uid},
                                             {"unit_type", UnitConstant::UNIT_TYPE_ENUM::HERO}}});
  get_detail()->debug = true;
  get_hero_panel()->set_debug(true);
  // Comes last, once the goods, the hero and both debug switches are set.
  show_menu2();
}

void GoodsList::_on_GoodsMenuCharactarInterface_send_uid_sign(const engine::String& uid) {
  // Each report replaces the text before it; no history of uids is kept.
  equipment_uid_node->set_text(uid);
}

}  // namespace sandtable
