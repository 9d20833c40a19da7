/*
 * Fills, reads and empties the state held by GlobalPlayerData, GlobalArmyData and
 * GlobalLocationData, keeping none of its own. A game's state comes either from deep copies of the
 * seeds or from a save record that is checked before the first assignment. After that the
 * functions edit the shared containers in place: a Dictionary or Array taken into a local is a
 * handle on the same data, so writing to the local changes the stored state. Money changes go
 * through GlobalPlayerData::update_money, which holds the limits and tells the listeners.
 */
#include "game/state/global_data_utils.h"

#include "engine/core/log.h"
#include "engine/render/node2d.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/global_location_data.h"
#include "game/state/global_player_data.h"
#include "game/state/init_game_data.h"
#include "game/state/save_record_checks.h"
#include "game/state/string_utils.h"
#include "game/state/world_scene_node.h"

namespace sandtable::GlobalDataUtils {

namespace {

constexpr const char* kHeroUid = "hero_uid";
constexpr const char* kMoney = "money";

// The result is a new array, but its items are the units' own dictionaries, so a change made to a
// listed hero shows in the party or idle list.
engine::Array hero_items(const engine::Array& units, bool is_exclude_player) {
  engine::Array heroes;
  for (const engine::Variant& unit : units) {
    const engine::Dictionary unit_json = unit.as_dictionary();
    if (!is_hero(unit_json)) continue;
    if (is_exclude_player && unit_json.get("is_player").as_bool()) continue;
    heroes.append(unit);
  }
  return heroes;
}

// Stops at the first match, so a second item with the same uid in that list keeps its old status.
// A uid that no hero item has changes nothing.
void mark_first_hero_item(const engine::Array& units, const engine::String& hero_uid, int64_t status) {
  for (const engine::Variant& unit : units) {
    engine::Dictionary unit_json = unit.as_dictionary();
    if (is_hero(unit_json) && unit_json.get(kHeroUid) == engine::Variant(hero_uid)) {
      unit_json["hero_action_status"] = status;
      return;
    }
  }
}

}  // namespace

void init_data_new_game() {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  GlobalArmyData& army = GlobalArmyData::instance();
  // The copy must be deep: the push_front and the erasing below would otherwise alter the seed
  // itself, and the next new game would start with this one's hero in the party.
  engine::Dictionary seed = InitGameData::INIT_PLAYER_JSON().duplicate(true);

  army.register_hero(player.new_player_data);
  // Put at the front, so the player's hero comes before whatever units the seed party has. The uid
  // is read from new_player_data, which must be filled in before this function runs.
  seed["team_data"].as_array().push_front(engine::Dictionary{
      {kHeroUid, player.new_player_data.get(kHeroUid)},
      {"unit_type", UnitConstant::UNIT_TYPE_ENUM::HERO},
      {"is_leader", true},
      {"is_player", true},
  });

  player.team_data = seed.get("team_data").as_array();
  player.idle_team_data = seed.get("idle_team_data").as_array();
  player.my_goods_list = seed.get("goods_list").as_array();
  // The three lists now live in members of their own. They are erased after being taken, so that
  // player_data does not carry them a second time. The seed says goods_list where a save record
  // says my_goods_list.
  for (const char* moved : {"team_data", "idle_team_data", "goods_list"}) seed.erase(moved);
  player.player_data = seed;

  engine::Dictionary armies;
  for (const engine::Variant& army_seed : InitGameData::INIT_ARMY_JSON()) {
    // Keyed by team id, so of two seeds with the same id the later one stays.
    armies[army_seed.as_dictionary().get("team_id")] = army_seed.as_dictionary().duplicate(true);
  }
  army.army_data = armies;
  player.castle_data = InitGameData::CASTLE_DATA().duplicate(true);
}

bool is_loadable_record(const engine::Dictionary& record) {
  const std::string refusal = SaveRecordChecks::sandbox_save_refusal(record);
  if (refusal.empty()) return true;
  engine::print_error(refusal, ", 拒绝读取");
  return false;
}

bool load_data(const engine::Dictionary& record) {
  // Checked before anything is assigned, so a refused record leaves the running state whole, and
  // the conversions below can count on containers of the right type.
  if (!is_loadable_record(record)) return false;
  GlobalPlayerData& player = GlobalPlayerData::instance();
  GlobalArmyData& army = GlobalArmyData::instance();
  player.team_data = record.get("team_data").as_array();
  player.idle_team_data = record.get("idle_team_data").as_array();
  player.my_goods_list = record.get("my_goods_list").as_array();
  player.player_data = record.get("player_data").as_dictionary();
  army.army_data = record.get("army_data").as_dictionary();
  army.hero_data_dic = record.get("hero_data_dic").as_dictionary();
  player.castle_data = record.get("castle_data").as_dictionary();
  return true;
}

engine::Array list_hero_json(bool is_exclude_player) {
  const GlobalPlayerData& player = GlobalPlayerData::instance();
  engine::Array heroes = hero_items(player.team_data, is_exclude_player);
  // The flag concerns the party, where init_data_new_game puts the player's own item; idle heroes
  // are listed whatever the caller asked.
  heroes.append_array(hero_items(player.idle_team_data, false));
  return heroes;
}

void save_hero_data(const engine::Array& hero_list) {
  const GlobalArmyData& army = GlobalArmyData::instance();
  for (const engine::Variant& hero : hero_list) army.register_hero(hero.as_dictionary());
}

void update_day_and_night_data(engine::Color color, WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_and_night_type) {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  player.day_and_night_color = color;
  player.day_and_night_type = day_and_night_type;
}

void update_hero_action_status(const engine::String& hero_uid, UnitConstant::HERO_ACTION_STATUS_ENUM::Value status) {
  if (StringUtils::isEmpty(hero_uid)) {
    engine::print_debug("warn, _hero_id = null");
    return;
  }
  const GlobalPlayerData& player = GlobalPlayerData::instance();
  mark_first_hero_item(player.team_data, hero_uid, status);
  mark_first_hero_item(player.idle_team_data, hero_uid, status);
}

bool is_hero(const engine::Dictionary& unit_json) {
  // The type test comes first, so an item whose unit_type is absent or not an integer is simply no
  // hero.
  const engine::Variant unit_type = unit_json.get("unit_type");
  return unit_type.is_int() && unit_type.as_int() == UnitConstant::UNIT_TYPE_ENUM::HERO;
}

void update_player_position() {
  // The cast gives null both when no scene is set and when the scene is not a WorldSceneNode; the
  // position recorded last then stays.
  const auto* world = dynamic_cast<const WorldSceneNode*>(GlobalCommonData::instance().world_scene_node.get());
  const engine::Node2D* player_team = world ? world->get_player_team_node() : nullptr;
  if (!player_team) return;
  const engine::Vector2 position = player_team->get_global_position();
  engine::Dictionary player_data = GlobalPlayerData::instance().player_data;
  player_data["position_x"] = position.x;
  player_data["position_y"] = position.y;
}

int64_t get_money() { return GlobalPlayerData::instance().player_data.get(kMoney).as_int(); }

bool subtract_player_money(int64_t amount) {
  int64_t difference = 0;
  // Negating the lowest int64_t overflows, so that amount is refused here. Otherwise 30 becomes a
  // difference of -30, and a negative amount such as -50 becomes +50 and adds money.
  if (__builtin_sub_overflow(int64_t{0}, amount, &difference)) return false;
  return GlobalPlayerData::instance().update_money(difference);
}

bool money_enough(int64_t amount) { return get_money() >= amount; }

void clear_data() {
  GlobalPlayerData::instance().clear_data();
  GlobalArmyData::instance().clear_data();
  // Nothing rebuilds a kept annex's building in the next game, so the slots start free.
  GlobalLocationData::instance().clear_data();
}

}  // namespace sandtable::GlobalDataUtils
