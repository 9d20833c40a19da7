/*
 * Holds the campaign's level records in cm_level_data and hands them out as shared dictionaries,
 * so an edit made through one shows at once to whoever else holds it. Editing a record writes no
 * file: save or save_async has to be called afterwards, and save_async gathers the asks of one
 * frame into a single write.
 */
#include "game/campaign/global_cm_data.h"

#include "engine/scene/scene_tree.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/save_game_utils.h"
#include "game/state/ws_constant.h"

namespace sandtable {

using engine::Dictionary;
using engine::Variant;

namespace {

constexpr int64_t kDay = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
constexpr int64_t kNight = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;

// Whether my_dead / enemy_dead is strictly below the stored ratio. Cross-multiplied, so it is
// exact and a count of 0 divides nothing; wide, so counts read from a file cannot overflow.
bool is_better_record(int64_t my_dead, int64_t enemy_dead, const Dictionary& best) {
  __extension__ typedef __int128 Wide;
  const Wide stored_my_dead = best.get("m_die_count").as_int();
  const Wide stored_enemy_dead = best.get("e_die_count").as_int();
  // With 2 own and 10 enemy losses stored, a win at 1 to 6 replaces them (1 * 10 < 2 * 6), while 1
  // to 4 does not (10 < 8 fails).
  return Wide{my_dead} * stored_enemy_dead < stored_my_dead * Wide{enemy_dead};
}

}  // namespace

GlobalCMData::GlobalCMData() {
  set_name("GlobalCMData");
  // The save layer gets addresses of members and a callback on this object, which hold only while
  // it lives; the destructor withdraws them.
  SaveGameUtils::set_campaign_file_state(
      {&level_max, &cm_hero_list, &cm_level_data, [this] { cm_hero_list_add_to_memory(); }});
}

GlobalCMData::~GlobalCMData() { SaveGameUtils::unset_campaign_file_state(&level_max); }

void GlobalCMData::random_weather() {
  GlobalCommonData& common = GlobalCommonData::instance();
  common.bs_day_or_night_enum = static_cast<WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value>(
      CommonUtils::random(engine::Array{kDay, kDay, kNight}).as_int());
  common.bs_is_rain = CommonUtils::random(engine::Array{false, false, true}).as_bool();
}

void GlobalCMData::cm_hero_list_add_to_memory() {
  for (const Variant& hero : cm_hero_list) HeroUtils::add_hero_data(hero.as_dictionary());
}

void GlobalCMData::create_hero(const Dictionary& hero_json) { cm_hero_list.append(hero_json); }

Variant GlobalCMData::get_enemy_team_temp_json(int64_t level) const {
  return get_level_info_json(level).get("enemy_team_temp_json");
}

void GlobalCMData::save_enemy_team_temp_json(int64_t level, const Dictionary& group) {
  level_record(level)["enemy_team_temp_json"] = group;
}

void GlobalCMData::delete_enemy_team_temp_json(int64_t level) {
  // The check keeps a level without a record from gaining an empty one.
  if (cm_level_data.has(level)) cm_level_data[level].as_dictionary().erase("enemy_team_temp_json");
}

void GlobalCMData::update_win_record(int64_t my_dead, int64_t enemy_dead) {
  // A handle on the stored record: what is set below lands in cm_level_data without being put
  // back.
  Dictionary record = level_record(current_level);
  record["win_count"] = record.get("win_count", 0).as_int() + 1;
  if (!record.has("best_battle_record") ||
      is_better_record(my_dead, enemy_dead, record.get("best_battle_record").as_dictionary())) {
    record["best_battle_record"] = Dictionary{{"m_die_count", my_dead}, {"e_die_count", enemy_dead}};
  }
}

Dictionary GlobalCMData::get_level_info_json(int64_t level) const {
  // The empty default is not stored, so anything written to it is lost; level_record is the one to
  // write through.
  return cm_level_data.get(level, Dictionary()).as_dictionary();
}

bool GlobalCMData::save() { return SaveGameUtils::save_cm_data(); }

void GlobalCMData::save_async() {
  // Off every tree there is no frame end to wait for.
  if (!get_tree() && !engine::SceneTree::current()) {
    save();
    return;
  }
  if (is_save_pending_) return;
  is_save_pending_ = true;
  call_deferred([this] {
    // Cleared before writing, so that an ask made during the write queues another one.
    is_save_pending_ = false;
    save();
  });
}

Dictionary GlobalCMData::level_record(int64_t level) {
  if (!cm_level_data.has(level)) cm_level_data[level] = Dictionary();
  return cm_level_data[level].as_dictionary();
}

}  // namespace sandtable
