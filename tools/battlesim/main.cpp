/*
 * Picks the mode from the first argument, fills that mode's options and hands over to its run
 * function, whose result becomes the exit code. The thread count is taken out of the arguments
 * first, so the modes never see it. The battle and campaign modes parse their own arguments; the
 * others share one flag reader. Whatever cannot be understood prints the usage and exits with 2.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/worker_pool.h"
#include "engine/scene/engine_settings.h"
#include "tools/battlesim/battlesim.h"

// Runs battle units headless on a small field and prints what they do.
namespace {

int usage() {
  std::fprintf(stderr,
               "usage: battlesim walk [--seed S] [--units UID,...] [--to X,Y] [--rain] [--night] [--no-nav] "
               "[--screenshot FILE]\n"
               "       battlesim crew [--seed S]\n"
               "       battlesim duel UID UID [--seed S] [--distance D] [--rain] [--night] [--no-cosmetic]\n"
               "       battlesim skirmish --per-side N [--mix UID,...] [--seed S] [--quiet] [--no-cosmetic]\n"
               "                          [--max-steps N]\n"
               "       battlesim battle --record FILE.json --seed N [--max-steps N] [--no-cosmetic]\n"
               "       battlesim campaign --level N [--seed S] [--soldiers UID:COUNT,...] [--heroes UID,...]\n"
               "                          [--battles K] [--max-steps N]\n"
               "every mode also takes --threads N: threads of the physics batch phases (1: none besides the main one)\n");
  return 2;
}

// Both numbers must be joined by a comma with nothing after them: "720,240" passes, "720 240" and
// "720,240x" do not. The point may be half written on failure.
bool parse_point(const char* text, engine::Vector2& point) {
  char* end = nullptr;
  point.x = std::strtod(text, &end);
  if (!end || *end != ',') return false;
  point.y = std::strtod(end + 1, &end);
  return end && *end == '\0';
}

// Empty parts are dropped, so "a,,b" gives two uids.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Flags and values of every mode; each mode takes its own.
struct Arguments {
  battlesim::WalkOptions walk;
  battlesim::DuelOptions duel;
  battlesim::SkirmishOptions skirmish;
};

bool takes(const std::string& mode, std::initializer_list<const char*> modes) {
  for (const char* m : modes) {
    if (mode == m) return true;
  }
  return false;
}

// Reads one flag at argv[i] (and its value); false for a flag the mode does not take.
bool read_flag(const std::string& mode, int argc, char** argv, int& i, Arguments& a) {
  const std::string arg = argv[i];
  // A flag that needs a value but stands last matches no branch below and is refused.
  const bool has_value = i + 1 < argc;
  if (arg == "--seed" && has_value) {
    // Written to each mode's options, since the flag is common to them; the crew mode reads the
    // walk's.
    a.walk.seed = a.duel.seed = a.skirmish.seed = std::strtoull(argv[++i], nullptr, 10);
  } else if (arg == "--units" && has_value && mode == "walk") {
    a.walk.units = split(argv[++i]);
  } else if (arg == "--to" && has_value && mode == "walk") {
    return parse_point(argv[++i], a.walk.to);
  } else if (arg == "--rain" && takes(mode, {"walk", "duel"})) {
    a.walk.rain = a.duel.rain = true;
  } else if (arg == "--night" && takes(mode, {"walk", "duel"})) {
    a.walk.night = a.duel.night = true;
  } else if (arg == "--no-nav" && mode == "walk") {
    a.walk.nav = false;
  } else if (arg == "--screenshot" && has_value && mode == "walk") {
    a.walk.screenshot = argv[++i];
  } else if (arg == "--distance" && has_value && mode == "duel") {
    a.duel.distance = std::strtod(argv[++i], nullptr);
  } else if (arg == "--no-cosmetic" && takes(mode, {"duel", "skirmish"})) {
    a.duel.cosmetic = a.skirmish.cosmetic = false;
  } else if (arg == "--per-side" && has_value && mode == "skirmish") {
    a.skirmish.per_side = std::atoi(argv[++i]);
  } else if (arg == "--mix" && has_value && mode == "skirmish") {
    a.skirmish.mix = split(argv[++i]);
  } else if (arg == "--max-steps" && has_value && mode == "skirmish") {
    // atoi gives 0 for text that is no number, which the check below then refuses.
    a.skirmish.max_steps = std::atoi(argv[++i]);
    return a.skirmish.max_steps > 0;
  } else if (arg == "--quiet" && mode == "skirmish") {
    a.skirmish.quiet = true;
  } else {
    return false;
  }
  return true;
}

// Takes `--threads N` out of the arguments, wherever it stands, and sizes the engine's worker
// pool by it; false when N is missing or not a positive number.
bool take_threads(int& argc, char** argv) {
  // Moves the kept arguments forward in place; kept never passes i, so nothing unread is
  // overwritten. "duel --threads 4 a b" becomes "duel a b".
  int kept = 0;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--threads") != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    const long threads = std::strtol(argv[++i], &end, 10);
    // The whole text must be a number from 1 to 256.
    if (!end || *end != '\0' || threads < 1 || threads > 256) return false;
    engine::WorkerPool::set_shared_threads(static_cast<int>(threads));
  }
  // Changed only on success, after which the entries beyond it are leftovers.
  argc = kept;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The count is tested after the removal, so "--threads 4" alone still lacks a mode.
  if (!take_threads(argc, argv) || argc < 2) return usage();
  // A tool's fights make no sound, and its output is the facts it prints.
  engine::Engine::set_headless(true);
  engine::set_debug_print_enabled(false);
  const std::string mode = argv[1];
  // These two leave before the shared flag reader, which knows none of their own flags.
  if (mode == "battle") return battlesim::run_battle(argc - 2, argv + 2);
  if (mode == "campaign") return battlesim::run_campaign(argc - 2, argv + 2);
  Arguments a;
  std::vector<std::string> uids;
  for (int i = 2; i < argc; ++i) {
    // In a duel, words without a leading dash are units. Flag values are not mistaken for them,
    // because read_flag moves i past the value it used.
    if (mode == "duel" && argv[i][0] != '-') {
      uids.emplace_back(argv[i]);
    } else if (!read_flag(mode, argc, argv, i, a)) {
      return usage();
    }
  }
  if (mode == "walk") return battlesim::run_walk(a.walk);
  if (mode == "crew") return battlesim::run_crew(a.walk.seed);
  // Any other number of units falls through to the usage.
  if (mode == "duel" && uids.size() == 2) {
    a.duel.first = uids[0];
    a.duel.second = uids[1];
    return battlesim::run_duel(a.duel);
  }
  // Without --per-side the default of 50 applies; zero, a negative number or a text that is no
  // number is refused here.
  if (mode == "skirmish" && a.skirmish.per_side > 0) return battlesim::run_skirmish(a.skirmish);
  // An unknown mode ends up here too, once its flags have been read.
  return usage();
}
