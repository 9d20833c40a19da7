#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace inspect {

// One subcommand of the tool: `inspect <name> <arguments>`. A subcommand prints its JSON to
// standard output and returns the exit code: 0 done, 1 nothing found, 2 bad arguments.
struct Subcommand {
  std::string_view name;
  std::string_view usage;
  int (*run)(const std::vector<std::string>& arguments);
};

int run_equipment(const std::vector<std::string>& arguments);
int run_save(const std::vector<std::string>& arguments);
int run_soldier(const std::vector<std::string>& arguments);
int run_hero(const std::vector<std::string>& arguments);
int run_campaign(const std::vector<std::string>& arguments);

// Add a subcommand by writing its run function in a file of its own and listing it here.
inline constexpr Subcommand SUBCOMMANDS[] = {
    {"equipment", "equipment <uid> [--quality N]   the resolved record of an item and its detail text",
     run_equipment},
    {"soldier", "soldier <soldier_uid>            the expanded record and attribute values of a new soldier",
     run_soldier},
    {"hero", "hero <hero_uid>                  the expanded record and attribute values of a roster hero", run_hero},
    {"save", "save <file>                      a save, campaign, settings or control-group file", run_save},
    {"campaign", "campaign <level> [--seed S]      a level's budgets, hero cap, enemy hero, record and enemy group",
     run_campaign},
};

}  // namespace inspect
