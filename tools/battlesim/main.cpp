#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "tools/battlesim/battlesim.h"

// Runs battle units headless on a small field and prints what they do.
namespace {

int usage() {
  std::fprintf(stderr,
               "usage: battlesim walk [--seed S] [--units UID,...] [--to X,Y] [--rain] [--night] [--no-nav] "
               "[--screenshot FILE]\n"
               "       battlesim crew [--seed S]\n"
               "       battlesim battle --record FILE.json --seed N [--max-steps N] [--no-cosmetic]\n"
               "       battlesim campaign --level N [--seed S] [--soldiers UID:COUNT,...] [--heroes UID,...]\n"
               "                          [--battles K] [--max-steps N]\n");
  return 2;
}

bool parse_point(const char* text, engine::Vector2& point) {
  char* end = nullptr;
  point.x = std::strtod(text, &end);
  if (!end || *end != ',') return false;
  point.y = std::strtod(end + 1, &end);
  return end && *end == '\0';
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  if (mode == "battle") return battlesim::run_battle(argc - 2, argv + 2);
  if (mode == "campaign") return battlesim::run_campaign(argc - 2, argv + 2);
  battlesim::WalkOptions options;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--seed" && has_value) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--units" && has_value && mode == "walk") {
      options.units = split(argv[++i]);
    } else if (arg == "--to" && has_value && mode == "walk") {
      if (!parse_point(argv[++i], options.to)) return usage();
    } else if (arg == "--rain" && mode == "walk") {
      options.rain = true;
    } else if (arg == "--night" && mode == "walk") {
      options.night = true;
    } else if (arg == "--no-nav" && mode == "walk") {
      options.nav = false;
    } else if (arg == "--screenshot" && has_value && mode == "walk") {
      options.screenshot = argv[++i];
    } else {
      return usage();
    }
  }
  if (mode == "walk") return battlesim::run_walk(options);
  if (mode == "crew") return battlesim::run_crew(options.seed);
  return usage();
}
