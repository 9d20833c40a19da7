#pragma once

#include <cstdint>
#include <string>

#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/state/tree_singleton.h"
#include "game/unit/hero_utils.h"

namespace sandtable {

// The campaign state of the whole run: the highest open level, the level being looked at,
// one record per level and the heroes the player created. It hands the members the campaign
// file keeps to the save layer for as long as it lives, and it draws the battle weather.
//
// A level record holds, each key absent until first written: `enemy_team_temp_json` (the
// level's cached enemy group, a soldier-kind table), `win_count` and `best_battle_record`
// {`m_die_count`, `e_die_count`}.
class GlobalCMData : public engine::Node, public TreeSingleton<GlobalCMData>, public HeroUtils::CampaignHeroList {
 public:
  static constexpr int64_t LEVEL_MAX_AT_START = 35;

  GlobalCMData();
  ~GlobalCMData() override;
  std::string get_class() const override { return "GlobalCMData"; }

  // Draws the next battle's weather into the common state: day two times in three, rain one
  // in three, the two draws independent.
  static void random_weather();

  // Every created hero into the hero dictionary, defaults filled in; run after a file read.
  void cm_hero_list_add_to_memory();
  void plus_level(int64_t count) { level_max += count; }
  void set_current_level(int64_t level) { current_level = level; }
  int64_t get_current_level() const { return current_level; }
  // Keeps the record object itself.
  void create_hero(const engine::Dictionary& hero_json) override;

  // Null when the level has no record or the record no cached group.
  engine::Variant get_enemy_team_temp_json(int64_t level) const;
  void save_enemy_team_temp_json(int64_t level, const engine::Dictionary& group);
  void delete_enemy_team_temp_json(int64_t level);
  // A win at the current level: one more win, and the best record kept as the lowest ratio
  // of own to enemy losses, replaced only by a strictly lower one. A first win is always
  // stored; a later win without enemy losses never replaces a record.
  void update_win_record(int64_t my_dead, int64_t enemy_dead);
  // The level record itself, or an empty dictionary for a level never played.
  engine::Dictionary get_level_info_json(int64_t level) const;

  // The campaign file, written now; whether it was written.
  bool save();
  // The same at the end of the frame; however many asks come in one frame, it writes once.
  void save_async();

  int64_t level_max = LEVEL_MAX_AT_START;
  // Not saved.
  int64_t current_level = 1;
  engine::Array cm_hero_list;
  // Level number (an integer) to level record.
  engine::Dictionary cm_level_data;

 private:
  // The level's record, made when absent.
  engine::Dictionary level_record(int64_t level);

  bool is_save_pending_ = false;
};

}  // namespace sandtable
