/*
 * Fights one campaign level from the command line, as many times as asked, and prints each
 * outcome. The options are parsed first, then the level's money bounds the player's army. The
 * enemy's heroes and soldiers are settled once, so each battle of a run meets the same opponents.
 * Campaign state sits in a GlobalCMData singleton that has to be installed on the session's tree
 * before the level is read. The exit code is 0 when the requested battles were fought, won or
 * lost, 1 when one ran out of steps, and 2 for bad options, a refused army or a refused battle.
 */
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_library.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/campaign/battle_tool.h"
#include "game/campaign/cm_soldier_purchase.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/campaign/soldier_kind_table.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "game/unit/hero_utils.h"
#include "game/unit/soldier_value_constants.h"
#include "game/unit/unit_attribute_values.h"
#include "game/world/ws_team_unit_utils.h"
#include "tools/battlesim/battlesim.h"

// A campaign level set up as its set-up screen does and fought through the campaign's
// battle runner, headless; one fact per line.
namespace battlesim {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;

// 36000 steps, ten minutes of battle at 60 steps a second.
constexpr int64_t kDefaultMaxSteps = 60 * 60 * 10;

// One UID:COUNT entry. parse_soldiers lets only counts of 1 or more through, and the same uid may
// stand in several entries.
struct KindCount {
  std::string soldier_uid;
  int64_t count = 0;
};

// Level 0 means that none was given, which parse_options refuses; the other defaults are usable as
// they are.
struct CampaignOptions {
  int64_t level = 0;
  uint64_t seed = 1;
  std::vector<KindCount> soldiers;
  std::vector<std::string> heroes;
  int64_t battles = 1;
  int64_t max_steps = kDefaultMaxSteps;
};

// Returns the exit code, so a caller can print the usage and leave in one statement.
int usage() {
  std::fprintf(stderr,
               "usage: battlesim campaign --level N [--seed S] [--soldiers UID:COUNT,...] [--heroes UID,...] "
               "[--battles K] [--max-steps N]\n");
  return 2;
}

// Accepts the text only when the number uses all of it: "12" passes, while "12x", "+12", an empty
// text and a value too large for the type fail. With "12x" the value has already been set to 12,
// so it must not be used after a failure.
template <typename Number>
bool parse_number(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Empty parts are dropped: "a,,b" gives "a" and "b", and an empty text gives nothing.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further separator find returns npos, which the minimum turns into the text's end;
    // start then becomes size + 1 and the loop stops after the last part.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Appends to the list, so a repeated --soldiers adds to the earlier one. Entries read before a bad
// one stay in the list, which does no harm because parse_options then drops the options as a
// whole. Whether a kind exists is left to own_army.
bool parse_soldiers(std::string_view text, std::vector<KindCount>& soldiers) {
  for (const std::string& entry : split(text, ',')) {
    // The split is at the first colon, so "a:b:3" fails because "b:3" is not a number.
    const size_t colon = entry.find(':');
    KindCount kind;
    if (colon == std::string::npos || !parse_number(std::string_view(entry).substr(colon + 1), kind.count) ||
        kind.count < 1) {
      return false;
    }
    kind.soldier_uid = entry.substr(0, colon);
    soldiers.push_back(kind);
  }
  return true;
}

std::optional<CampaignOptions> parse_options(int argc, char** argv) {
  CampaignOptions options;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Each flag here takes a value, so a flag standing last is refused.
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    // Stays false for an unknown flag, which then fails like a bad value.
    bool ok = false;
    if (arg == "--level") {
      ok = parse_number(value, options.level) && options.level >= 1;
    } else if (arg == "--seed") {
      ok = parse_number(value, options.seed);
    } else if (arg == "--soldiers") {
      ok = parse_soldiers(value, options.soldiers);
    } else if (arg == "--heroes") {
      // Replaces the heroes of an earlier --heroes, where --soldiers accumulates.
      options.heroes = split(value, ',');
      ok = true;
    } else if (arg == "--battles") {
      ok = parse_number(value, options.battles) && options.battles >= 1;
    } else if (arg == "--max-steps") {
      ok = parse_number(value, options.max_steps) && options.max_steps >= 1;
    }
    if (!ok) return std::nullopt;
  }
  // The level is the one option without a usable default.
  if (options.level < 1) return std::nullopt;
  return options;
}

// The player's army: the heroes first, then the bought soldiers; null with the reason when a
// kind or hero is unknown, a hero is named twice, the army is empty (the set-up screen starts
// nothing then) or the soldiers cost more than the budget.
std::optional<Array> own_army(const CampaignOptions& options, int64_t budget, int64_t& cost, std::string& error) {
  if (options.heroes.empty() && options.soldiers.empty()) {
    error = "the army is empty: " + std::string(sandtable::MessageConstants::NEED_CONFIG_MY_TEAM);
    return std::nullopt;
  }
  Array army;
  for (const std::string& hero_uid : options.heroes) {
    if (!sandtable::HeroUtils::get_hero_json(hero_uid)) {
      error = "unknown hero " + hero_uid;
      return std::nullopt;
    }
    // Counts over the whole list, so a repeated hero is refused at its first mention.
    if (std::count(options.heroes.begin(), options.heroes.end(), hero_uid) > 1) {
      error = "hero " + hero_uid + " named twice";
      return std::nullopt;
    }
    army.append(sandtable::WSTeamUnitUtils::get_hero_team_data_item_json(hero_uid));
  }
  sandtable::SoldierKindTable table;
  // Only soldiers are counted in the cost; heroes add nothing to it.
  cost = 0;
  for (const KindCount& kind : options.soldiers) {
    // Only the kinds the set-up screen offers.
    const std::optional<int64_t> price =
        sandtable::SoldierValueConstants::CM_SOLDIER_UID_DIC().has(String(kind.soldier_uid))
            ? sandtable::CMSoldierPurchase::get_soldier_price(kind.soldier_uid)
            : std::nullopt;
    if (!price) {
      error = "unknown campaign soldier kind " + kind.soldier_uid;
      return std::nullopt;
    }
    // Ten soldiers at a price of 30 add 300. A kind listed twice is paid for in both entries.
    cost += *price * kind.count;
    table.add_soldier(kind.soldier_uid, kind.count);
  }
  // An army that costs exactly the budget passes.
  if (cost > budget) {
    error = "the army costs " + std::to_string(cost) + ", more than the budget " + std::to_string(budget);
    return std::nullopt;
  }
  for (const Variant& record : table.to_unit_records()) army.append(record);
  return army;
}

// The level's cached enemy group, else one bought at random, kept for the run.
sandtable::SoldierKindTable enemy_group(int64_t level, int64_t money) {
  sandtable::GlobalCMData& campaign = sandtable::GlobalCMData::instance();
  // Nil stands for no cached group; only then is one drawn with the level's enemy money.
  const Variant cached = campaign.get_enemy_team_temp_json(level);
  if (!cached.is_nil()) return sandtable::SoldierKindTable(cached.as_dictionary());
  sandtable::SoldierKindTable drawn = sandtable::CMSoldierPurchase::random_soldier(money);
  // Saved under the level, so that the next look-up finds this group instead of drawing another.
  campaign.save_enemy_team_temp_json(level, drawn.get_json());
  return drawn;
}

// Prints one line per hero with its slots, then one per soldier kind with its count. The hero uids
// must be known ones, because their json is dereferenced unchecked.
void print_enemy(const Array& hero_uids, const sandtable::SoldierKindTable& group) {
  for (const Variant& uid : hero_uids) {
    const Dictionary hero = *sandtable::HeroUtils::get_hero_json(uid.as_string());
    std::string slots;
    for (const sandtable::SlotField& slot : sandtable::SLOT_FIELDS) {
      // A slot missing from the hero reads as an empty dictionary, so an absent slot and one
      // without an item both print as "-".
      const String item = hero.get(String(slot.name), Dictionary()).as_dictionary().get("uid", "").as_string();
      slots += " " + std::string(slot.name) + "=" + (item.empty() ? "-" : item);
    }
    std::printf("enemy_hero %s%s\n", uid.as_string().c_str(), slots.c_str());
  }
  for (const engine::DictionaryEntry& kind : group.get_json()) {
    std::printf("enemy_group %s %lld\n", kind.key.as_string().c_str(),
                static_cast<long long>(kind.value.as_dictionary().get("count").as_int()));
  }
}

// Echoes the entries as they were given, so a kind listed twice prints two lines, while the cost
// is the total from own_army.
void print_army(const CampaignOptions& options, int64_t cost) {
  for (const std::string& hero_uid : options.heroes) std::printf("army hero %s\n", hero_uid.c_str());
  for (const KindCount& kind : options.soldiers) {
    std::printf("army %s %lld\n", kind.soldier_uid.c_str(), static_cast<long long>(kind.count));
  }
  std::printf("army_cost %lld\n", static_cast<long long>(cost));
}

// The arguments of the runner's end signal, kept so that they can be read once the loop in fight
// is over.
struct BattleEnd {
  int64_t result = -1;
  Dictionary statistics;
};

// One battle through the runner; nothing when it has not ended within the steps.
std::optional<BattleEnd> fight(Session& session, sandtable::BattleTool& tool, int64_t max_steps, int64_t& steps) {
  std::optional<BattleEnd> end;
  // The handler writes to a local of this call, so it may fire for this battle only; ONE_SHOT
  // drops it after the first signal. A fight that runs out of steps leaves it connected, so no
  // battle may follow, and run_campaign returns in that case.
  tool.campaign_mode_battle_end_sign.connect(
      tool, [&end](int64_t result, Dictionary statistics) { end = BattleEnd{result, statistics}; },
      engine::ConnectFlags::ONE_SHOT);
  sandtable::BattleScene& scene = *tool.get_battle_scene();
  // The session's counter runs on from battle to battle, so the limit is measured from here: a
  // fight begun at step 500 with a limit of 36000 may last until step 36500.
  const int64_t start = session.step_count();
  while (!end && session.step_count() - start < max_steps) {
    // Headless, nobody presses the end page's button, so the loop does it before stepping on.
    if (scene.is_show_end_page) finish_end_page(scene);
    session.step();
  }
  // Set on a timeout as well, since run_campaign prints it in both cases.
  steps = session.step_count() - start;
  // The runner leaves unpausing to its caller.
  session.tree().set_pause(false);
  return end;
}

}  // namespace

int run_campaign(int argc, char** argv) {
  const std::optional<CampaignOptions> options = parse_options(argc, argv);
  if (!options) return usage();
  // Created first, because the campaign data and the battle tool are both attached to its tree.
  Session session(options->seed);
  sandtable::StartUpPreparation::register_scenes();
  sandtable::BattleCosmetics::set_enabled(false);
  sandtable::GlobalCommonData::instance().set_current_game_mode(sandtable::CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  sandtable::GlobalCMData& campaign = sandtable::GlobalCMData::install(&session.tree());
  sandtable::SaveGameUtils::load_cm_data();

  const Dictionary money = sandtable::CMUtils::get_cm_money(options->level);
  const int64_t my_money = money.get("my_money").as_int();
  int64_t cost = 0;
  std::string error;
  // Checked before the enemy is drawn and before the first fact is printed, so a refused army
  // leaves just the reason on stderr.
  const std::optional<Array> my_army = own_army(*options, my_money, cost, error);
  if (!my_army) {
    std::fprintf(stderr, "battlesim: %s\n", error.c_str());
    return 2;
  }
  // update_win_record is later given only the death counts, not the level, so the current level is
  // set before the battles.
  campaign.set_current_level(options->level);
  // Drawn once outside the battle loop; only the records made from these uids and the group are
  // rebuilt for each battle.
  const Array hero_uids = sandtable::HeroGenerateUtils::get_cm_hero_uid_list(options->level);
  const sandtable::SoldierKindTable group = enemy_group(options->level, money.get("enemy_money").as_int());
  std::printf("level %lld\nmy_money %lld\nenemy_money %lld\n", static_cast<long long>(options->level),
              static_cast<long long>(my_money), static_cast<long long>(money.get("enemy_money").as_int()));
  print_enemy(hero_uids, group);
  print_army(*options, cost);

  // The tree owns the runner and one instance serves all the battles; init_data hands it fresh
  // armies each time.
  auto* tool = session.tree().get_root()->add_child(engine::instance_scene_as<sandtable::BattleTool>(
      sandtable::BattleTool::SCENE_PATH));
  const sandtable::GlobalArmyData& army_state = sandtable::GlobalArmyData::instance();
  for (int64_t battle = 1; battle <= options->battles; ++battle) {
    Array enemy_army;
    for (const Variant& uid : hero_uids) enemy_army.append(sandtable::WSTeamUnitUtils::get_hero_team_data_item_json(uid.as_string()));
    for (const Variant& record : group.to_unit_records()) enemy_army.append(record);
    // The player's army is built once, so each battle gets a deep copy and cannot change the
    // records the next one starts from. The enemy array is new in each round and needs no copy.
    tool->init_data(my_army->duplicate(true), enemy_army);
    if (!tool->start_battle()) {
      std::fprintf(stderr, "battlesim: the battle scene refused the battle\n");
      return 2;
    }
    int64_t steps = 0;
    const std::optional<BattleEnd> end = fight(session, *tool, options->max_steps, steps);
    // A battle without an end finishes the run, and the remaining battles are not fought.
    if (!end) {
      std::printf("battle %lld result none steps %lld\n", static_cast<long long>(battle), static_cast<long long>(steps));
      return 1;
    }
    // The hidden teams go at the end of the frame that ended the battle.
    session.step();
    const bool won = end->result == sandtable::BattleConstants::BATTLE_RESULT_ENUM::WIN;
    const int64_t my_dead = end->statistics.get("my_id_count").as_int();
    const int64_t enemy_dead = end->statistics.get("enemy_id_count").as_int();
    // The team and battle counts are taken after the extra step above, which the printed step
    // count leaves out.
    std::printf("battle %lld result %s steps %lld my_id_count %lld enemy_id_count %lld teams %zu battles %zu\n",
                static_cast<long long>(battle), won ? "WIN" : "LOSE", static_cast<long long>(steps),
                static_cast<long long>(my_dead), static_cast<long long>(enemy_dead), army_state.army_data.size(),
                army_state.battle_data.size());
    // A loss leaves the win record alone, and the run goes on with the next battle.
    if (!won) continue;
    campaign.update_win_record(my_dead, enemy_dead);
    // Read back from the campaign data, so the line shows what was stored. The death counts come
    // from the stored best battle and can differ from this battle's; missing fields print as 0.
    const Dictionary record = campaign.get_level_info_json(options->level);
    const Dictionary best = record.get("best_battle_record", Dictionary()).as_dictionary();
    std::printf("win_record win_count %lld m_die_count %lld e_die_count %lld\n",
                static_cast<long long>(record.get("win_count", 0).as_int()),
                static_cast<long long>(best.get("m_die_count", 0).as_int()),
                static_cast<long long>(best.get("e_die_count", 0).as_int()));
  }
  return 0;
}

}  // namespace battlesim
