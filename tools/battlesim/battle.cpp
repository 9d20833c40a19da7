/*
 * Replays a recorded battle without a display and prints the result. Options and the JSON record
 * are read first, then the teams and the scene are built in a seeded session, which is stepped
 * until the end page shows or the step limit is reached. Much of the outcome lives in global game
 * data, so the heroes are copied before the fight and compared afterwards. The closing hash
 * condenses the final state into one number, so two runs can be compared by a single line. Exit
 * codes are 0 for a finished battle, 1 for one cut off and 2 for bad input.
 */
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/codec.h"
#include "engine/scene/scene_library.h"
#include "game/battle/scene/battle_scene.h"
#include "game/probe/probe.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/dev/dev_battle_record.h"
#include "game/dev/dev_machine_orders.h"
#include "game/state/global_army_data.h"
#include "game/state/global_player_data.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_utils.h"
#include "tools/battlesim/battlesim.h"
#include "tools/json/variant_json.h"

// A recorded battle fought to its end headless, then its outcome as one fact per line.
namespace battlesim {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
using sandtable::BattleScene;

// 36000 steps, a limit that stops a battle which reaches no end.
constexpr int64_t kDefaultMaxSteps = 60 * 60 * 10;

struct BattleOptions {
  std::string record_path;
  std::string map_path;
  uint64_t seed = 1;
  int64_t max_steps = kDefaultMaxSteps;
  bool cosmetic = true;
};

int usage() {
  std::fprintf(stderr, "usage: battlesim battle --record FILE.json --seed N [--max-steps N] [--no-cosmetic] [--map SCENE_PATH]\n");
  return 2;
}

// Starts at index 0, so argv must hold just the options, without a program or command name. An
// option that lacks its value fails its own test and falls through to the last branch, which
// rejects the whole line. If an option is repeated, the later value wins.
std::optional<BattleOptions> parse_options(int argc, char** argv) {
  BattleOptions options;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--record" && has_value) {
      options.record_path = argv[++i];
    } else if (arg == "--seed" && has_value) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--max-steps" && has_value) {
      options.max_steps = std::strtoll(argv[++i], nullptr, 10);
    } else if (arg == "--map" && has_value) {
      options.map_path = argv[++i];
    } else if (arg == "--no-cosmetic") {
      options.cosmetic = false;
    } else {
      return std::nullopt;
    }
  }
  if (options.record_path.empty()) return std::nullopt;
  return options;
}

// Kind uid to count, in name order.
using KindCounts = std::map<std::string, int64_t>;

// Each entry brings its own leading space, so callers put the text straight after a word: "dead"
// becomes "dead none" or "dead a 3 b 1".
std::string counts_text(const KindCounts& counts) {
  if (counts.empty()) return " none";
  std::string text;
  for (const auto& [kind, count] : counts) text += " " + kind + " " + std::to_string(count);
  return text;
}

// Expects non-null pointers. A kind seen for the first time starts at 0 in the map before it is
// counted up.
KindCounts kinds_of(const std::vector<std::shared_ptr<sandtable::UnitAttributeValues>>& values_list) {
  KindCounts counts;
  for (const auto& values : values_list) {
    ++counts[(sandtable::UnitUtils::is_hero(*values) ? values->hero_uid : values->soldier_uid).as_string()];
  }
  return counts;
}

// What the battle's end page showed, kept before the scene clears it.
struct Outcome {
  bool ended = false;
  sandtable::BattleConstants::BATTLE_RESULT_ENUM::Value result = sandtable::BattleConstants::BATTLE_RESULT_ENUM::LOSE;
  int64_t steps = 0;
  std::vector<std::pair<String, std::pair<KindCounts, KindCounts>>> casualties;
  Array trophies;
};

Array player_hero_uids() {
  Array uids;
  for (const Variant& record : sandtable::GlobalPlayerData::instance().team_data) {
    const Dictionary unit = record.as_dictionary();
    if (sandtable::UnitUtils::is_hero(unit)) uids.append(unit.get("hero_uid"));
  }
  return uids;
}

// Takes deep copies, so the fight's changes to the live records do not reach the snapshot. A uid
// without a record is left out.
Dictionary hero_snapshot(const Array& uids) {
  Dictionary heroes;
  for (const Variant& uid : uids) {
    if (const auto hero = sandtable::HeroUtils::get_hero_json(uid.as_string())) heroes[uid] = hero->duplicate(true);
  }
  return heroes;
}

// Expects the heroes in `before` to still have a record, since the lookup is dereferenced
// directly.
void print_heroes(const Dictionary& before) {
  for (const auto& [uid, old_record] : before) {
    const Dictionary was = old_record.as_dictionary();
    const Dictionary now = *sandtable::HeroUtils::get_hero_json(uid.as_string());
    std::string practise;
    for (const auto& [key, value] : now) {
      const String field = key.as_string();
      // rfind with position 0 tests for the prefix, whose nine characters substr(9) then cuts off.
      // A field "practise_x" that was missing and is now 3 prints as "x 0->3".
      if (field.rfind("practise_", 0) != 0 || value == was.get(key, 0)) continue;
      practise += " " + field.substr(9) + " " + std::to_string(was.get(key, 0).as_int()) + "->" +
                  std::to_string(value.as_int());
    }
    std::printf("hero %s exps %lld->%lld level %lld->%lld practise%s\n", uid.as_string().c_str(),
                static_cast<long long>(was.get("other_base_exps", 0).as_int()),
                static_cast<long long>(now.get("other_base_exps", 0).as_int()),
                static_cast<long long>(was.get("other_level", 1).as_int()),
                static_cast<long long>(now.get("other_level", 1).as_int()), practise.empty() ? " none" : practise.c_str());
  }
}

// 64-bit FNV-1a: the byte is mixed in before the multiplication, and the product wraps as unsigned
// arithmetic does. The order of the bytes therefore matters.
uint64_t fnv1a(const engine::Bytes& bytes) {
  uint64_t hash = 14695981039346656037ULL;
  for (uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  return hash;
}

// The teams' records (null for a team gone), the heroes', the player's goods and money.
uint64_t final_state_hash(const sandtable::DevBattleRecord& record, const Array& hero_uids) {
  Array teams;
  const Dictionary& armies = sandtable::GlobalArmyData::instance().army_data;
  for (const String& team_id : record.team_ids()) {
    // The null keeps a lost team's place in the list, so losing the first of two teams hashes
    // differently from losing the second.
    teams.append(armies.has(team_id) ? armies.get(team_id).as_dictionary().get("team_data") : Variant());
  }
  sandtable::GlobalPlayerData& player = sandtable::GlobalPlayerData::instance();
  const Dictionary state{{"teams", teams},
                         {"heroes", hero_snapshot(hero_uids)},
                         {"goods", player.my_goods_list},
                         {"money", player.get_money()}};
  return fnv1a(engine::codec::encode(state).bytes);
}

Outcome fight(Session& session, BattleScene& scene, const sandtable::DevBattleRecord& record,
              const sandtable::DevMachineOrders& machine_orders, int64_t max_steps) {
  Outcome outcome;
  while (!scene.is_show_end_page && session.step_count() < max_steps) {
    // Orders go in before the step they belong to, the recorded ones ahead of the machine's, both
    // with the same step number. Swapping these calls could change how a battle runs.
    record.give_orders(scene, session.step_count());
    machine_orders.give_orders(session.tree(), scene, session.step_count());
    session.step();
  }
  outcome.steps = session.step_count();
  // A fight that hit the limit has no end page to read, so the outcome goes back with `ended`
  // still false.
  if (!scene.is_show_end_page) return outcome;
  outcome.ended = true;
  outcome.result = scene.battle_result;
  for (const String& team_id : record.team_ids()) {
    const auto found = scene.team_id_casualty_statistics_json_dic.find(team_id);
    // A team without statistics is skipped and gets no casualty lines in the output.
    if (found == scene.team_id_casualty_statistics_json_dic.end()) continue;
    outcome.casualties.push_back(
        {team_id, {kinds_of(found->second.death_values_list), kinds_of(found->second.injured_values_list)}});
  }
  // The end page's button, then every trophy taken.
  outcome.trophies = finish_end_page(scene);
  return outcome;
}

void print_outcome(const Outcome& outcome) {
  // Any result other than WIN is printed as LOSE.
  std::printf("result %s\nsteps %lld\n", outcome.result == sandtable::BattleConstants::BATTLE_RESULT_ENUM::WIN ? "WIN" : "LOSE",
              static_cast<long long>(outcome.steps));
  for (const auto& [team_id, counts] : outcome.casualties) {
    std::printf("team %s dead%s\n", team_id.c_str(), counts_text(counts.first).c_str());
    std::printf("team %s injured%s\n", team_id.c_str(), counts_text(counts.second).c_str());
  }
}

void print_trophies(const Array& trophies) {
  for (const Variant& entry : trophies) {
    const Dictionary goods = entry.as_dictionary();
    const Dictionary item = goods.get("weapon_dic").as_dictionary();
    const Variant quality = item.get("quality");
    // The temporary string from to_string lives until printf returns, so its c_str() is valid
    // here. A missing quality prints as "-".
    std::printf("trophy %s quality %s count %lld price %lld\n", item.get("uid").as_string().c_str(),
                quality.is_nil() ? "-" : std::to_string(quality.as_int()).c_str(),
                static_cast<long long>(goods.get("count").as_int()), static_cast<long long>(item.get("price").as_int()));
  }
}

}  // namespace

int run_battle(int argc, char** argv) {
  const std::optional<BattleOptions> options = parse_options(argc, argv);
  if (!options) return usage();
  std::string error;
  const std::optional<Variant> json = variant_json::parse_file(options->record_path, &error);
  if (!json || !json->is_dictionary()) {
    std::fprintf(stderr, "battlesim: %s: %s\n", options->record_path.c_str(), json ? "not a JSON object" : error.c_str());
    return 2;
  }
  // Set before the session and the scene exist, so their whole life runs under one setting.
  sandtable::BattleCosmetics::set_enabled(options->cosmetic);
  Session session(options->seed);
  // Read-only by design: a seeded fight prints the same with it on.
  const std::unique_ptr<sandtable::Probe> probe = sandtable::Probe::from_environment(session.tree());
  const std::optional<sandtable::DevBattleRecord> record = sandtable::DevBattleRecord::parse(json->as_dictionary(), error);
  if (!record) {
    std::fprintf(stderr, "battlesim: %s: %s\n", options->record_path.c_str(), error.c_str());
    return 2;
  }
  const std::optional<sandtable::DevMachineOrders> machine_orders =
      sandtable::DevMachineOrders::parse(json->as_dictionary().get("machine_orders").as_array(), error);
  if (!machine_orders) {
    std::fprintf(stderr, "battlesim: %s: %s\n", options->record_path.c_str(), error.c_str());
    return 2;
  }
  engine::Node& teams = *session.tree().get_root()->create_child<engine::Node>("Teams");
  // The tree's root owns the scene. `scene` is a plain pointer, valid as long as the session keeps
  // its tree.
  auto* scene = session.tree().get_root()->add_child(std::make_unique<BattleScene>());
  if (!options->map_path.empty()) {
    if (!engine::SceneLibrary::instance().has_scene(options->map_path)) {
      std::fprintf(stderr, "battlesim: no map scene %s\n", options->map_path.c_str());
      return 2;
    }
    scene->set_dev_map_scene_path(options->map_path);
  }
  // The record has to build its teams first, because the battle id it returns is what the scene is
  // set up from.
  const String battle_id = record->build(teams);
  if (!scene->init_date_by_battle_id(battle_id)) {
    std::fprintf(stderr, "battlesim: %s: the battle cannot be set up\n", options->record_path.c_str());
    return 2;
  }
  scene->open();
  // As the campaign runs a battle: the world under it stands, the battle goes on.
  session.tree().set_pause(true);
  // The uids are taken once, before the fight, so the report and the hash cover the same heroes
  // even if the team changes.
  const Array hero_uids = player_hero_uids();
  const Dictionary heroes_before = hero_snapshot(hero_uids);
  const Outcome outcome = fight(session, *scene, *record, *machine_orders, options->max_steps);
  if (!outcome.ended) {
    std::printf("result none\nsteps %lld\n", static_cast<long long>(outcome.steps));
    return 1;
  }
  print_outcome(outcome);
  print_heroes(heroes_before);
  print_trophies(outcome.trophies);
  std::printf("money %lld\n", static_cast<long long>(sandtable::GlobalPlayerData::instance().get_money()));
  // Hashed after fight() has closed the end page and taken the trophies, so their effect on goods
  // and money is included. The number is padded to 16 hex digits.
  std::printf("hash %016llx\n", static_cast<unsigned long long>(final_state_hash(*record, hero_uids)));
  return 0;
}

}  // namespace battlesim
