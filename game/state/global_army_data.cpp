/*
 * Holds the single army state and separates what one game owns from what outlasts it. The roster
 * goes through the registrar, which fills hero_data_dic, and sync_hero_json later reads the
 * registered records from there.
 */
#include "game/state/global_army_data.h"

#include "engine/core/log.h"
#include "game/state/ws_team_node.h"

namespace sandtable {

GlobalArmyData& GlobalArmyData::instance() {
  static GlobalArmyData data;
  return data;
}

WSTeamNode* GlobalArmyData::get_my_ws_team_node() const {
  if (!engine::is_alive(my_ws_team_node)) return nullptr;
  // The handle is typed as a plain node, so this cast finds the team interface, or gives null if
  // the node has none.
  return dynamic_cast<WSTeamNode*>(my_ws_team_node.get());
}

engine::String GlobalArmyData::get_my_team_id() const {
  const WSTeamNode* node = get_my_ws_team_node();
  return node ? node->get_team_id() : engine::String();
}

void GlobalArmyData::sync_hero_json(engine::Array& hero_list) const {
  for (engine::Variant& hero : hero_list) {
    const engine::Variant hero_uid = hero.as_dictionary().get("hero_uid");
    const engine::Variant registered = hero_data_dic.get(hero_uid);
    if (registered.is_dictionary()) {
      hero = registered;
    } else {
      engine::print_error("英雄数据缺失, 保留原记录: ", hero_uid);
    }
  }
}

void GlobalArmyData::set_hero_roster(engine::Array roster, HeroRegistrar registrar) {
  hero_roster_ = std::move(roster);
  hero_registrar_ = std::move(registrar);
  register_hero_roster();
}

void GlobalArmyData::register_hero(const engine::Dictionary& hero_json) const {
  if (!hero_registrar_) {
    engine::print_error("英雄无法登记, 尚无英雄登记: ", hero_json.get("hero_uid"));
    return;
  }
  hero_registrar_(hero_json);
}

void GlobalArmyData::register_hero_roster() const {
  if (!hero_registrar_) return;
  for (const engine::Variant& hero : hero_roster_) hero_registrar_(hero.as_dictionary().duplicate(true));
}

void GlobalArmyData::clear_data() {
  GlobalArmyDataFields kept;
  kept.soldier_dic = soldier_dic;
  kept.enemy_skin_soldier_uid_mapping_dic = enemy_skin_soldier_uid_mapping_dic;
  // Assigns only the base part, leaving roster and registrar alone. Registration has to follow,
  // because the assignment replaces hero_data_dic as well.
  static_cast<GlobalArmyDataFields&>(*this) = kept;
  register_hero_roster();
}

void GlobalArmyData::reset() {
  static_cast<GlobalArmyDataFields&>(*this) = GlobalArmyDataFields();
  // These members lie outside the base part just assigned, so they are cleared separately.
  hero_roster_ = engine::Array();
  hero_registrar_ = nullptr;
}

}  // namespace sandtable
