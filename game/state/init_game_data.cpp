/*
 * Builds the starting records of a sandbox game as nested dictionaries: the player's team, the
 * armies on the map and the castle with its shops. Small helpers shape the repeated parts (goods,
 * food, soldiers and shops), and the public functions nest their results. Each public function
 * fills a function-local static on its first call and returns that same object by const reference
 * afterwards, so its callers share one seed and must copy it before changing anything.
 */
#include "game/state/init_game_data.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "game/state/equipment_quality_enum.h"
#include "game/state/hero_team_data_item.h"
#include "game/state/unit_constant.h"
#include "game/state/ws_team_unit_constant.h"

namespace sandtable::InitGameData {

namespace {

constexpr int64_t kCountry = WSTeamUnitConstant::ARMY_POWER_ENUM::COUNTRY;
constexpr int64_t kWild = WSTeamUnitConstant::ARMY_POWER_ENUM::WILD;
constexpr int64_t kRobber = WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER;
constexpr int64_t kVagrant = WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VAGRANT;

constexpr int64_t kShopMoney = 99999;

engine::Dictionary goods(const char* uid, int64_t count,
                         std::optional<WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value> quality = std::nullopt) {
  engine::Dictionary weapon_dic{{"uid", uid}};
  // Tests whether a quality was given, not its value, so an enumerator equal to 0 is still
  // written. Without one the key is absent: goods("oh_axe_0002", 2) gives a weapon_dic holding
  // just the uid, beside count 2.
  if (quality) weapon_dic["quality"] = *quality;
  return engine::Dictionary{{"weapon_dic", weapon_dic}, {"count", count}};
}

// The first food is fixed at 5 pieces; the second is 5 for the player and 2 for the armies that
// carry goods.
engine::Array food_goods(int64_t second_food_count) {
  return engine::Array{goods("food_0001", 5), goods("food_0002", second_food_count)};
}

// A stretch of equal soldiers. A uid may return in a later run, because the order of the runs is
// the order in the team.
struct SoldierRun {
  const char* soldier_uid;
  int count;
};

// The first soldier of the first run leads the team.
engine::Array soldier_team(const std::vector<SoldierRun>& runs) {
  engine::Array team;
  // Unrolls the runs into one record per soldier: 1, 5, 14, 3 and 8 make a team of 31.
  for (const SoldierRun& run : runs) {
    for (int i = 0; i < run.count; ++i) {
      engine::Dictionary soldier{{"hp", -1},
                                 {"shortcut_num", 1},
                                 {"team_num", 1},
                                 {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                 {"soldier_uid", run.soldier_uid}};
      // Asks whether the team is still empty, not where the loops stand, so a leading run with
      // count 0 would pass the lead to the next soldier. The others get no is_leader key at all.
      if (team.is_empty()) soldier["is_leader"] = true;
      team.append(soldier);
    }
  }
  return team;
}

engine::Dictionary shop(engine::Array stock) {
  return engine::Dictionary{{"money", kShopMoney}, {"goods_list", stock}};
}

}  // namespace

const engine::Dictionary& INIT_PLAYER_JSON() {
  static const engine::Dictionary seed{
      {"position_x", 2800},
      {"position_y", 1950},
      {"team_id", "team_950689c1-7d09-8ddb-3692-4584f72c5b21"},
      {"money", 5000},
      {"army_power", kWild},
      {"army_identity", kVagrant},
      {"team_data", engine::Array{WSTeamUnitUtils::get_hero_team_data_item_json("hero_4a2b3324-9471-d6d1-dd23-2acd1fe598d2")}},
      {"idle_team_data", engine::Array()},
      {"goods_list", food_goods(5)},
  };
  return seed;
}

const engine::Array& INIT_ARMY_JSON() {
  // The second army has neither money nor goods_list, so a reader of these records must not count
  // on those keys.
  static const engine::Array seeds{
      engine::Dictionary{
          {"team_id", "team_9024df5e-451a-fc7b-774f-521228ebbd36"},
          {"position_x", 2900},
          {"position_y", 1850},
          {"money", 1000},
          {"army_power", kWild},
          {"army_identity", kRobber},
          {"need_load", true},
          {"team_data", soldier_team({{"wild_soldier_0002", 1},
                                      {"wild_soldier_0004", 5},
                                      {"wild_soldier_0001", 14},
                                      {"wild_soldier_0003", 3},
                                      {"wild_soldier_0001", 8}})},
          {"goods_list", food_goods(2)},
      },
      engine::Dictionary{
          {"team_id", "team_7d209727-ce5f-2680-0660-3b51ede9703c"},
          {"position_x", 2800},
          {"position_y", 2000},
          {"army_power", kCountry},
          {"army_identity", kRobber},
          {"need_load", true},
          {"team_data", soldier_team({{"wild_soldier_0001", 1}})},
      },
      engine::Dictionary{
          {"team_id", "team_1b7a309b-e7e4-4927-9370-2cfb6926bbe6"},
          {"position_x", 2700},
          {"position_y", 2050},
          {"money", 1000},
          {"army_power", kWild},
          {"army_identity", kRobber},
          {"need_load", true},
          {"team_data", soldier_team({{"wild_soldier_0002", 1}, {"wild_soldier_0001", 13}, {"wild_soldier_0004", 6}})},
          {"goods_list", food_goods(2)},
      },
  };
  return seeds;
}

const engine::Dictionary& CASTLE_DATA() {
  using Quality = WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value;
  // A castle's key is repeated in its uid field; the two must change together.
  static const engine::Dictionary castles{
      {"castle_0001",
       engine::Dictionary{
           {"uid", "castle_0001"},
           {"weapon_shop", shop(engine::Array{goods("oh_lance_0004", 1, Quality::DEFECTIVE),
                                              goods("oh_lance_0003", 1, Quality::EXCELLENT), goods("oh_axe_0002", 2),
                                              goods("th_bow_0002", 3), goods("shield_0003", 1)})},
           {"armour_shop",
            shop(engine::Array{goods("armour_0003", 3), goods("armour_0001", 2), goods("helmet_0004", 2),
                               goods("helmet_0003", 2), goods("shoes_0001", 2), goods("shoes_0003", 2)})},
           {"horse_shop", shop(engine::Array{goods("horse_0001", 3)})},
       }},
  };
  return castles;
}

}  // namespace sandtable::InitGameData
